#pragma once
// Shared by the result trees' tests with and without a display: the anchor tree's fixture (the
// sample installation, German texts, a default project, the pre-selection and the handler)
// with a layout under load, anchors ticked by name, the real batch calculation over them and
// the two result trees.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anchormodel/anchor_layout.h"
#include "anchormodel/datenformat.h"
#include "app/calc/calc_payload.h"
#include "app/trees/result_tree_nodes.h"
#include "app/trees/tests/duebel_tree_fixture.h"
#include "program_base/language_manager.h"

namespace app::test_support {

class ResultTreeFixture : public DuebelTreeFixture {
 protected:
  ResultTreeFixture() {
    objectlist::UniList_ShowLoadSaveErrors = false;  // as the main window sets it
    project_->GetGeometrie()->SetDicke(200);
    project_->GetBelastung()->SetN(10000);  // 10 kN tension
    place_anchors();
    handler_->SetvstResultOverview(&overview_);
  }

  // The anchors of the layout, as the main window places them after every change.
  void place_anchors() {
    anchormodel::ErzeugeDuebelpositionen(*project_->GetGeometrie(), *project_->GetDuebelList());
  }

  // Ticks exactly these anchors of the global list for the batch calculation.
  void tick(const std::vector<const char*>& Names) {
    for (int32_t i = 0; i < anchors().GetCount(); ++i) {
      anchors().Get(i)->SetShortPropValue_Boolean(false, kPropCalculate);
    }
    for (const char* name : Names) {
      objectlist::TUniversalObject* duebel = anchor(name);
      ASSERT_NE(duebel, nullptr) << name;
      duebel->SetShortPropValue_Boolean(true, kPropCalculate);
    }
  }

  // The batch calculation over the ticked anchors with the real libraries, then the overview.
  void calculate_and_build() {
    ASSERT_EQ(run_batch_calculation(*project_, *nav_), 0);
    handler_->BuildResultOverviewTree(&overview_);
  }

  // The result view over the parameter set of a result item.
  static std::unique_ptr<anchormodel::TErgebnis> result_of(objectlist::TUniversalObject& Item) {
    objectlist::TUniversalList* set = payload_parameter_set(Item);
    auto ergebnis = std::make_unique<anchormodel::TErgebnis>(set);
    EXPECT_TRUE(ergebnis->LoadErgebnisFromUniList(set));
    return ergebnis;
  }
  std::unique_ptr<anchormodel::TErgebnis> item_result(int32_t Index) {
    return result_of(*project_->GetErgebnisList()->Get(Index));
  }

  static std::string text(int32_t Id) { return program_base::LanguageManager()->GetGetRes()(Id); }

  // The overview's top-level row of the anchor (by the product name and second name part
  // that its columns 0 and 1 show).
  ResultOverviewNode* overview_row(const std::string& Name, const std::string& Name2) {
    for (const auto& row : overview_.ChildrenOf(nullptr)) {
      if (cell(row.get(), 0) == Name && cell(row.get(), 1) == Name2) return row.get();
    }
    return nullptr;
  }
  std::string cell(const ResultOverviewNode* Row, int32_t Column) {
    return handler_->vstResultOverviewGetText(&overview_, Row, Column);
  }
  // Column 0 and 1 of the top-level rows, top to bottom.
  std::vector<std::string> overview_order() {
    std::vector<std::string> names;
    for (const auto& row : overview_.ChildrenOf(nullptr)) {
      names.push_back(cell(row.get(), 0) + " " + cell(row.get(), 1));
    }
    return names;
  }

  ResultOverviewTree overview_;
  ShortResultTree short_result_;
};

}  // namespace app::test_support
