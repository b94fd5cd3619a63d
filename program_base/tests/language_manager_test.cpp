/*
 * Exercises the language manager with small shared libraries copied into temporary folders under
 * locale file names. Their answers carry the library's name and the requested id, so "beta:20001"
 * shows both which file is bound and that the id arrived unchanged. The fixture supplies empty
 * folders and afterwards resets the global texts that loading a language fills. The cases go
 * through file search, fallback, switching, lookups that outlive the manager, temporary copies and
 * failed loads; where it matters which file is really loaded, the process's memory map is read as
 * well.
 */
#include "program_base/language_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "platform/tests/test_support.h"
#include "program_base/message_dialog.h"

namespace program_base {
namespace {

// The ordinals are stored in settings and passed between units.
static_assert(sizeof(TLanguageSelect) == 1 && sizeof(TRegionSelect) == 1 &&
              sizeof(TErrorState) == 1);
// These ordinals are one less than the ids SetLanguage and GetFirstAvailableLanguage use: id 2 is
// lng_deu (1) and id 4 is lng_spa (3). Mixing the two selects the neighbouring language.
static_assert(lng_all == 0 && lng_deu == 1 && lng_eng == 2 && lng_spa == 3 && lng_fra == 4 &&
              lng_rus == 5);
static_assert(rgAll == 0 && rgDeu == 1 && rgEng == 2);
static_assert(esNoError == 0 && esDefaultFile == 1 && esNoFile == 2);
static_assert(std::is_same_v<std::underlying_type_t<TLanguageSelect>, uint8_t>);

namespace fs = std::filesystem;
using platform_test::TempFolder;

// Two libraries answer "alpha:<id>" and "beta:<id>"; the third has no GetWRes.
const std::string kAlpha = TEST_LANGUAGE_ALPHA;
const std::string kBeta = TEST_LANGUAGE_BETA;
const std::string kNoGetWRes = TEST_LANGUAGE_NO_GET_W_RES;

// Linux lists the files mapped into the process here, loaded libraries among them, so searching
// the text for a path tells whether that library is loaded at the moment.
std::string MappedFiles() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str();
}

// "{8-4-4-4-12}.so" in upper-case hex digits.
bool IsGuidFileName(const std::string& name) {
  // The length is 1 for the brace, 36 for the digits and dashes and 4 for "}.so". The length test
  // comes first, so front, substr and the indexes below stay in range.
  if (name.size() != 41 || name.front() != '{' || name.substr(37) != "}.so") return false;
  for (size_t i = 1; i < 37; ++i) {
    // With the brace at index 0, the 8 digits fill 1 to 8 and the dash follows at 9; the groups of
    // four put the others at 14, 19 and 24.
    const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
    const char c = name[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// A program folder, a shared dll folder and a temporary folder, all empty at first.
class LanguageManagerTest : public ::testing::Test {
 protected:
  // Loading a language writes these program-wide tables, so without the reset one test's texts
  // would still be there in the next.
  void TearDown() override {
    MsgDlgCaptions = {};
    MsgDlgButtonCaptions = {};
    ShortCutKeyNames = {};
  }

  TLanguageFolders Folders() const { return {program_.str(), shared_.str(), temp_.str()}; }

  // Copies a library under the name the manager looks for, such as "Brimlow.de_DE.so", replacing
  // one already there, and answers the full path for later checks.
  static std::string Place(const std::string& library, const TempFolder& folder,
                           const std::string& locale) {
    const fs::path target = folder.path() / ("Brimlow." + locale + ".so");
    fs::copy_file(library, target, fs::copy_options::overwrite_existing);
    return target.string();
  }

  std::vector<std::string> TempFiles() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(temp_.path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  // New for each test, since the framework builds a fixture object per test. A manager local to a
  // test body is destroyed before these folders are.
  TempFolder program_, shared_, temp_;
};

TEST_F(LanguageManagerTest, FirstAvailableLanguageFollowsTheOrder23564) {
  // The ids are tried in the order 2, 3, 5, 6, 4, so Spanish comes last. The third case shows that
  // language order beats folder order: Spanish lies in the program folder, yet Russian from the
  // shared one wins with 6. With no library at all the answer is -1.
  struct Case {
    std::vector<std::string> program_locales, shared_locales;
    int32_t expected;
  } cases[] = {
      {{}, {"es_ES"}, 4},          {{}, {"de_DE", "es_ES"}, 2},
      {{"es_ES"}, {"ru_RU"}, 6},   {{"fr_FR"}, {"es_ES", "ru_RU"}, 5},
      {{}, {"en_GB", "ru_RU"}, 3}, {{}, {}, -1},
  };
  for (const Case& c : cases) {
    // Fresh folders per case; those of the fixture would collect the files of earlier cases.
    TempFolder program, shared, temp;
    for (const std::string& locale : c.program_locales) Place(kAlpha, program, locale);
    for (const std::string& locale : c.shared_locales) Place(kAlpha, shared, locale);
    TGetResources manager(lng_eng, {program.str(), shared.str(), temp.str()});
    EXPECT_EQ(manager.GetFirstAvailableLanguage(), c.expected)
        << ::testing::PrintToString(c.shared_locales);
  }
}

TEST_F(LanguageManagerTest, AvailabilityOnlyForLanguageIds2To6) {
  Place(kAlpha, shared_, "de_DE");
  Place(kAlpha, program_, "ru_RU");
  TGetResources manager(lng_deu, Folders());
  // Ids 1, 7 and -1 lie outside the range, while 3, 4 and 5 are valid ids without a file. The two
  // hits come from different folders, so both are searched.
  const std::pair<int32_t, bool> cases[] = {{1, false}, {2, true}, {3, false}, {4, false},
                                            {5, false}, {6, true}, {7, false}, {-1, false}};
  for (const auto& [id, available] : cases)
    EXPECT_EQ(manager.IsLanguageAvailable(id), available) << id;
}

TEST_F(LanguageManagerTest, MissingLanguageFallsBackToTheSharedEnglishLibrary) {
  Place(kAlpha, program_, "en_GB");  // the fallback looks in the shared folder only
  Place(kBeta, shared_, "en_GB");
  TGetResources manager(lng_fra, Folders());
  EXPECT_EQ(manager.GetLanguageSelect(), lng_eng);
  EXPECT_EQ(manager.GetErrorState(), esDefaultFile);
  EXPECT_EQ(manager.GetGetRes()(20001), "beta:20001");
}

TEST_F(LanguageManagerTest, TheProgramFolderWinsOverTheSharedOne) {
  Place(kAlpha, program_, "de_DE");
  Place(kBeta, shared_, "de_DE");
  TGetResources manager(lng_deu, Folders());
  EXPECT_EQ(manager.GetErrorState(), esNoError);
  EXPECT_EQ(manager.GetGetRes()(20001), "alpha:20001");
  // The library answers length 0 for an id it does not know, and the lookup passes that on as an
  // empty text.
  EXPECT_EQ(manager.GetGetRes()(99999), "");
}

TEST_F(LanguageManagerTest, LongTextsAreFetchedWhole) {
  Place(kAlpha, shared_, "de_DE");
  TGetResources manager(lng_deu, Folders());
  const std::string text = manager.GetGetRes()(20002);
  // The library writes its name of 5 letters over 300 "#" signs, which leaves 295. For a buffer
  // without room for the text and its end mark it stores an empty string and answers 300, so the
  // lookup has to ask again with more room.
  EXPECT_EQ(text, "alpha" + std::string(295, '#'));
}

TEST_F(LanguageManagerTest, SetLanguageSwitchesOnlyForAnotherKnownLanguage) {
  const std::string german = Place(kAlpha, shared_, "de_DE");
  Place(kBeta, shared_, "es_ES");
  TGetResources manager(lng_deu, Folders());

  EXPECT_FALSE(manager.SetLanguage(7));
  // Id 1 would be lng_all, which names no single language; here it is turned down with false,
  // whereas SetLanguageSelect throws.
  EXPECT_FALSE(manager.SetLanguage(1));
  EXPECT_EQ(manager.GetLanguageSelect(), lng_deu);

  // Were the current language loaded again, the removed file would end in the fallback.
  fs::remove(german);
  // True means the id is a known language, not that something was loaded: German is already
  // current.
  EXPECT_TRUE(manager.SetLanguage(2));
  EXPECT_EQ(manager.GetErrorState(), esNoError);
  EXPECT_EQ(manager.GetGetRes()(20001), "alpha:20001");

  EXPECT_TRUE(manager.SetLanguage(4));
  EXPECT_EQ(manager.GetLanguageSelect(), lng_spa);
  EXPECT_EQ(manager.GetGetRes()(20001), "beta:20001");
}

// A lookup kept by a module never calls into a library that was unloaded since.
TEST_F(LanguageManagerTest, KeptLookupFollowsTheLanguageAndOutlivesTheManager) {
  Place(kAlpha, shared_, "de_DE");
  Place(kBeta, shared_, "es_ES");
  // Declared outside the block so that it outlives the manager.
  TGetRes kept;
  {
    TGetResources manager(lng_deu, Folders());
    kept = manager.GetGetRes();
    EXPECT_EQ(kept(20001), "alpha:20001");
    EXPECT_TRUE(manager.SetLanguage(4));
    // The same object now answers from the other library, so it follows the manager's current
    // binding and not the one it was taken under.
    EXPECT_EQ(kept(20001), "beta:20001");
  }
  EXPECT_EQ(kept(20001), "");
}

TEST_F(LanguageManagerTest, LngAllIsRefused) {
  Place(kAlpha, shared_, "de_DE");
  TGetResources manager(lng_deu, Folders());
  try {
    manager.SetLanguageSelect(lng_all);
    FAIL() << "lng_all was accepted";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message(), "Sprache nicht unterstützt!");
  }
  // The constructor refuses the value as well, so no manager can start with it.
  EXPECT_THROW(TGetResources(lng_all, Folders()), EAssertionFailed);
}

TEST_F(LanguageManagerTest, LoadFillsTheDialogTextsAndForTheUpdateClientTheKeyNames) {
  Place(kAlpha, shared_, "de_DE");
  // Old values in both tables tell apart what loading does: the custom caption has to be cleared,
  // the key name has to stay while key names are not asked for.
  MsgDlgCaptions[objectlist::mtCustom] = "stale";
  ShortCutKeyNames.Shift = "untouched";
  {
    TGetResources manager(lng_deu, Folders());
    EXPECT_EQ(ShortCutKeyNames.Shift, "untouched");
  }

  TGetResources manager(lng_deu, Folders(), /*LoadKeyNames=*/true);
  const std::pair<int, const char*> captions[] = {{objectlist::mtWarning, "alpha:140027"},
                                                  {objectlist::mtError, "alpha:140019"},
                                                  {objectlist::mtInformation, "alpha:140022"},
                                                  {objectlist::mtConfirmation, "alpha:140018"},
                                                  {objectlist::mtCustom, ""}};
  for (const auto& [type, text] : captions) EXPECT_EQ(MsgDlgCaptions[type], text) << type;

  // In the order of kMsgDlgButtonOrder, not of the ids: Yes at index 0 takes 140028 and Help at
  // index 10 takes 140020.
  const int32_t button_ids[] = {140028, 140023, 140025, 140017, 140015, 140026,
                                140021, 140016, 140024, 140029, 140020};
  for (int i = 0; i < kMsgDlgButtonCount; ++i)
    EXPECT_EQ(MsgDlgButtonCaptions[i], "alpha:" + std::to_string(button_ids[i])) << i;

  // Shift, Ctrl and Alt are expected with a "+" added to the library's text; the other names come
  // unchanged.
  const std::pair<const std::string*, const char*> keys[] = {
      {&ShortCutKeyNames.Backspace, "alpha:120006"}, {&ShortCutKeyNames.Tab, "alpha:120021"},
      {&ShortCutKeyNames.Esc, "alpha:120012"},       {&ShortCutKeyNames.Enter, "alpha:120011"},
      {&ShortCutKeyNames.Space, "alpha:120020"},     {&ShortCutKeyNames.PageUp, "alpha:120017"},
      {&ShortCutKeyNames.PageDown, "alpha:120016"},  {&ShortCutKeyNames.End, "alpha:120010"},
      {&ShortCutKeyNames.Home, "alpha:120013"},      {&ShortCutKeyNames.Left, "alpha:120015"},
      {&ShortCutKeyNames.Up, "alpha:120022"},        {&ShortCutKeyNames.Right, "alpha:120018"},
      {&ShortCutKeyNames.Down, "alpha:120009"},      {&ShortCutKeyNames.Insert, "alpha:120014"},
      {&ShortCutKeyNames.Delete, "alpha:120008"},    {&ShortCutKeyNames.Shift, "alpha:120019+"},
      {&ShortCutKeyNames.Ctrl, "alpha:120007+"},     {&ShortCutKeyNames.Alt, "alpha:120005+"}};
  for (const auto& [name, text] : keys) EXPECT_EQ(*name, text);
}

TEST_F(LanguageManagerTest, CopyIsLoadedFromTheTemporaryFolderAndDeletedAgain) {
  const std::string german = Place(kAlpha, shared_, "de_DE");
  {
    TGetResources manager(lng_deu, Folders());
    EXPECT_NE(MappedFiles().find(german), std::string::npos);

    manager.MakeCopy();
    // The second call has to delete the first copy, which the count of one file below proves.
    manager.MakeCopy();  // the first copy goes
    std::vector<std::string> files = TempFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(IsGuidFileName(files[0])) << files[0];
    const std::string copy = (temp_.path() / files[0]).string();
    const std::string mapped = MappedFiles();
    EXPECT_NE(mapped.find(copy), std::string::npos);
    // While the copy is in use, the original is no longer mapped; DeleteCopy below reverses this,
    // and the lookup answers the same text either way.
    EXPECT_EQ(mapped.find(german), std::string::npos);
    EXPECT_EQ(manager.GetErrorState(), esNoError);
    EXPECT_EQ(manager.GetGetRes()(20001), "alpha:20001");

    manager.DeleteCopy();
    EXPECT_TRUE(TempFiles().empty());
    EXPECT_EQ(MappedFiles().find(copy), std::string::npos);
    EXPECT_NE(MappedFiles().find(german), std::string::npos);
    EXPECT_EQ(manager.GetGetRes()(20001), "alpha:20001");

    // Left in place on purpose, so that the check after the block shows the destructor deleting
    // it.
    manager.MakeCopy();
    EXPECT_EQ(TempFiles().size(), 1u);
  }
  EXPECT_TRUE(TempFiles().empty());
}

// Every failed load leaves nothing bound; the lookup then answers "" and never crashes.
TEST_F(LanguageManagerTest, FailedLoadsLeaveACallableLookupThatAnswersEmpty) {
  struct Case {
    const char* what;
    std::string library;  // "" places a text file instead
    bool copy_into_missing_folder;
  } cases[] = {
      {"no GetWRes", kNoGetWRes, false},
      {"not a library", "", false},
      {"copy failed after the library was unloaded", kAlpha, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Holds just the German file, so no English library can step in and turn the failure into
    // esDefaultFile.
    TempFolder shared;
    if (c.library.empty()) {
      std::ofstream(shared.path() / "Brimlow.de_DE.so") << "only text\n";
    } else {
      Place(c.library, shared, "de_DE");
    }
    const std::string temp = c.copy_into_missing_folder ? temp_.str() + "/missing" : temp_.str();
    TGetResources manager(lng_deu, {program_.str(), shared.str(), temp});
    // MakeCopy unloads the library before it copies. With the target folder missing the copy
    // fails, and the lookup that worked a moment ago has nothing left to call.
    if (c.copy_into_missing_folder) manager.MakeCopy();
    EXPECT_EQ(manager.GetErrorState(), esNoFile);
    EXPECT_EQ(manager.GetGetRes()(20001), "");
  }
}

TEST_F(LanguageManagerTest, AMissingFileKeepsTheLibraryLoadedBefore) {
  Place(kAlpha, shared_, "de_DE");
  TGetResources manager(lng_deu, Folders());
  // Unlike the failed loads above, no file is found here, so nothing is unloaded. The selection
  // moves to English and the error state says esNoFile, while the texts are still the German
  // library's.
  EXPECT_TRUE(manager.SetLanguage(4));  // no Spanish and no English library
  EXPECT_EQ(manager.GetLanguageSelect(), lng_eng);
  EXPECT_EQ(manager.GetErrorState(), esNoFile);
  EXPECT_EQ(manager.GetGetRes()(20001), "alpha:20001");
}

TEST_F(LanguageManagerTest, OneManagerForTheProgram) {
  Place(kAlpha, shared_, "de_DE");
  // The accessor does not create a manager by itself: it answers nullptr before
  // CreateLanguageManager and again after FreeLanguageManager, so callers have to expect that.
  EXPECT_EQ(LanguageManager(), nullptr);
  TGetResources& manager = CreateLanguageManager(lng_deu, Folders());
  EXPECT_EQ(LanguageManager(), &manager);
  EXPECT_EQ(LanguageManager()->GetGetRes()(20001), "alpha:20001");
  // Must run before the test ends, because the manager lives outside the fixture and would
  // otherwise remain for later tests.
  FreeLanguageManager();
  EXPECT_EQ(LanguageManager(), nullptr);
}

}  // namespace
}  // namespace program_base
