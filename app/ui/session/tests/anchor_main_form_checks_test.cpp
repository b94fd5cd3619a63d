// The main window's checks after every change, through the real window and its real drawing.

#include <QAction>

#include "anchormodel/project_container.h"
#include "app/input_rows/input_rows.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"

namespace app::test_support {
namespace {

namespace row = input_row;

class MainChecksTest : public AnchorMainFormTest {
 protected:
  TFormCustomerAnchorMain& StartNewProject() {
    TFormCustomerAnchorMain& window = OpenShown();
    Control<QAction>(window, "actNewProject")->trigger();
    return window;
  }
  anchormodel::TParameters& project() { return *window_->Parameter(); }
  InputTreeNode* Row(InputTree& Tree, int32_t RowId) {
    return window_->Session().GetTreeHandler()->GetNodeByKategorie(&Tree, RowId);
  }
  // What an edit in the input trees does after writing its value.
  void Changed() { project().SetChanged(true); }
};

TEST_F(MainChecksTest, ImplausibleInputDisablesCalculationUntilItIsMended) {
  TFormCustomerAnchorMain& w = StartNewProject();
  // A new project has neither loads nor a member thickness.
  project().GetBelastung()->SetN(0);
  Changed();
  EXPECT_FALSE(Control<QAction>(w, "actCalcProject")->isEnabled());
  EXPECT_FALSE(Control<QAction>(w, "actPrintPreview")->isEnabled());
  const InputTreeNode* thickness = Row(w.Session().GetTrees()->Geometrie, row::Dicke);
  ASSERT_NE(thickness, nullptr);
  EXPECT_FALSE(thickness->Data->Valid);
  EXPECT_EQ(thickness->Data->Message, "ungültige Bauteildicke");
  EXPECT_FALSE(Row(w.Session().GetTrees()->Belastung, row::Nd)->Data->Valid);
  for (const DuebelTreeNode* n : w.Session().GetTrees()->Duebel.Rows()) {
    EXPECT_FALSE(n->Data.IsOk);
    EXPECT_EQ(n->Data.ErrorText, "keine Lasten eingegeben") << n->Data.Name;
  }

  project().GetGeometrie()->SetDicke(200);
  project().GetBelastung()->SetN(10000);
  Changed();
  EXPECT_TRUE(Control<QAction>(w, "actCalcProject")->isEnabled());
  EXPECT_TRUE(thickness->Data->Valid);
  EXPECT_EQ(thickness->Data->Message, "");
  bool some_anchor_ok = false;
  for (const DuebelTreeNode* n : w.Session().GetTrees()->Duebel.Rows())
    some_anchor_ok |= n->Data.IsOk;
  EXPECT_TRUE(some_anchor_ok);
}

TEST_F(MainChecksTest, ShearTheLayoutCannotTakeIsZeroedAndItsRowsHidden) {
  TFormCustomerAnchorMain& w = StartNewProject();
  int raised = 0;
  w.SetOnParameterChanged([&](TFormCustomerAnchorMain*) { ++raised; });
  anchormodel::TGeometrie& g = *project().GetGeometrie();
  // Two anchors one above the other, the first in a hole slotted along y: a shear load in y
  // is taken by the second anchor alone, off the group's centre.
  g.SetTyp(3);
  g.SetLanglochvalue(1 << 0);
  w.Flow().UpdateChangedDuebelAnordnung();
  anchormodel::TBelastung& loads = *project().GetBelastung();
  loads.SetVy(5), loads.SetVz(6), loads.SetMx(7);
  Changed();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(loads.GetVy(), 0.0);
  EXPECT_EQ(loads.GetVz(), 6.0);
  EXPECT_EQ(loads.GetMx(), 7.0);
  InputTree& tree = w.Session().GetTrees()->Belastung;
  for (int32_t id : {row::Nd + 1, row::Ng + 1, row::Nq + 1}) {
    EXPECT_FALSE(tree.IsVisible(Row(tree, id))) << id;
  }
  for (int32_t id : {row::Nd, row::Nd + 2, row::Nd + 3}) {
    EXPECT_TRUE(tree.IsVisible(Row(tree, id))) << id;
  }

  // Round holes again: the shear in y is offered again.
  g.SetLanglochvalue(0);
  Changed();
  EXPECT_TRUE(tree.IsVisible(Row(tree, row::Nd + 1)));
}

// A layout that cannot take torsion zeroes it before the plausibility check and the current
// anchor's verdict, so both judge the loads that will be calculated.
TEST_F(MainChecksTest, ALayoutThatCannotTakeTorsionDropsItBeforeTheChecksAndTheVerdict) {
  TFormCustomerAnchorMain& w = StartNewProject();
  anchormodel::TGeometrie& g = *project().GetGeometrie();
  anchormodel::TBelastung& loads = *project().GetBelastung();
  g.SetDicke(200);
  g.SetTyp(4);
  w.Flow().UpdateChangedDuebelAnordnung();
  for (const double tension : {10000.0, 0.0}) {
    SCOPED_TRACE(tension);
    g.SetTyp(4);
    w.Flow().UpdateChangedDuebelAnordnung();
    loads.SetN(tension), loads.SetMx(2e6);
    Changed();
    ASSERT_TRUE(Control<QAction>(w, "actCalcProject")->isEnabled());  // torsion alone is a load

    g.SetTyp(1);
    w.Flow().UpdateChangedDuebelAnordnung();
    Changed();
    EXPECT_EQ(loads.GetMx(), 0.0);
    const std::string verdict = ShownVerdictText(w);
    EXPECT_EQ(Control<QAction>(w, "actCalcProject")->isEnabled(), tension != 0);
    if (tension == 0) {
      for (const DuebelTreeNode* n : w.Session().GetTrees()->Duebel.Rows()) {
        EXPECT_FALSE(n->Data.IsOk) << n->Data.Name;
        EXPECT_EQ(n->Data.ErrorText, "keine Lasten eingegeben") << n->Data.Name;
      }
    }
    // Checking the unchanged project again gives the same verdict.
    Changed();
    EXPECT_EQ(ShownVerdictText(w), verdict);
    EXPECT_EQ(Control<QAction>(w, "actCalcProject")->isEnabled(), tension != 0);
  }
}

}  // namespace
}  // namespace app::test_support
