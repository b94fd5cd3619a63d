// The project container's settings file Anchor.conf and the last opened files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchormodel/project_container.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/file_util.h"
#include "project_container_fixture.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using test_support::ContainerTest;
using test_support::stored;
using Lines = std::vector<std::string>;

class SettingsTest : public ContainerTest {
 protected:
  // Project files that exist, named a.prx, b.prx, ...
  std::vector<std::string> ProjectFiles(int Count) {
    // The letter is counted up from 'a', so Count may be at most 26 for the names to stay letters.
    // The content does not matter, as the callers need only paths that exist.
    std::vector<std::string> files;
    for (char name = 'a'; name < 'a' + Count; ++name)
      files.push_back(WriteFile(std::string(1, name) + ".prx", "x"));
    return files;
  }
};

// The steps build on one another in a single container, so each expected list is also the starting
// point of the next step.
TEST_F(SettingsTest, LastOpenFilesKeepTheFourNewestWithoutDuplicates) {
  TParameters p;
  const std::vector<std::string> f = ProjectFiles(5);
  // Differs from the second project file, b.prx, only in its case, and so is a file of its own
  // where the file system tells the two apart.
  const std::string upper = WriteFile("B.prx", "x");
  // The fifth file pushes out the oldest, f[0]. Adding f[2] again moves it to the front, turning
  // 4, 3, 2, 1 into 2, 4, 3, 1. A path without a file changes nothing.
  struct Step {
    std::string add;
    std::vector<std::string> expected;
  } steps[] = {
      {f[0], {f[0]}},
      {f[1], {f[1], f[0]}},
      {f[2], {f[2], f[1], f[0]}},
      {f[3], {f[3], f[2], f[1], f[0]}},
      {f[4], {f[4], f[3], f[2], f[1]}},
      {f[2], {f[2], f[4], f[3], f[1]}},
      {Path("fehlt.prx"), {f[2], f[4], f[3], f[1]}},
      // Another file on this system, not the same one in other letters.
      {upper, {upper, f[2], f[4], f[3]}},
  };
  for (const Step& s : steps) {
    p.AddLastOpenFile(s.add);
    EXPECT_EQ(p.GetLastOpenFiles(), s.expected) << s.add;
  }
}

TEST_F(SettingsTest, SaveWritesTheSettingsObjectAndTheLastFiles) {
  // Registered before the container is made, and different from the 4 set below, so that the saved
  // language cannot be the setup language.
  SetSetupLanguage(2);
  const std::vector<std::string> f = ProjectFiles(4);
  const std::string file = DefaultSettingsFile();
  // The file is absent at first, so the save has to create it.
  ASSERT_FALSE(platform::FileExists(file));
  {
    TParameters p;
    for (const std::string& name : f) p.AddLastOpenFile(name);
    p.SetCurrentLanguage(4);
    p.SetCurrentRegion(7);
    // An empty name stands for the default settings file, whose path the fixture has moved into
    // the temporary folder.
    ASSERT_TRUE(p.SaveProgrammeinstellungen(""));
    // Saving again reuses the last-files object.
    p.AddLastOpenFile(f[0]);
    ASSERT_TRUE(p.SaveProgrammeinstellungen(""));
  }

  TUniversalList list;
  int32_t version = 0;
  ASSERT_TRUE(list.LoadFrom_FileEx(file, "", version, false));
  EXPECT_EQ(version, 17);
  ASSERT_EQ(list.GetCount(), 1);
  const TUniversalObject& settings = *list.Get(0);
  EXPECT_EQ(settings.GetID(), 1);
  EXPECT_EQ(settings.GetTypID(), 0);
  EXPECT_EQ(settings.GetName(), "Programmeinstellungen");
  // Property 2 holds the language and property 3 the region.
  EXPECT_EQ(stored(settings), (Lines{"2 long 4", "3 long 7"}));
  ASSERT_NE(settings.GetChildList(), nullptr);
  // Two saves have taken place, so a second last-files object would show up here.
  ASSERT_EQ(settings.GetChildList()->GetCount(), 1);
  const TUniversalObject& files = *settings.GetChildList()->Get(0);
  EXPECT_EQ(files.GetID(), -2);  // the first free id of a list holding id 1
  EXPECT_EQ(files.GetTypID(), 1);
  EXPECT_EQ(files.GetName(), "LastOpenFiles");
  EXPECT_EQ(stored(files), (Lines{"0 text \"" + f[0] + "\"", "1 text \"" + f[3] + "\"",
                                  "2 text \"" + f[2] + "\"", "3 text \"" + f[1] + "\""}));

  TParameters reread;
  // A value that is not in the file, so the 4 read below must have come from loading.
  reread.SetCurrentLanguage(99);
  ASSERT_TRUE(reread.LoadLocalProgrammeinstellungen(""));
  EXPECT_EQ(reread.GetCurrentLanguage(), 4);
  EXPECT_EQ(reread.GetCurrentRegion(), 7);
  EXPECT_EQ(reread.GetLastOpenFiles(), (std::vector<std::string>{f[0], f[3], f[2], f[1]}));
}

// Settings lists written as files by hand.
std::string SaveList(TUniversalList& list, const std::string& path) {
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one. The path is handed back so that the call can stand in a case table.
  EXPECT_TRUE(list.SaveTo_File(path, true, "", false, 0));
  return path;
}

TEST_F(SettingsTest, SettingsFilesOfEveryShape) {
  SetSetupLanguage(3);
  const std::string only = WriteFile("nur.prx", "x");

  TUniversalList without_files;  // language 0 means the setup language
  TUniversalObject* s1 = without_files.NewItem(1, 0, 0, "Programmeinstellungen");
  // The value comes first and the property number second: language 0 here, region 5 on the next
  // line.
  s1->SetShortPropValue_LongInt(0, 2);
  s1->SetShortPropValue_LongInt(5, 3);

  TUniversalList with_odd_values;  // a number among the files is skipped
  TUniversalObject* s2 = with_odd_values.NewItem(1, 0, 0, "Programmeinstellungen");
  s2->SetShortPropValue_LongInt(6, 2);
  TUniversalObject* files = s2->PrepareChildList()->NewItem(-2, 0, 1, "LastOpenFiles");
  files->SetShortPropValue_Text(only, 0);
  // Sits between two texts, so the loaded list has to close the gap. The path after it names no
  // existing file and is still kept, since loading does not filter as AddLastOpenFile does.
  files->SetShortPropValue_LongInt(12, 1);
  files->SetShortPropValue_Text("/weg/alt.prx", 2);

  TUniversalList without_settings;
  // Has id 2, while the settings are looked for under id 1, so its language value must not be
  // used.
  without_settings.NewItem(2, 0, 0, "Sonstiges")->SetShortPropValue_LongInt(4, 2);

  // In the two cases that return false, the language falls back to the registered 3 and the region
  // to 0, but the list of last files stays as it was before the call.
  struct Case {
    const char* what;
    std::string file;
    bool result;
    int32_t language, region;
    std::vector<std::string> files;
  } cases[] = {
      {"missing", Path("fehlt.conf"), false, 3, 0, {"/vorher.prx"}},
      {"no last files", SaveList(without_files, Path("a.conf")), true, 3, 5, {}},
      {"odd values", SaveList(with_odd_values, Path("b.conf")), true, 6, 0, {only, "/weg/alt.prx"}},
      {"no settings object",
       SaveList(without_settings, Path("c.conf")),
       false,
       3,
       0,
       {"/vorher.prx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TParameters p;
    // The three values before the load differ from what a successful load gives, so a value left
    // over from before shows up.
    p.SetLastOpenFiles({"/vorher.prx"});
    p.SetCurrentLanguage(2);
    p.SetCurrentRegion(9);
    EXPECT_EQ(p.LoadLocalProgrammeinstellungen(c.file), c.result);
    EXPECT_EQ(p.GetCurrentLanguage(), c.language);
    EXPECT_EQ(p.GetCurrentRegion(), c.region);
    EXPECT_EQ(p.GetLastOpenFiles(), c.files);

    // Object 1 is there to be saved, and the saved file holds the last files.
    const std::string saved = Path("neu.conf");
    ASSERT_TRUE(p.SaveProgrammeinstellungen(saved));
    TUniversalList list;
    ASSERT_TRUE(list.LoadFrom_File(saved, "", false));
    const TUniversalObject* settings = list.SearchObjectByID(1, 0, true);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetName(), "Programmeinstellungen");
    const TUniversalObject* saved_files = list.SearchObjectByTypID(1, false);
    ASSERT_NE(saved_files, nullptr);
    EXPECT_EQ(saved_files->GetName(), "LastOpenFiles");
    EXPECT_LT(saved_files->GetID(), 0);
    // The object is written even for an empty list. In the odd case it holds two values, the
    // skipped number being gone.
    EXPECT_EQ(stored(*saved_files).size(), c.files.size());
  }
  EXPECT_EQ(layer_messages_.size(), 0u);
  EXPECT_EQ(dialogs_.size(), 0u);
}

TEST_F(SettingsTest, ACorruptSettingsFileGivesTheDefaultsAndOneMessage) {
  const std::string corrupt = WriteFile("Anchor.conf", "Dies ist keine Einstellungsdatei.");
  for (bool raise : {false, true}) {
    SCOPED_TRACE(raise ? "raised by the layer" : "shown by the layer");
    // In both modes the container's caller sees a plain false. An error raised by the layer is
    // caught by the container and goes to the message dialog.
    objectlist::UniList_ShowLoadSaveErrors = !raise;
    const size_t layer_before = layer_messages_.size();
    const size_t dialogs_before = dialogs_.size();
    TParameters p;
    p.SetCurrentRegion(9);
    EXPECT_FALSE(p.LoadLocalProgrammeinstellungen(corrupt));
    // Shown once: by the layer itself, or by the container for the raised error.
    EXPECT_EQ(layer_messages_.size() - layer_before + dialogs_.size() - dialogs_before, 1u);
    EXPECT_EQ(dialogs_.size() - dialogs_before, raise ? 1u : 0u);
    if (raise) {
      // The message names the file that could not be read.
      EXPECT_NE(dialogs_.back().find("Anchor.conf"), std::string::npos);
    }
    // No setup language is registered in this test, which gives -1.
    EXPECT_EQ(p.GetCurrentLanguage(), -1);
    EXPECT_EQ(p.GetCurrentRegion(), 0);
    // After the failed load the container can still be changed and saved.
    p.SetCurrentLanguage(5);
    EXPECT_EQ(p.GetCurrentLanguage(), 5);
    EXPECT_TRUE(p.SaveProgrammeinstellungen(Path("neu.conf")));
  }
}

}  // namespace
}  // namespace anchormodel
