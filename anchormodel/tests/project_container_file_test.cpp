// The project container's project file, parameter-set copies and diameter set.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/project_container.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/stream.h"
#include "project_container_fixture.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using test_support::ContainerTest;
using test_support::stored;

using ProjectFileTest = ContainerTest;

// The iterator pair copies the bytes untranslated. A path that cannot be opened yields an empty
// string, because the stream iterator is at its end at once.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Values away from the defaults in every view, and three anchors.
void ChangeProject(TParameters& p) {
  // The later checks tell this project from a default one by such values: b is 300 here against
  // 250, and the list holds three anchors against none.
  p.GetGeometrie()->Setb(300);
  p.GetGeometrie()->SetisRandLinks(true);
  p.GetGeometrie()->Setc1(120);
  p.GetMaterial()->SetBaustoffguete("C30/37");
  p.GetBelastung()->SetN(-13500);
  p.GetDuebelList()->NewChildList();
  for (double x : {-75.0, 0.0, 75.0}) p.GetDuebelList()->NewItem({x, 50.0});
  // Index 2 is the last of the three anchors, the one at x 75. It is the only one given a force,
  // so the sum over the list for 1 is expected to be 2500.
  p.GetDuebelList()->GeTCustomPrivateDuebel(2)->SetKraft(1, 2500.0);
  p.GetErgebnis()->SetMaxAuslastung(87.5);
  p.GetAnschlussProfil()->SetTypname("Rohr 60 × 4");
  p.GetProjektParameter()->SetBemerkungen("Größe prüfen");
  // The set starts with 0 in it, so this makes it {0, 16}.
  p.AddDurchmesser(16);
}

// Every stored value of every view, and the anchors', in order.
std::vector<std::vector<std::string>> Contents(const TParameters& p) {
  // The order of the views is fixed, so two projects can be compared position by position.
  const ProjectView* views[] = {p.GetGeometrie(),       p.GetMaterial(), p.GetBelastung(),
                                p.GetDuebelList(),      p.GetErgebnis(), p.GetAnschlussProfil(),
                                p.GetProjektParameter()};
  std::vector<std::vector<std::string>> contents;
  for (const ProjectView* view : views) contents.push_back(stored(*view->GetUniObject()));
  // The anchors follow the seven views. A project with three anchors gives ten entries, and a lost
  // or added anchor makes two results differ in length alone.
  for (int32_t i = 0; i < p.GetDuebelList()->GetCount(); ++i)
    contents.push_back(stored(*p.GetDuebelList()->GeTCustomPrivateDuebel(i)->GetUniObject()));
  return contents;
}

// Saves a changed project, looks at the file through the bare list layer, then loads it into new
// containers and compares every stored value with the project that was written.
TEST_F(ProjectFileTest, SavedProjectReadsTheSameThroughEveryView) {
  const std::string file = Path("Halle 3.prx");
  TParameters written;
  ChangeProject(written);
  // Set after the changes and before the save, so that the cleared flag below can only come from
  // the successful save.
  written.SetChanged(true);
  ASSERT_TRUE(written.SaveProject(file));
  EXPECT_FALSE(written.GetChanged());
  EXPECT_EQ(written.GetFileName(), file);

  // Packed (one of the two packer ids in front), version 17 inside.
  const std::string bytes = ReadBytes(file);
  // rfind with start 0 can match only at the very front, so this asks whether the file begins with
  // the id.
  EXPECT_TRUE(bytes.rfind("WRZL", 0) == 0 || bytes.rfind("!HZL", 0) == 0);
  TUniversalList raw;
  int32_t version = 0;
  // Read by a plain list instead of a container, since this call hands back the version found in
  // the file. The list takes no file name from it.
  ASSERT_TRUE(raw.LoadFrom_FileEx(file, "", version, false));
  EXPECT_EQ(version, 17);
  EXPECT_EQ(raw.GetFileName(), "");

  // Loading must neither set nor clear the flag. With one starting value alone, a load that forced
  // the flag to that value would go unnoticed.
  for (bool changed_before : {false, true}) {
    TParameters read;
    read.SetChanged(changed_before);
    ASSERT_TRUE(read.LoadProject(file));
    EXPECT_EQ(read.GetChanged(), changed_before);
    EXPECT_EQ(read.GetFileName(), file);
    EXPECT_EQ(Contents(read), Contents(written));
    EXPECT_EQ(read.GetGeometrie()->Getc1(), 120);
    EXPECT_EQ(read.GetDuebelList()->GetSummeZ(1), 2500.0);
    // The text is empty because this test loads no language library. The same set reads "Alle" in
    // DiameterSetStaysSortedAndUnique, which loads the German texts first.
    EXPECT_EQ(read.GetSelectedDurchmesserText(), "");  // {0, 16}: all
    EXPECT_TRUE(read.IsDurchmesserEnabled(16));
  }
  EXPECT_EQ(layer_messages_.size(), 0u);
}

// The anchors' ids count from 1: past a hundred they reach the project objects' own, and the
// anchor list lies before the result and the profile. Each view still reads its own object.
TEST_F(ProjectFileTest, AnchorsWhoseIdsReachTheProjectObjectsLeaveTheViewsTheirOwn) {
  const std::string file = Path("viele.prx");
  TParameters written;
  ChangeProject(written);
  // Together with the three from ChangeProject this makes 113 anchors, so ids counted from 1 run
  // through 101 to 108, the range of the project objects' ids.
  for (int32_t i = 0; i < 110; ++i) written.GetDuebelList()->NewItem({i * 10.0, 0.0});
  ASSERT_TRUE(written.SaveProject(file));

  TParameters read;
  ASSERT_TRUE(read.LoadProject(file));
  EXPECT_EQ(Contents(read), Contents(written));
  EXPECT_EQ(read.GetAnschlussProfil()->GetTypname(), "Rohr 60 × 4");
  EXPECT_EQ(read.GetErgebnis()->GetMaxAuslastung(), 87.5);
  EXPECT_EQ(read.GetProjektParameter()->GetBemerkungen(), "Größe prüfen");
  // The casts give the braced list one common pointer type, without which its element type could
  // not be deduced. A view bound by id alone could have landed on an anchor, which the type id
  // would show.
  for (const ProjectView* view : {static_cast<const ProjectView*>(read.GetErgebnis()),
                                  static_cast<const ProjectView*>(read.GetAnschlussProfil()),
                                  static_cast<const ProjectView*>(read.GetProjektParameter())})
    EXPECT_NE(view->GetUniObject()->GetTypID(), kDuebelTypID);
}

TEST_F(ProjectFileTest, AFileLackingProjectObjectsGetsThemWithTheirDefaults) {
  // An object list holding only a geometry, without the diameter set.
  TUniversalList list;
  // The view works on the list it is given, and CreateGeometrie puts the geometry object into that
  // list.
  TGeometrie geometrie(&list);
  ASSERT_TRUE(geometrie.CreateGeometrie());
  // 60 differs from the default of 100, so reading it back shows that the stored geometry was kept
  // and not replaced by a new one.
  geometrie.Setb1(60);
  const std::string file = Path("alt.prx");
  ASSERT_TRUE(list.SaveTo_File(file, true, "", false, 0));

  TParameters p;
  ASSERT_TRUE(p.LoadProject(file));
  EXPECT_EQ(p.GetGeometrie()->Getb1(), 60);
  // One object comes from the file and six are added by the load.
  EXPECT_EQ(p.GetParameterList()->GetCount(), 7);
  EXPECT_EQ(p.GetMaterial()->GetBaustoffguete(), "C20/25");
  EXPECT_EQ(p.GetDuebelList()->GetCount(), 0);
  EXPECT_EQ(p.GetErgebnis()->GetAcn0sp(), 1.0);
  // The diameter set belongs to the project parameters, which the file lacks, so it too must come
  // from the defaults, where it holds 0.
  EXPECT_TRUE(p.IsDurchmesserEnabled(0));
}

// Content that cannot be read costs the project its data but not its name or its changed flag. The
// outcome is the same whether the error is raised or shown.
TEST_F(ProjectFileTest, AFailedLoadLeavesADefaultProjectAndTheOldName) {
  TParameters source;
  ChangeProject(source);
  const std::string good = Path("gut.prx");
  ASSERT_TRUE(source.SaveProject(good));
  const std::string bytes = ReadBytes(good);

  // The last three cases cut a valid file at different depths: after 12 bytes, in the middle, and
  // one byte before the end. Even the loss of a single byte has to fail the whole load.
  struct Case {
    const char* what;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"not an object list", "Kein Projekt, nur Text."},
      {"header only", bytes.substr(0, 12)},
      {"half", bytes.substr(0, bytes.size() / 2)},
      {"last byte missing", bytes.substr(0, bytes.size() - 1)},
  };
  for (bool raise : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (raise ? ", raised" : ", shown"));
      // True makes the list layer show a read error and the load return false. False makes it
      // throw EUniListReadError instead.
      objectlist::UniList_ShowLoadSaveErrors = !raise;
      const std::string file = WriteFile("kaputt.prx", c.content);
      TParameters p;
      ChangeProject(p);
      // Name and flag are set to values a new container does not have, so their survival can be
      // told from a reset.
      p.SetFileName("Halle 3.prx");
      p.SetChanged(true);
      // The log keeps growing through all the cases, so each one counts from its own starting
      // point.
      const size_t messages_before = layer_messages_.size();
      if (raise) {
        EXPECT_THROW(p.LoadProject(file), objectlist::EUniListReadError);
        EXPECT_EQ(layer_messages_.size(), messages_before);
      } else {
        EXPECT_FALSE(p.LoadProject(file));
        EXPECT_EQ(layer_messages_.size(), messages_before + 1);
      }
      EXPECT_EQ(p.GetFileName(), "Halle 3.prx");
      EXPECT_TRUE(p.GetChanged());
      // Every view stands for an object of a default project (the sanitizer watches).
      EXPECT_EQ(p.GetParameterList()->GetCount(), 7);
      // The data is neither the changed project (b 300) nor a partly read file, but a complete
      // default project.
      EXPECT_EQ(p.GetGeometrie()->Getb(), 250);
      EXPECT_EQ(p.GetMaterial()->GetBaustoffguete(), "C20/25");
      EXPECT_EQ(p.GetBelastung()->GetN(), 0.0);
      EXPECT_EQ(p.GetDuebelList()->GetCount(), 0);
      EXPECT_EQ(p.GetErgebnis()->GetMaxAuslastung(), 0.0);
      EXPECT_EQ(p.GetAnschlussProfil()->GetTypname(), "40 x 40 x 2,9");
      EXPECT_EQ(p.GetProjektParameter()->GetBemerkungen(), "");
      EXPECT_TRUE(p.IsDurchmesserEnabled(0));
    }
  }
}

// Unlike a file with unreadable content, a missing one is noticed before the project is touched: b
// stays 300 and the three anchors remain, where a corrupt file would have left 250 and none.
TEST_F(ProjectFileTest, AMissingFileLeavesTheProjectAsItWas) {
  for (bool raise : {false, true}) {
    objectlist::UniList_ShowLoadSaveErrors = !raise;
    TParameters p;
    ChangeProject(p);
    p.SetFileName("Halle 3.prx");
    if (raise) {
      EXPECT_THROW(p.LoadProject(Path("fehlt.prx")), objectlist::EUniListReadError);
    } else {
      EXPECT_FALSE(p.LoadProject(Path("fehlt.prx")));
    }
    EXPECT_EQ(p.GetFileName(), "Halle 3.prx");
    EXPECT_EQ(p.GetGeometrie()->Getb(), 300);
    EXPECT_EQ(p.GetDuebelList()->GetCount(), 3);
  }
}

// The name and the flag may change only once the file has been written. Otherwise the project
// would count as saved under a path that holds nothing of it.
TEST_F(ProjectFileTest, AFailedSaveKeepsNameAndChanged) {
  TParameters p;
  p.SetFileName("Halle 3.prx");
  p.SetChanged(true);
  // A folder stands where the file should go.
  std::filesystem::create_directory(Path("Ordner.prx"));
  EXPECT_FALSE(p.SaveProject(Path("Ordner.prx")));
  EXPECT_EQ(layer_messages_.size(), 1u);
  EXPECT_EQ(p.GetFileName(), "Halle 3.prx");
  EXPECT_TRUE(p.GetChanged());
}

TEST_F(ProjectFileTest, NewParameterListCopiesTheSetAndRebindsTheViews) {
  TParameters p;
  // The set is filled with a copy of the project's objects, so the edits below do not reach p
  // until NewParameterList takes them over.
  auto set = std::make_unique<TUniversalList>();
  set->Assign(p.GetParameterList(), false, true, 0, false);
  {
    // Both views start without a list and are bound to the set by their load calls. The inner
    // block ends them before the set is freed, so neither is left pointing into it.
    TErgebnis result(nullptr);
    ASSERT_TRUE(result.LoadErgebnisFromUniList(set.get()));
    result.SetMaxAuslastung(64.0);
    TDuebelList anchors(nullptr);
    ASSERT_TRUE(anchors.LoadDuebelListFromUniList(set.get()));
    anchors.NewItem({10, 20});
  }
  p.NewParameterList(set.get());
  // Freed before the checks, so that a project view still bound to the caller's set would read
  // released memory.
  set.reset();  // the caller frees its set

  EXPECT_EQ(p.GetErgebnis()->GetMaxAuslastung(), 64.0);
  ASSERT_EQ(p.GetDuebelList()->GetCount(), 1);
  EXPECT_EQ(p.GetDuebelList()->GeTCustomPrivateDuebel(0)->GetDPoint().y, 20.0);
  // The copied objects take the place of the old ones. Adding them to the old list would give 14.
  EXPECT_EQ(p.GetParameterList()->GetCount(), 7);
  EXPECT_EQ(p.GetGeometrie()->Getb1(), 100);

  // The project's own list handed back in stays as it is.
  p.NewParameterList(p.GetParameterList());
  EXPECT_EQ(p.GetErgebnis()->GetMaxAuslastung(), 64.0);
  EXPECT_EQ(p.GetParameterList()->GetCount(), 7);
}

// The stored diameter block: marker 24, count, then the diameters as little-endian doubles.
std::string DiameterBlock(TParameters& p) {
  platform::TMemoryStream* stream = p.GetProjektParameter()->GetShowDuebelWithDM();
  static const char* const kHex = "0123456789abcdef";
  std::string hex;
  // The high four bits come first, so the marker byte 24 is written as "18".
  for (uint8_t b : stream->Bytes()) hex += {kHex[b >> 4], kHex[b & 15]};
  return hex;
}

TEST_F(ProjectFileTest, DiameterSetStaysSortedAndUnique) {
  // The texts supply the word "Alle", and the German format supplies the decimal comma in "12,5".
  // The fixture puts the format back afterwards.
  LoadGermanTexts();
  platform::ProcessFormatSettings() = platform::TFormatSettings::German();
  struct Step {
    char op;  // '+' add, '-' delete
    double value;
  };
  // A diameter is enabled only if it is in the set itself: {0, 16} reads "Alle" because it holds
  // 0, yet 12 stays disabled. Adding 16 twice keeps one entry, deleting the absent 10 changes
  // nothing, and an emptied set gives an empty text. The value 12.0000001 does not pass for 12.
  struct Case {
    std::vector<Step> steps;
    std::vector<double> enabled, disabled;
    std::string text;
  } cases[] = {
      {{}, {0}, {12}, "Alle"},
      {{{'+', 16}}, {0, 16}, {12}, "Alle"},
      {{{'-', 0}, {'+', 16}, {'+', 12}, {'+', 16}}, {12, 16}, {0, 12.0000001}, "12, 16"},
      {{{'-', 0}, {'+', 12.5}}, {12.5}, {12, 0}, "12,5"},
      {{{'-', 0}, {'+', 8}, {'-', 10}}, {8}, {10}, "8"},
      {{{'-', 0}}, {}, {0}, ""},
  };
  for (const Case& c : cases) {
    TParameters p;
    // Each case starts from a new container, and the steps are collected here so that a failing
    // check can name them.
    std::string trace = "steps:";
    for (const Step& s : c.steps) {
      trace += std::string(" ") + s.op + std::to_string(s.value);
      if (s.op == '+') {
        p.AddDurchmesser(s.value);
      } else {
        p.DeleteDurchmesser(s.value);
      }
    }
    SCOPED_TRACE(trace);
    for (double d : c.enabled) EXPECT_TRUE(p.IsDurchmesserEnabled(d)) << d;
    for (double d : c.disabled) EXPECT_FALSE(p.IsDurchmesserEnabled(d)) << d;
    EXPECT_EQ(p.GetSelectedDurchmesserText(), c.text);
  }

  TParameters p;
  p.DeleteDurchmesser(0);
  // Deleting 0 has emptied the set, so 16, 12, 16 end as {12, 16}. As a double, 12.0 is
  // 0x4028000000000000, whose bytes in little-endian order are six zeros, then 28 and 40. The
  // count takes four bytes, 02000000.
  for (double d : {16.0, 12.0, 16.0}) p.AddDurchmesser(d);
  // Marker 24, count 2, 12.0, 16.0.
  EXPECT_EQ(DiameterBlock(p),
            "1802000000"
            "0000000000002840"
            "0000000000003040");
  EXPECT_EQ(layer_messages_.size(), 0u);
}

TEST_F(ProjectFileTest, WithoutDiameterStreamNothingHappens) {
  // A parameter set whose project parameters have no diameter set.
  TUniversalList set;
  // Id and type id are both 108, the id this object has in a default project. Nothing is stored in
  // it, so it has no diameter stream.
  set.NewItem(108, 0, 108, "ProjektParameter");
  TParameters p;
  p.NewParameterList(&set);
  ASSERT_EQ(p.GetProjektParameter()->GetShowDuebelWithDM(), nullptr);
  p.AddDurchmesser(12);
  p.DeleteDurchmesser(0);
  EXPECT_FALSE(p.IsDurchmesserEnabled(12));
  EXPECT_FALSE(p.IsDurchmesserEnabled(0));
  EXPECT_EQ(p.GetSelectedDurchmesserText(), "");
  // Adding must not create a stream where there was none.
  EXPECT_EQ(p.GetProjektParameter()->GetShowDuebelWithDM(), nullptr);
  EXPECT_EQ(layer_messages_.size(), 0u);
}

TEST_F(ProjectFileTest, ACorruptDiameterStreamFollowsTheLoadSwitch) {
  // The second case is well formed apart from its marker: one byte, a count of 1 in four bytes and
  // eight bytes for the double. In the third the count is 0x7fffffff, or 2147483647, with only
  // four bytes behind it, so it must be checked against the bytes left.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"another marker", {23, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"count beyond the end", {24, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TParameters p;
    platform::TMemoryStream corrupt(c.bytes);
    p.GetProjektParameter()->SetShowDuebelWithDM(&corrupt);

    objectlist::UniList_ShowLoadSaveErrors = true;
    const size_t before = layer_messages_.size();
    // A default set would answer true for 0. An unreadable one answers false and shows one
    // message.
    EXPECT_FALSE(p.IsDurchmesserEnabled(0));
    EXPECT_EQ(layer_messages_.size(), before + 1);

    objectlist::UniList_ShowLoadSaveErrors = false;
    // With the switch off, the same unreadable block ends the call with an exception instead of an
    // answer.
    EXPECT_THROW(p.GetSelectedDurchmesserText(), objectlist::EUniListReadError);
    // Adding replaces what could not be read.
    objectlist::UniList_ShowLoadSaveErrors = true;
    p.AddDurchmesser(12);
    EXPECT_TRUE(p.IsDurchmesserEnabled(12));
  }
}

}  // namespace
}  // namespace anchormodel
