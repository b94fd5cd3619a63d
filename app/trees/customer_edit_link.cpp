#include "app/trees/customer_edit_link.h"

#include <array>
#include <cmath>

#include "anchormodel/project_container.h"
#include "app/edit_checks/edit_exit_procedures.h"
#include "app/input_rows/input_rows.h"
#include "app/trees/customer_tree_handler.h"
#include "language/text_ids.h"
#include "platform/number_text.h"
#include "program_base/language_manager.h"

namespace app {
namespace {

namespace row = input_row;

constexpr int32_t kValueColumn = 1;
constexpr int32_t kCaptionColumn = 0;

// The concrete classes the choice offers, as language texts, weakest first.
constexpr std::array<int32_t, 7> kConcreteClassTexts = {
    text_id::kConcreteC20_25, text_id::kConcreteC25_30, text_id::kConcreteC30_37,
    text_id::kConcreteC35_45, text_id::kConcreteC40_50, text_id::kConcreteC45_55,
    text_id::kConcreteC50_60};

std::string language_text(int32_t Id) {
  program_base::TGetResources* manager = program_base::LanguageManager();
  return manager != nullptr ? manager->GetGetRes()(Id) : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TBaseEditLink

bool TBaseEditLink::prepareEdit(InputTree* /*Tree*/, InputTreeNode* /*Node*/, int32_t /*Column*/) {
  return false;
}

bool TBaseEditLink::beginEdit(bool PointerInFocusedCell) {
  if (FState != EditState::Prepared || !FEdit) return false;
  FState = EditState::Begun;
  FEdit->Visible = true;
  FEdit->DroppedDown = FEdit->Kind == TCellEditorKind::Choice && PointerInFocusedCell;
  return true;
}

bool TBaseEditLink::cancelEdit() {
  finish(EditState::Cancelled);
  return true;
}

bool TBaseEditLink::finish(EditState Final) {
  if (!IsEditing()) return false;
  FState = Final;
  if (FEdit) {
    FEdit->Visible = false;
    FEdit->DroppedDown = false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// TCustomerEditLink: the editor of a row.

TCustomerEditLink::TCustomerEditLink(TCustomerTreeHandler& treeHandler)
    : FTreeHandler(&treeHandler), FParams(treeHandler.GetParams()) {}

TCustomerEditLink::~TCustomerEditLink() {
  FTreeHandler = nullptr;
  FParams = nullptr;
}

bool TCustomerEditLink::prepareEdit(InputTree* Tree, InputTreeNode* Node, int32_t Column) {
  FTree = Tree;
  FNode = Node;
  FColumn = Column;
  FEdit.reset();
  FRowId.reset();
  FStartValue.reset();
  if (Node != nullptr && Node->Data) FRowId = Node->Data->RowId;

  TCellEditor edit;
  edit.Tag = FRowId.value_or(0);
  const TInputRowKind kind = FRowId ? Node->Data->Kind : TInputRowKind{};
  if (kind.Contains(irkInteger) || kind.Contains(irkDecimal)) {
    edit.Kind = TCellEditorKind::Number;
    edit.Format = InputCellFormat(edit.Tag, kind.Contains(irkInteger));
    // The edit starts with the value the cell shows, held within the edit's limits. A stored
    // value beyond them (a file can hold any) is not the edit's start: confirming the held value
    // writes it.
    const NumberEditRules rules(edit.Format, FTreeHandler->GetFormatSettings());
    double shown = 0;
    if (platform::TryStrToFloat(FTreeHandler->vstInputGetText(Tree, Node, Column), shown,
                                rules.Settings()) &&
        std::isfinite(shown)) {
      const double held = rules.Limit(shown);
      if (held == shown) FStartValue = held;
      edit.Text = rules.TextOf(held);
    }
  } else if (kind.Contains(irkChoice)) {
    edit.Kind = TCellEditorKind::Choice;
    if (edit.Tag == row::Baustoffguete) {
      const std::string present = FParams->GetMaterial()->GetBaustoffguete();
      edit.ItemIndex = 0;
      for (int32_t id : kConcreteClassTexts) {
        edit.Items.push_back(language_text(id));
        if (edit.Items.back() == present)
          edit.ItemIndex = static_cast<int32_t>(edit.Items.size()) - 1;
      }
    }
  }
  FEdit = std::move(edit);
  FState = EditState::Prepared;
  return true;
}

bool TCustomerEditLink::SetEditText(const std::string& Text) {
  const std::optional<NumberEditRules> rules = GetNumberRules();
  if (!IsEditing() || !rules || rules->Check(Text) == NumberTextCheck::Refused) return false;
  FEdit->Text = rules->WithOwnSeparator(Text);
  return true;
}

void TCustomerEditLink::SetDroppedDown(bool Value) {
  if (FEdit && FEdit->Kind == TCellEditorKind::Choice) FEdit->DroppedDown = Value;
}

std::optional<NumberEditRules> TCustomerEditLink::GetNumberRules() const {
  if (!FEdit || FEdit->Kind != TCellEditorKind::Number || FTreeHandler == nullptr)
    return std::nullopt;
  return NumberEditRules(FEdit->Format, FTreeHandler->GetFormatSettings());
}

bool TCustomerEditLink::endEdit() {
  if (!IsEditing()) return true;
  // Left first: a write may make the tree end this edit once more.
  FState = EditState::Ended;
  FChanged = false;
  if (FRowId && FEdit && FEdit->Kind == TCellEditorKind::Number) {
    const NumberEditRules rules = *GetNumberRules();
    const double value = rules.ValueOf(FEdit->Text);
    FEdit->Text = rules.TextOf(value);
    // A value confirmed as the cell showed it is not written: the cell may show a rounded
    // value (a load in kN, the plate thickness rounded up), and walking through the cells must
    // not round the project's values.
    if (!FStartValue || value != *FStartValue) take_number(*FRowId, value, FEdit->Text);
    if (FChanged) record_change(*FRowId);
    // An edge distance out of range takes the edge away: its tick (and that of all edges)
    // follows at once.
    if (FChanged && row::IsEdgeRow(*FRowId) && FTree != nullptr) FTreeHandler->ReinitTree(FTree);
  }
  if (FEdit) {
    FEdit->Visible = false;
    FEdit->DroppedDown = false;
  }
  return true;
}

void TCustomerEditLink::take_number(int32_t RowId, double Value, const std::string& Text) {
  FChanged = StoreTypedNumber(*FParams, FTreeHandler->GetFormatSettings(), RowId, Value, Text);
}

void TCustomerEditLink::compare(const std::string& Present, const std::string& New) {
  if (Present != New) FChanged = true;
}

void TCustomerEditLink::record_change(int32_t RowId) {
  FParams->SetLastChangedItem(RowId);
  MarkChanged();
}

void TCustomerEditLink::ComboChange(int32_t ItemIndex) {
  if (!IsEditing() || !FEdit || FEdit->Kind != TCellEditorKind::Choice) return;
  if (ItemIndex < 0 || ItemIndex >= static_cast<int32_t>(FEdit->Items.size())) return;
  FEdit->ItemIndex = ItemIndex;
  FChanged = false;
  if (FEdit->Tag == row::Baustoffguete) {
    anchormodel::TMaterial& M = *FParams->GetMaterial();
    const std::string& chosen = FEdit->Items[static_cast<size_t>(ItemIndex)];
    compare(M.GetBaustoffguete(), chosen);
    M.SetBaustoffguete(chosen);
  }
  if (FChanged) record_change(FEdit->Tag);
  // The choice is made: the list closes and the edit ends, as when the hidden list loses the
  // keyboard focus.
  finish(EditState::Ended);
  if (FTree != nullptr && FTree->GetEditNode() == FNode) FTree->EndEditNode();
}

bool TCustomerEditLink::EditKeyDown(TEditKey Key, bool Modifiers) {
  if (!IsEditing() || Modifiers) return false;
  // An open list takes its keys itself.
  if (FEdit && FEdit->Kind == TCellEditorKind::Choice && FEdit->DroppedDown) return false;
  InputTree* edited = FTree;
  if (Key == TEditKey::Escape) {
    cancelEdit();
    if (edited != nullptr && edited->GetEditNode() == FNode) edited->EndEditNode();
    return true;
  }
  if (Key != TEditKey::Return && Key != TEditKey::Up && Key != TEditKey::Down) return false;

  InputTree* tree = edited;
  InputTreeNode* target = nullptr;
  if (Key == TEditKey::Up) {
    target = PrevEditableNode(FNode, tree);
    if (target == nullptr) {
      tree = PrevTree(tree);
      target = LastEditableNode(tree);
    }
  } else {
    target = NextEditableNode(FNode, tree);
    if (target == nullptr) {
      tree = NextTree(tree);
      target = FirstEditableNode(tree);
    }
  }
  if (target == nullptr) return true;
  // The value is written before the focus moves on.
  endEdit();
  if (edited != nullptr && edited->GetEditNode() == FNode) edited->EndEditNode();
  // The write may have rebuilt the rows.
  if (tree == nullptr || !tree->Owns(target) || !target->Data) return true;
  FocusEditNode(tree, target, target->Data->EditableValue ? kValueColumn : kCaptionColumn);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Moving through the rows of both input trees.

InputTree* TCustomerEditLink::NextTree(InputTree* Tree) {
  return FTreeHandler->GetNextTree(Tree);
}

InputTree* TCustomerEditLink::PrevTree(InputTree* Tree) {
  return FTreeHandler->GetPrevTree(Tree);
}

void TCustomerEditLink::FocusEditNode(InputTree* Tree, InputTreeNode* Node, int32_t Column) {
  FTreeHandler->FocusNode(Tree, Node, Column);
}

InputTreeNode* TCustomerEditLink::PrevEditableNode(InputTreeNode* Node, InputTree* Tree) {
  if (Node == nullptr) return nullptr;
  return FTreeHandler->GetPrevEditableNode(Tree, Node);
}

InputTreeNode* TCustomerEditLink::NextEditableNode(InputTreeNode* Node, InputTree* Tree) {
  if (Node == nullptr) return nullptr;
  return FTreeHandler->GetNextEditableNode(Tree, Node);
}

InputTreeNode* TCustomerEditLink::FirstEditableNode(InputTree* Tree) {
  return FTreeHandler->GetNextEditableNode(Tree, nullptr);
}

InputTreeNode* TCustomerEditLink::LastEditableNode(InputTree* Tree) {
  return FTreeHandler->GetPrevEditableNode(Tree, nullptr);
}

void TCustomerEditLink::MarkChanged() {
  FParams->SetChanged(true);
}

}  // namespace app
