#pragma once
// Shared by the input trees' tests with and without a display: the sample installation with the
// German texts, a default project, the tree handler with the German number format, both input
// trees built, and records of the events the handler raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/input_rows/input_rows.h"
#include "app/trees/input_tree.h"
#include "app/trees/tests/duebel_tree_fixture.h"
#include "platform/format_settings.h"

namespace app::test_support {

struct NodeSelected {
  int32_t RowId;
  bool IsGeometrie;
  bool IsBelastung;
  friend bool operator==(const NodeSelected&, const NodeSelected&) = default;
};

class InputTreeFixture : public DuebelTreeFixture {
 protected:
  InputTreeFixture() {
    handler_->SetFormatSettings(platform::TFormatSettings::German());
    handler_->SetOnInputNodeSelected([this](int32_t Id, bool G, bool B) {
      selected_.push_back({Id, G, B});
    });
    handler_->SetOnGetAnschlussProfil([this](const void*) { ++profile_dialogs_; });
    handler_->SetOnGetDuebelAnordnung(
        [this](bool Langloch) { layout_dialogs_.push_back(Langloch); });
    project_->SetOnDataChanged([this](anchormodel::TParameters*) { ++data_changed_; });
  }

  void build() {
    handler_->BuildInputTreeGeometrie(&geometrie_);
    handler_->BuildInputTreeBelastung(&belastung_);
  }
  // The tree that holds the row.
  InputTree& tree_of(int32_t RowId) {
    return handler_->GetNodeByKategorie(&geometrie_, RowId) != nullptr ? geometrie_ : belastung_;
  }
  InputTreeNode* row(int32_t RowId) {
    InputTreeNode* n = handler_->GetNodeByKategorie(&tree_of(RowId), RowId);
    EXPECT_NE(n, nullptr) << "no row " << RowId;
    return n;
  }
  std::string text(int32_t RowId, int32_t Column) {
    return handler_->vstInputGetText(&tree_of(RowId), row(RowId), Column);
  }
  bool shown(int32_t RowId) { return tree_of(RowId).IsFullyVisible(row(RowId)); }
  bool ticked(int32_t RowId) { return row(RowId)->CheckState == csCheckedNormal; }
  void click(int32_t RowId) { tree_of(RowId).ClickCheck(row(RowId)); }
  // A reinit of both trees, as the main window does after a change.
  void reinit() {
    handler_->ReinitTree(&geometrie_);
    handler_->ReinitTree(&belastung_);
  }

  anchormodel::TGeometrie& geometrie() { return *project_->GetGeometrie(); }
  anchormodel::TMaterial& material() { return *project_->GetMaterial(); }
  anchormodel::TBelastung& belastung() { return *project_->GetBelastung(); }

  InputTree geometrie_;
  InputTree belastung_;
  std::vector<NodeSelected> selected_;
  int profile_dialogs_ = 0;
  std::vector<bool> layout_dialogs_;
  int data_changed_ = 0;
};

}  // namespace app::test_support
