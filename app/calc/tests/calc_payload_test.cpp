// The payloads of the batch and the single-anchor calculation, built over a project and a
// pre-selection whose global anchor list the tests fill themselves.

#include "app/calc/calc_payload.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "app/calc/calc_libraries.h"
#include "app/calc/tests/calc_test_support.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/data_files.h"

namespace app {
namespace {

using anchormodel::kTypIdCustomDuebel;
using anchormodel::kTypIdDuebel;
using anchormodel::kTypIdDuebelTR029;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// The property id that fill_applicable_record stores the name under. The copy test reads the name
// back through it.
constexpr int32_t kPropName = 136;
// A concrete factor held by each record itself. In the C25/30 project of the fixture it arrives as
// PsiBeton of the material, so giving each anchor its own value shows whose data a parameter set
// was built with.
constexpr int32_t kPropPsiC25 = 87;
constexpr int32_t kPropHmin = 24;  // the thinnest member, mm

// A record that both methods accept in the project the fixture sets up.
void fill_applicable_record(TUniversalObject& r, const std::string& Name) {
  // The setters take the value first and the property id second, the reverse of
  // GetShortPropValue_Text, which takes the id first. Both are plain numbers in most lines here,
  // so a swapped pair still compiles and fills the wrong property.
  r.SetShortPropValue_Text(Name, kPropName);
  r.SetShortPropValue_Double(12, 3);
  r.SetShortPropValue_Double(14, 18);
  r.SetShortPropValue_Double(110, 20);
  r.SetShortPropValue_Double(10, 22);
  // 140 mm under kPropHmin fits the 200 mm member of the fixture. Tests that want a rejection
  // overwrite this one value with 500.
  r.SetShortPropValue_LongInt(140, 24);
  // The upper bounds of these loops are inclusive: ids 25 to 32 are eight properties.
  for (int32_t id = 25; id <= 32; ++id) r.SetShortPropValue_Double(60, id);
  for (int32_t id : {6, 23, 193, 108, 109, 110, 111}) r.SetShortPropValue_Boolean(true, id);
  for (int32_t id : {185, 45, 46, 186, 47, 48}) r.SetShortPropValue_Double(20, id);
  for (int32_t id = 117; id <= 120; ++id) r.SetShortPropValue_Double(5, id);
  for (int32_t id = 159; id <= 162; ++id) r.SetShortPropValue_Double(10, id);
  for (int32_t id = 170; id <= 181; ++id) r.SetShortPropValue_Double(10, id);
  for (int32_t id = 202; id <= 205; ++id) r.SetShortPropValue_Double(10, id);
  r.SetShortPropValue_Double(60, 155);
  // Property 197 is a formula kept as text, its arguments separated by semicolons, so it needs the
  // text setter and not the number one.
  r.SetShortPropValue_Text("MAX(HEF+30;100;HEF+2*DO)", 197);
}

// The children of Parent's child list by type id, in order.
std::vector<TUniversalObject*> children_of(TUniversalObject& Parent) {
  std::vector<TUniversalObject*> children;
  TUniversalList* list = Parent.GetChildList();
  // A node without a child list gives an empty vector just as one with an empty list does, so
  // callers need no null check. The pointers still belong to the list and end with its items.
  for (int32_t i = 0; list != nullptr && i < list->GetCount(); ++i)
    children.push_back(list->Get(i));
  return children;
}

// The parameter set of an item with a load-case node.
TUniversalList* parameter_set_of(TUniversalObject& Item) {
  TUniversalObject* node = Item.GetChildList()->SearchObjectByTypID(kLoadCaseNodeTypID, true);
  // The way down is load-case node, first load case, its first entry; the child list of that entry
  // is the parameter set. A rejected item has an error node in place of the load-case node, so
  // this helper is for accepted items.
  return node->GetChildList()->Get(0)->GetChildList()->Get(0)->GetChildList();
}

// The answer of a library that sends back a copy of ProjectList in a single load case whose
// result carries Fehlernummer and whose member is Dicke thick.
void set_answer_with_error_number(test_support::CalcLibraryFolder& Libraries,
                                  TUniversalList& ProjectList, int32_t Fehlernummer,
                                  int32_t Dicke) {
  // Builds the same nesting a payload has, since the calculation looks for the parameter set of
  // the answer along that path: load-case node, load case, entry, set.
  TUniversalList answer;
  TUniversalObject* node = answer.NewItem(-2, 0, kLoadCaseNodeTypID, "Lastfaelle");
  TUniversalList& set = *node->PrepareChildList()
                             ->NewItem(-3, 0, 0, "Lastfall 1")
                             ->PrepareChildList()
                             ->NewItem(-4, 0, 0, "Item1")
                             ->PrepareChildList();
  // The copy has to come before the two views below are loaded, as they work on the entries of
  // this set. ProjectList itself stays as it is.
  set.Assign(&ProjectList, false, true, 0, false);
  anchormodel::TErgebnis result(&set);
  anchormodel::TGeometrie geometry(&set);
  // ASSERT_TRUE leaves only the function it stands in and needs a void return type, which is why
  // the helper returns nothing. If a load fails, the answer is not handed over and the calling
  // test runs on with its failure recorded.
  ASSERT_TRUE(result.LoadErgebnisFromUniList(&set));
  ASSERT_TRUE(geometry.LoadGeometrieFromUniList(&set));
  // The setters write through to the set that was loaded, so both values are part of the answer
  // when it is handed over below. Set before the load, they would not be tied to its entries.
  result.SetFehlernummer(Fehlernummer);
  geometry.SetDicke(Dicke);
  Libraries.set_answer(answer);
}

class CalcPayloadTest : public ::testing::Test {
 protected:
  CalcPayloadTest() {
    TUniversalList profiles;
    const std::string file = platform::DataFilePath(
        platform::DataFolderIn(libraries_.shared().string()), platform::DataFile::kSteelProfiles);
    // The list was never filled, so the file holds a valid but empty set of steel profiles. It is
    // written before TExNav is created below.
    profiles.SaveTo_File(file, true, "", false, 17);
    nav_ = std::make_unique<anchormodel::TExNav>();
    project_ = std::make_unique<anchormodel::TParameters>();
    anchormodel::TGeometrie& g = *project_->GetGeometrie();
    g.SetDicke(200);
    g.Setb4(100);
    g.Setd4(100);
    g.SetbiegungNotwendig(true);
    // An odd value on purpose of the rounding: half of 15 is 7.5, and the tests expect the derived
    // e to be 8.
    g.Seth(15);
    // The class decides two derived values the tests check: the cube strength 30 and the factor
    // taken from property 87 of the anchor.
    project_->GetMaterial()->SetBaustoffguete("C25/30");
  }

  // Appends an anchor to the global list; Ticked sets property 152.
  TUniversalObject& add_anchor(int32_t TypID, const std::string& Name, bool Ticked,
                               double PsiC25 = 1.0) {
    TUniversalList& anchors = *nav_->GetGlobalDuebelList();
    // Ids count up with the list: the first anchor gets 10, the second 11. They are positive and
    // thus apart from the nodes a payload adds, whose ids lie below -1.
    TUniversalObject& anchor = *anchors.NewItem(anchors.GetCount() + 10, 0, TypID, Name);
    // Fills the record first; the factor and the tick below are properties that it does not set.
    fill_applicable_record(anchor, Name);
    anchor.SetShortPropValue_Double(PsiC25, kPropPsiC25);
    anchor.SetShortPropValue_Boolean(Ticked, kPropCalculate);
    return anchor;
  }
  // The list the batch fills with one item for each ticked anchor. It belongs to the project, and
  // each build replaces its content.
  TUniversalList& results() { return *project_->GetErgebnisList(); }

  objectlist::test_support::MessageLog messages_;
  test_support::CalcLibraryFolder libraries_;
  // Members are initialised in the order of their declaration, and this one asks libraries_ for
  // its folder, so it must stay below it.
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE",
                                     (libraries_.shared() / "no-registry.json").string()};
  std::unique_ptr<anchormodel::TExNav> nav_;
  std::unique_ptr<anchormodel::TParameters> project_;
};

TEST_F(CalcPayloadTest, NoAnchorTickedLeavesAnEmptyResultListAndResetResults) {
  add_anchor(kTypIdDuebel, "A", false);
  // Leftovers of an earlier run: one item and a utilisation of 80 %. Both must go even though no
  // anchor is ticked and nothing new is built.
  results().NewItem(1, 0, kTypIdDuebel, "old item");
  project_->GetErgebnis()->SetMaxAuslastung(80);

  build_batch_payloads(*project_, *nav_);
  EXPECT_EQ(results().GetCount(), 0);
  EXPECT_EQ(project_->GetErgebnis()->GetMaxAuslastung(), 0);
}

TEST_F(CalcPayloadTest, ItemsAreNamedByTheirPositionInTheGlobalList) {
  add_anchor(kTypIdDuebel, "A", true);
  add_anchor(kTypIdDuebel, "B", false);
  add_anchor(kTypIdDuebel, "C", false);
  TUniversalObject& d = add_anchor(kTypIdDuebelTR029, "D", true);

  build_batch_payloads(*project_, *nav_);
  ASSERT_EQ(results().GetCount(), 2);
  struct Expected {
    const char* item;
    const char* anchor_node;
    const char* load_case;
  };
  // The number in the names is the index in the global list and not the one in the result list: D
  // is the second item but the fourth anchor, hence 3. B and C are not ticked and leave the gap.
  const Expected expected[] = {{"ErgebnisObj 0", "DuebelObject 0", "Lastfall 0"},
                               {"ErgebnisObj 3", "DuebelObject 3", "Lastfall 3"}};
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TUniversalObject& item = *results().Get(i);
    EXPECT_EQ(item.GetName(), expected[i].item);
    const auto nodes = children_of(item);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->GetName(), expected[i].anchor_node);
    EXPECT_EQ(nodes[0]->GetTypID(), kAnchorNodeTypID);
    // The batch writes this name with a trailing space, the single-anchor payload without one.
    // Searches for the node go by its type id, so the difference does not matter to them.
    EXPECT_EQ(nodes[1]->GetName(), "Lastfaelle ");
    EXPECT_EQ(nodes[1]->GetTypID(), kLoadCaseNodeTypID);
    const auto load_cases = children_of(*nodes[1]);
    ASSERT_EQ(load_cases.size(), 1u);
    EXPECT_EQ(load_cases[0]->GetName(), expected[i].load_case);
    EXPECT_EQ(load_cases[0]->GetTypID(), 0);
    const auto sets = children_of(*load_cases[0]);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0]->GetName(), "Params 0");
    EXPECT_EQ(sets[0]->GetTypID(), 0);
  }
  // The item takes type id and id from its anchor, which lets a result be traced back to the
  // record it was calculated for.
  TUniversalObject& item_d = *results().Get(1);
  EXPECT_EQ(item_d.GetTypID(), kTypIdDuebelTR029);
  EXPECT_EQ(item_d.GetID(), d.GetID());
  EXPECT_EQ(item_d.GetID2(), 0);
}

TEST_F(CalcPayloadTest, TheAnchorNodeHoldsAFullCopyOfTheRecordAndEveryNodeIdIsFree) {
  TUniversalObject& a = add_anchor(kTypIdCustomDuebel, "A", true);
  a.PrepareChildList()->NewItem(-5, 0, 0, "option")->SetShortPropValue_Text("child", 1);

  build_batch_payloads(*project_, *nav_);
  ASSERT_EQ(results().GetCount(), 1);
  TUniversalObject& item = *results().Get(0);
  // The record sits as the only needed child below the anchor node. It must be another object with
  // the same content, so the pointers are compared for difference and the child lists byte by
  // byte.
  TUniversalObject& copy = *children_of(*children_of(item)[0])[0];
  EXPECT_NE(&copy, &a);
  EXPECT_EQ(test_support::stream_bytes(*copy.GetChildList()),
            test_support::stream_bytes(*a.GetChildList()));
  std::string name;
  copy.GetShortPropValue_Text(kPropName, name);
  EXPECT_EQ(name, "A");

  // The nodes the payload adds take ids the result list did not hold yet.
  TUniversalObject* load_node = children_of(item)[1];
  TUniversalObject* load_case = children_of(*load_node)[0];
  TUniversalObject* set = children_of(*load_case)[0];
  std::set<int32_t> ids;
  for (TUniversalObject* node : {children_of(item)[0], load_node, load_case, set}) {
    EXPECT_LT(node->GetID(), -1) << node->GetName();
    // insert answers false in second when the id is already in the set, so this line fails on the
    // first duplicate among the four nodes.
    EXPECT_TRUE(ids.insert(node->GetID()).second) << node->GetName();
  }
}

TEST_F(CalcPayloadTest, EachParameterSetCarriesItsAnchorsDerivedValuesAndTheProjectTheLast) {
  add_anchor(kTypIdDuebel, "A", true, 1.1);
  add_anchor(kTypIdDuebelTR029, "B", true, 1.2);

  build_batch_payloads(*project_, *nav_);
  ASSERT_EQ(results().GetCount(), 2);
  // Two different factors, so that a set built with the values of the other anchor would show.
  const double psi[] = {1.1, 1.2};
  for (int32_t i = 0; i < 2; ++i) {
    TUniversalList& set = *parameter_set_of(*results().Get(i));
    // The views read nothing on construction alone; the Load calls below must succeed before the
    // getters say anything about this set.
    anchormodel::TMaterial material(&set);
    anchormodel::TGeometrie geometry(&set);
    ASSERT_TRUE(material.LoadMaterialFromUniList(&set));
    ASSERT_TRUE(geometry.LoadGeometrieFromUniList(&set));
    EXPECT_DOUBLE_EQ(material.GetPsiBeton(), psi[i]);
    // The second number of C25/30, the cube strength.
    EXPECT_EQ(material.GetFck_cube(), 30);
    EXPECT_EQ(geometry.Gete(), 8);  // half of 15, rounded up
    EXPECT_EQ(geometry.GetDicke(), 200);
    // An equal count shows that the whole parameter list was copied and not just the groups with
    // derived values.
    EXPECT_EQ(set.GetCount(), project_->GetParameterList()->GetCount());
  }
  // The build works on the project itself, so it is left with the values of the last accepted
  // anchor, here 1.2 of B. The first set still holds 1.1 and therefore must be a copy of its own.
  EXPECT_DOUBLE_EQ(project_->GetMaterial()->GetPsiBeton(), 1.2);
  EXPECT_EQ(project_->GetGeometrie()->Gete(), 8);
}

TEST_F(CalcPayloadTest, ARejectedAnchorGetsTheReasonsInsteadOfALoadCase) {
  TUniversalObject& a = add_anchor(kTypIdDuebel, "A", true);
  a.SetShortPropValue_LongInt(500, kPropHmin);  // thicker than the member
  // Kept to show that a rejected anchor leaves no derived value behind in the project.
  const double psi_before = project_->GetMaterial()->GetPsiBeton();

  build_batch_payloads(*project_, *nav_);
  ASSERT_EQ(results().GetCount(), 1);
  const auto nodes = children_of(*results().Get(0));
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1]->GetName(), "Fehlerobject ");
  EXPECT_EQ(nodes[1]->GetTypID(), kErrorNodeTypID);
  const auto entries = children_of(*nodes[1]);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->GetName(), "A");
  // The reasons are short properties of the entry, which carries the name of the anchor. An entry
  // without any would say that the anchor failed but not why.
  ASSERT_NE(entries[0]->GetShortProps(), nullptr);
  EXPECT_GT(entries[0]->GetShortProps()->GetCount(), 0);
  EXPECT_EQ(project_->GetMaterial()->GetPsiBeton(), psi_before);
}

TEST_F(CalcPayloadTest, AnAnchorOfNoKnownMethodGetsAnEmptyErrorNode) {
  // 4711 is a type id that no calculation method handles, so there are no reasons to list. The
  // item still gets the error node, and so it cannot be taken for one that was calculated.
  add_anchor(4711, "X", true);
  build_batch_payloads(*project_, *nav_);
  ASSERT_EQ(results().GetCount(), 1);
  const auto nodes = children_of(*results().Get(0));
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1]->GetTypID(), kErrorNodeTypID);
  EXPECT_TRUE(children_of(*nodes[1]).empty());
}

// The reasons of one anchor do not leak into the next one's error node.
TEST_F(CalcPayloadTest, EachRejectedAnchorGetsOnlyItsOwnReasons) {
  // add_anchor returns the record, so the thickness of 140 that it just filled in is replaced by
  // 500 here.
  add_anchor(kTypIdDuebel, "A", true).SetShortPropValue_LongInt(500, kPropHmin);
  add_anchor(kTypIdDuebel, "B", true).SetShortPropValue_LongInt(500, kPropHmin);
  build_batch_payloads(*project_, *nav_);
  ASSERT_EQ(results().GetCount(), 2);
  const auto entries = children_of(*children_of(*results().Get(1))[1]);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->GetName(), "B");
}

TEST_F(CalcPayloadTest, TheBatchRunPassesARejectedAnchorThroughUnchanged) {
  libraries_.install_all();
  add_anchor(kTypIdDuebel, "A", true).SetShortPropValue_LongInt(500, kPropHmin);
  add_anchor(kTypIdDuebelTR029, "B", true);
  build_batch_payloads(*project_, *nav_);
  // Bytes of the item before any library has run. run_batch_calculation builds the payloads anew,
  // so the comparison below also needs a second build to give the same node ids.
  const std::vector<uint8_t> rejected =
      test_support::stream_bytes(*results().Get(0)->GetChildList());

  EXPECT_EQ(run_batch_calculation(*project_, *nav_), 0);
  ASSERT_EQ(results().GetCount(), 2);
  EXPECT_EQ(test_support::stream_bytes(*results().Get(0)->GetChildList()), rejected);
  // With two items, both Kalmendo calls come first and only then one call each of Kalvento and
  // Kalkora: the first stage goes over the whole list before the later ones start.
  EXPECT_EQ(libraries_.calls(),
            (std::vector<std::string>{"Kalmendo.so", "Kalmendo.so", "Kalvento.so", "Kalkora.so"}));
}

TEST_F(CalcPayloadTest, AfterAFailedRunEverySetThatDidNotComeBackCarriesTheLibraryFailure) {
  // A script lists the behaviour of one library call by call, separated by commas: "0,7" succeeds
  // once and then returns 7, "answer" sends back the prepared answer, "junk" something unreadable.
  // An empty script lets each call succeed.
  struct Case {
    const char* name;
    const char* kalmendo;
    const char* kalvento;
    bool kalkora;
    int32_t code;
    std::vector<int32_t> fehlernummern;  // of the items A, B, C
  };
  // The run returns the library's own code, such as 7, while the sets that did not come back carry
  // 60015. With "0,7" A fails too, as its later stage never ran; with "answer,7" A keeps the 5 it
  // was answered with; with "0,junk" A was already complete and keeps 0.
  const Case cases[] = {
      {"success", "", "", true, 0, {0, 0, 0}},
      {"Kalkora missing", "", "", false, text_id::kCalculationLibraryError, {60015, 60015, 60015}},
      {"Kalmendo refuses the second", "0,7", "", true, 7, {60015, 60015, 60015}},
      {"Kalmendo answers an own error", "answer,7", "", true, 7, {5, 60015, 60015}},
      {"junk for the second",
       "",
       "0,junk",
       true,
       text_id::kCalculationLibraryError,
       {0, 60015, 60015}},
  };
  add_anchor(kTypIdDuebel, "A", true);
  add_anchor(kTypIdDuebel, "B", true);
  add_anchor(kTypIdDuebel, "C", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder of its own for each case, so that a removed library or a script does not reach into
    // the next one.
    test_support::CalcLibraryFolder libraries;
    libraries.install_all();
    if (!c.kalkora) libraries.remove("Kalkora.so");
    libraries.script("Kalmendo", c.kalmendo);
    libraries.script("Kalvento", c.kalvento);
    // 5 is neither 0 nor 60015, so a number that came from the library can be told from success
    // and from the failure the run enters itself.
    set_answer_with_error_number(libraries, *project_->GetParameterList(), 5, 200);
    EXPECT_EQ(run_batch_calculation(*project_, *nav_), c.code);
    std::vector<int32_t> fehlernummern;
    for (int32_t i = 0; i < results().GetCount(); ++i) {
      TUniversalList* set = payload_parameter_set(*results().Get(i));
      ASSERT_NE(set, nullptr);
      anchormodel::TErgebnis result(set);
      ASSERT_TRUE(result.LoadErgebnisFromUniList(set));
      fehlernummern.push_back(result.GetFehlernummer());
    }
    EXPECT_EQ(fehlernummern, c.fehlernummern);
  }
}

// The window keeps its libraries loaded: a library that cannot be bound still fails every
// anchor of every run, and the single anchor too, never a result of 0 %.
TEST_F(CalcPayloadTest, WithKeptLibrariesABrokenLibraryFailsEveryAnchorOfEveryRun) {
  project_->SetCurDuebel(&add_anchor(kTypIdDuebel, "A", true));
  add_anchor(kTypIdDuebel, "B", true);
  add_anchor(kTypIdCustomDuebel, "C", true);
  libraries_.install_all();
  // The file exists but is plain text, so it is found and then fails to load, unlike the missing
  // library in the table above.
  std::ofstream(libraries_.dll() / "Kalvento.so") << "no ELF";
  // Lives across both runs. The second one shows that a failed load which is remembered still
  // counts as a failure.
  TCalcLibraries kept;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(run_batch_calculation(*project_, *nav_, {}, &kept),
              text_id::kCalculationLibraryError);
    ASSERT_EQ(results().GetCount(), 3);
    for (int32_t i = 0; i < results().GetCount(); ++i) {
      TUniversalList* set = payload_parameter_set(*results().Get(i));
      ASSERT_NE(set, nullptr);
      anchormodel::TErgebnis result(set);
      ASSERT_TRUE(result.LoadErgebnisFromUniList(set));
      EXPECT_EQ(result.GetFehlernummer(), text_id::kCalculationLibraryError)
          << results().Get(i)->GetName();
      // The message names the file to restore.
      EXPECT_EQ(
          nav_->getErrorText(result.GetFehlertext(), result.GetFehlernummer()),
          nav_->getErrorText("", text_id::kCalculationLibraryError) + ": " + kept.LastFailure());
    }
    // Same kept libraries as the batch run just before, so the single anchor must meet the same
    // failure.
    const TCurrentDuebelResult single = calc_current_duebel(*project_, &kept);
    EXPECT_EQ(single.Result, text_id::kCalculationLibraryError);
    EXPECT_FALSE(single.ShowShortResult);
    EXPECT_EQ(project_->GetErgebnis()->GetFehlernummer(), text_id::kCalculationLibraryError);
    // The result stores only the addition, starting with the colon. getErrorText puts the general
    // text of the number in front, which gives the full message checked for the batch above.
    EXPECT_EQ(project_->GetErgebnis()->GetFehlertext(), ": " + kept.LastFailure());
    EXPECT_TRUE(kept.LastFailure().starts_with((libraries_.dll() / "Kalvento.so").string()))
        << kept.LastFailure();
  }
}

// Adds installed libraries and a current TR 029 anchor to the base fixture. The member is 250 mm
// here, set after the 200 of the base constructor, and prepared answers carry 300, so the
// thickness tells where a parameter set came from.
class CurrentDuebelTest : public CalcPayloadTest {
 protected:
  CurrentDuebelTest() {
    libraries_.install_all();
    project_->SetCurDuebel(&add_anchor(kTypIdDuebelTR029, "T", true));
    project_->GetGeometrie()->SetDicke(250);
  }
  // The project as it would come back with an error number in its result.
  void answer_with_error_number(int32_t Fehlernummer) {
    set_answer_with_error_number(libraries_, *project_->GetParameterList(), Fehlernummer, 300);
  }
};

TEST_F(CurrentDuebelTest, ThePayloadHoldsTheAnchorAndTheProject) {
  // What the last calculation left in the project is not sent: a check that finds nothing to
  // check (no shear) keeps the value it is sent.
  project_->GetErgebnis()->SetMaxAuslastung_BetonausbruchQDuebel(33.31);
  project_->GetErgebnis()->SetMaxAuslastung(57.82);
  const TCurrentDuebelResult r = calc_current_duebel(*project_);
  EXPECT_EQ(r.Result, 0);
  EXPECT_TRUE(r.ShowShortResult);

  TUniversalList received;
  // Index 0 is the first payload Kalkora was handed. The checks look at what reached the library,
  // as the project has been overwritten by the answer since.
  ASSERT_TRUE(libraries_.load_received("Kalkora.so", 0, received));
  // The anchor node and the load-case node stand at the top of the list here; in the batch they
  // are the children of a result item.
  ASSERT_EQ(received.GetCount(), 2);
  TUniversalObject& anchor_node = *received.Get(0);
  EXPECT_EQ(anchor_node.GetName(), "Duebelobject");
  EXPECT_EQ(anchor_node.GetTypID(), kAnchorNodeTypID);
  ASSERT_EQ(children_of(anchor_node).size(), 1u);
  EXPECT_EQ(children_of(anchor_node)[0]->GetName(), "T");
  TUniversalObject& load_node = *received.Get(1);
  EXPECT_EQ(load_node.GetName(), "Lastfaelle");
  EXPECT_EQ(load_node.GetTypID(), kLoadCaseNodeTypID);
  TUniversalObject& load_case = *children_of(load_node).at(0);
  // The single payload uses fixed names, "Lastfall 1" and "Item1", where the batch numbers the
  // load case by anchor and calls the set "Params 0".
  EXPECT_EQ(load_case.GetName(), "Lastfall 1");
  TUniversalObject& set = *children_of(load_case).at(0);
  EXPECT_EQ(set.GetName(), "Item1");
  anchormodel::TGeometrie geometry(set.GetChildList());
  ASSERT_TRUE(geometry.LoadGeometrieFromUniList(set.GetChildList()));
  EXPECT_EQ(geometry.GetDicke(), 250);
  anchormodel::TErgebnis sent(set.GetChildList());
  ASSERT_TRUE(sent.LoadErgebnisFromUniList(set.GetChildList()));
  EXPECT_EQ(sent.GetMaxAuslastung_BetonausbruchQDuebel(), 0);
  EXPECT_EQ(sent.GetMaxAuslastung(), 0);
}

TEST_F(CurrentDuebelTest, TheReturnedParameterSetBecomesTheProject) {
  struct Case {
    int32_t fehlernummer;
    bool show;
  };
  for (const Case c : {Case{0, true}, Case{5, false}}) {
    SCOPED_TRACE(c.fehlernummer);
    // Copies the project's parameter list as it is now, so it has to run before the calculation
    // replaces that list's values.
    answer_with_error_number(c.fehlernummer);
    libraries_.script("Kalkora", "answer");
    const TCurrentDuebelResult r = calc_current_duebel(*project_);
    EXPECT_EQ(r.Result, 0);
    // An error number in the returned result hides the short result although the run itself
    // succeeded with 0.
    EXPECT_EQ(r.ShowShortResult, c.show);
    EXPECT_EQ(project_->GetGeometrie()->GetDicke(), 300);
    EXPECT_EQ(project_->GetErgebnis()->GetFehlernummer(), c.fehlernummer);
    // Back to 250, or the 300 of the first pass would satisfy the check of the second even if its
    // answer were never taken over.
    project_->GetGeometrie()->SetDicke(250);
  }
}

TEST_F(CurrentDuebelTest, AFailedRunLeavesTheSentCopyAndHidesTheShortResult) {
  libraries_.script("Kalkora", "junk");
  const TCurrentDuebelResult r = calc_current_duebel(*project_);
  EXPECT_EQ(r.Result, text_id::kCalculationLibraryError);
  EXPECT_FALSE(r.ShowShortResult);
  EXPECT_EQ(project_->GetGeometrie()->GetDicke(), 250);
  // Not the 0 % of the cleared results: the failure is the anchor's error.
  EXPECT_EQ(project_->GetErgebnis()->GetFehlernummer(), text_id::kCalculationLibraryError);
}

TEST_F(CurrentDuebelTest, AnAnswerWithoutParameterSetLeavesTheProjectAndCountsAsFailure) {
  TUniversalList answer;
  // A readable answer that lacks the load-case node. The library reports success, so the failure
  // has to come from the search for the parameter set.
  answer.NewItem(-2, 0, kAnchorNodeTypID, "Duebelobject");
  libraries_.set_answer(answer);
  libraries_.script("Kalkora", "answer");

  const TCurrentDuebelResult r = calc_current_duebel(*project_);
  EXPECT_EQ(r.Result, text_id::kCalculationLibraryError);
  EXPECT_FALSE(r.ShowShortResult);
  EXPECT_EQ(project_->GetGeometrie()->GetDicke(), 250);
}

TEST_F(CurrentDuebelTest, WithoutACurrentAnchorNothingIsCalculated) {
  project_->SetCurDuebel(nullptr);
  const TCurrentDuebelResult r = calc_current_duebel(*project_);
  // -1 marks that there was nothing to calculate. The libraries are installed, so the empty call
  // list below shows that the function returned before it reached them.
  EXPECT_EQ(r.Result, -1);
  EXPECT_FALSE(r.ShowShortResult);
  EXPECT_TRUE(libraries_.calls().empty());
}

}  // namespace
}  // namespace app
