// The whole road over the sample installation: the real pre-selection and product data, and the
// three real calculation libraries of the build's shared folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "anchormodel/anchor_layout.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "anchormodel/project_parameter_view.h"
#include "anchormodel/result_view.h"
#include "app/calc/calc_payload.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/tests/test_support.h"

namespace app {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

class CalcEndToEndTest : public ::testing::Test {
 protected:
  CalcEndToEndTest() {
    objectlist::UniList_ShowLoadSaveErrors = false;  // as the main window sets it
    project_.GetGeometrie()->SetDicke(200);
    project_.GetBelastung()->SetN(10000);  // 10 kN tension
    // The anchors of the layout, as the main window places them after every change.
    anchormodel::ErzeugeDuebelpositionen(*project_.GetGeometrie(), *project_.GetDuebelList());
  }

  // Ticks the first anchor of the type id; answers it.
  TUniversalObject* tick_first(int32_t TypID) {
    TUniversalList& anchors = *nav_.GetGlobalDuebelList();
    for (int32_t i = 0; i < anchors.GetCount(); ++i) {
      if (anchors.Get(i)->GetTypID() != TypID) continue;
      anchors.Get(i)->SetShortPropValue_Boolean(true, kPropCalculate);
      return anchors.Get(i);
    }
    return nullptr;
  }

  objectlist::test_support::MessageLog messages_;
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv shared_{"BRIMLOW_SHARED_DIR", BRIMLOW_SAMPLE_SHARED_DIR};
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  anchormodel::TExNav nav_;
  anchormodel::TParameters project_;
};

TEST_F(CalcEndToEndTest, BothMethodsCalculateTheirTickedAnchors) {
  ASSERT_NE(tick_first(anchormodel::kTypIdDuebel), nullptr);
  ASSERT_NE(tick_first(anchormodel::kTypIdDuebelTR029), nullptr);

  EXPECT_EQ(run_batch_calculation(project_, nav_), 0);
  TUniversalList& results = *project_.GetErgebnisList();
  ASSERT_EQ(results.GetCount(), 2);
  for (int32_t i = 0; i < results.GetCount(); ++i) {
    TUniversalObject& item = *results.Get(i);
    SCOPED_TRACE(item.GetName());
    TUniversalObject* load_node =
        item.GetChildList()->SearchObjectByTypID(kLoadCaseNodeTypID, true);
    ASSERT_NE(load_node, nullptr) << "rejected by the pre-selection";
    TUniversalList* set = load_node->GetChildList()->Get(0)->GetChildList()->Get(0)->GetChildList();
    anchormodel::TErgebnis result(set);
    ASSERT_TRUE(result.LoadErgebnisFromUniList(set));
    EXPECT_EQ(result.GetFehlertext(), "");
    EXPECT_GT(result.GetMaxAuslastung(), 0);
  }
  EXPECT_EQ(messages_.size(), 0u);
}

TEST_F(CalcEndToEndTest, TheCurrentAnchorsResultBecomesTheProjectsResult) {
  project_.SetCurDuebel(tick_first(anchormodel::kTypIdDuebelTR029));
  ASSERT_NE(project_.GetCurDuebel(), nullptr);

  const TCurrentDuebelResult r = calc_current_duebel(project_);
  EXPECT_EQ(r.Result, 0);
  EXPECT_TRUE(r.ShowShortResult);
  EXPECT_EQ(project_.GetErgebnis()->GetFehlertext(), "");
  EXPECT_GT(project_.GetErgebnis()->GetMaxAuslastung(), 0);
}

TEST_F(CalcEndToEndTest, TheCurrentAnchorsCalculationKeepsTheProjectTextsAsTyped) {
  // The payload crosses calc with its texts in one byte a character: a character beyond that
  // set came back as "?", and a Save after the calculation wrote it so.
  const std::string texts[] = {"A≤B≥C∅D", "Hall 7 – € 12 „Süd“", "Ελλάδα, 北京 😀"};
  anchormodel::TCustomProjektParameter& info = *project_.GetProjektParameter();
  info.SetBauvorhabenAuftragsnummer(texts[0]);
  info.SetBauvorhabenBezeichnung(texts[1]);
  info.SetBemerkungen(texts[2]);
  project_.SetCurDuebel(tick_first(anchormodel::kTypIdDuebel));
  ASSERT_NE(project_.GetCurDuebel(), nullptr);

  ASSERT_EQ(calc_current_duebel(project_).Result, 0);
  EXPECT_GT(project_.GetErgebnis()->GetMaxAuslastung(), 0);
  const std::string file = folder_.str() + "/texts.prx";
  ASSERT_TRUE(project_.SaveProject(file));
  anchormodel::TParameters reopened;
  ASSERT_TRUE(reopened.LoadProject(file));
  for (const anchormodel::TParameters* p : {&project_, &reopened}) {
    const anchormodel::TCustomProjektParameter& stored = *p->GetProjektParameter();
    EXPECT_EQ(stored.GetBauvorhabenAuftragsnummer(), texts[0]);
    EXPECT_EQ(stored.GetBauvorhabenBezeichnung(), texts[1]);
    EXPECT_EQ(stored.GetBemerkungen(), texts[2]);
  }
}

// TR 029 has no fire rules: in fire the pre-selection rejects a TR 029 anchor, and the library
// itself refuses a set in fire with the same reason rather than check it cold; the window shows
// a set's error in place of a result.
TEST_F(CalcEndToEndTest, ATR029AnchorInFireIsRefusedNotCalculatedCold) {
  project_.GetBelastung()->SetFeuer(90);
  project_.SetCurDuebel(tick_first(anchormodel::kTypIdDuebelTR029));
  ASSERT_NE(project_.GetCurDuebel(), nullptr);

  const TCurrentDuebelResult r = calc_current_duebel(project_);
  EXPECT_EQ(r.Result, 0);
  EXPECT_FALSE(r.ShowShortResult);
  EXPECT_EQ(project_.GetErgebnis()->GetFehlernummer(), 60052);
  EXPECT_EQ(project_.GetErgebnis()->GetFehlertext(), "R90");

  EXPECT_EQ(run_batch_calculation(project_, nav_), 0);
  TUniversalList& results = *project_.GetErgebnisList();
  ASSERT_EQ(results.GetCount(), 1);
  EXPECT_EQ(payload_parameter_set(*results.Get(0)), nullptr);
  TUniversalObject* errors =
      results.Get(0)->GetChildList()->SearchObjectByTypID(kErrorNodeTypID, true);
  ASSERT_NE(errors, nullptr);
  ASSERT_NE(errors->GetChildList(), nullptr);
  ASSERT_EQ(errors->GetChildList()->GetCount(), 1);
  std::string fire_class;
  EXPECT_TRUE(errors->GetChildList()->Get(0)->GetShortPropValue_Text(60052, fire_class));
  EXPECT_EQ(fire_class, "R90");
}

TEST_F(CalcEndToEndTest, ALoadEqualToItsResistancePasses) {
  // The sample's M10 5.8 in tension alone: the cone governs with N_Rd,c = 28.30 kN * 900 / 400
  // / 1.5 = 42.45 kN, whose quotient with 42.45 kN came out a round-off above 100 %.
  ASSERT_TRUE(project_.LoadProject(BRIMLOW_SAMPLE_PROJECT));
  project_.GetBelastung()->SetN(42450);
  project_.GetBelastung()->SetVy(0);
  project_.GetBelastung()->SetVz(0);
  TUniversalList& anchors = *nav_.GetGlobalDuebelList();
  for (int32_t i = 0; i < anchors.GetCount(); ++i)
    if (anchors.Get(i)->GetName() == "SAMPLE-EU M10 5.8") project_.SetCurDuebel(anchors.Get(i));
  ASSERT_NE(project_.GetCurDuebel(), nullptr);

  ASSERT_EQ(calc_current_duebel(project_).Result, 0);
  const anchormodel::TErgebnis& result = *project_.GetErgebnis();
  EXPECT_NEAR(result.GetMaxAuslastung_Betonausbruch(), 100, 1e-9);
  EXPECT_NEAR(result.GetMaxAuslastung(), 100, 1e-9);
  EXPECT_TRUE(anchormodel::IsAdmissibleAuslastung(result.GetMaxAuslastung()));
  EXPECT_EQ(anchormodel::AuslastungRoundedUp(result.GetBetan()), 100);
}

TEST_F(CalcEndToEndTest, AnErrorOfAnEarlierCalculationDoesNotOutliveItsCause) {
  // What a calculation on other input left in the project (the torsion refusal of a single
  // anchor), as a change of layout afterwards or a saved project keeps it.
  project_.GetErgebnis()->SetFehlernummer(60014);
  project_.GetErgebnis()->SetFehlertext("Mx");
  project_.SetCurDuebel(tick_first(anchormodel::kTypIdDuebel));
  ASSERT_NE(project_.GetCurDuebel(), nullptr);

  const TCurrentDuebelResult r = calc_current_duebel(project_);
  EXPECT_EQ(r.Result, 0);
  EXPECT_TRUE(r.ShowShortResult);
  EXPECT_EQ(project_.GetErgebnis()->GetFehlernummer(), 0);
  EXPECT_EQ(project_.GetErgebnis()->GetFehlertext(), "");
  EXPECT_GT(project_.GetErgebnis()->GetMaxAuslastung(), 0);

  project_.GetErgebnis()->SetFehlernummer(60014);
  project_.GetErgebnis()->SetFehlertext("Mx");
  EXPECT_EQ(run_batch_calculation(project_, nav_), 0);
  TUniversalList& results = *project_.GetErgebnisList();
  ASSERT_EQ(results.GetCount(), 1);
  TUniversalList* set = payload_parameter_set(*results.Get(0));
  ASSERT_NE(set, nullptr);
  anchormodel::TErgebnis result(set);
  ASSERT_TRUE(result.LoadErgebnisFromUniList(set));
  EXPECT_EQ(result.GetFehlernummer(), 0);
  EXPECT_EQ(result.GetFehlertext(), "");
  EXPECT_GT(result.GetMaxAuslastung(), 0);
}

}  // namespace
}  // namespace app
