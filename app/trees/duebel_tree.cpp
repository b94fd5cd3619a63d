/*
 * Holds the anchor rows in three containers that must agree: FNodes owns the nodes, FOwned tells
 * whether a pointer belongs to this tree, and FDisplayOrder keeps the order shown. Sorting
 * rearranges FDisplayOrder alone, so node pointers stay valid until Clear or destruction. The row
 * setters act only on owned rows, which also turns away nullptr, and report through FChanges.
 */
#include "app/trees/duebel_tree.h"

#include <algorithm>

namespace app {

DuebelTree::~DuebelTree() {
  // The members still exist while this body runs, so the rows are intact when observers hear of
  // the end.
  FChanges.Notify([](DuebelTreeObserver& o) { o.tree_destroyed(); });
}

void DuebelTree::Clear() {
  if (FNodes.empty()) return;
  FChanges.RowsAboutToBeReplaced();
  // The focus and the display order point into nodes that FNodes owns, so they are emptied before
  // the nodes go.
  FFocusedNode = nullptr;
  FDisplayOrder.clear();
  FOwned.clear();
  FNodes.clear();
  FChanges.Flush();
}

DuebelTreeNode* DuebelTree::AddChild(TDuebelNodeData Data, TCheckState CheckState) {
  FChanges.RowsAboutToBeReplaced();
  auto node = std::make_unique<DuebelTreeNode>();
  node->Data = std::move(Data);
  node->CheckState = CheckState;
  // Both raw pointers are taken before the move below empties node; growth of FNodes moves the
  // unique_ptrs, not the nodes.
  FDisplayOrder.push_back(node.get());
  FOwned.insert(node.get());
  FNodes.push_back(std::move(node));
  FChanges.Flush();
  return FDisplayOrder.back();
}

int32_t DuebelTree::DisplayIndexOf(const DuebelTreeNode* Node) const {
  if (Node == nullptr) return -1;
  // Hidden rows count too: with A, a hidden B and C, the index of C is 2.
  const auto it = std::find(FDisplayOrder.begin(), FDisplayOrder.end(), Node);
  return it == FDisplayOrder.end() ? -1 : static_cast<int32_t>(it - FDisplayOrder.begin());
}

TCheckState DuebelTree::GetCheckState(const DuebelTreeNode* Node) const {
  return Node != nullptr ? Node->CheckState : csUncheckedNormal;
}

void DuebelTree::SetCheckState(DuebelTreeNode* Node, TCheckState Value) {
  if (!owns(Node) || Node->CheckState == Value) return;
  Node->CheckState = Value;
  FChanges.MarkRowsChanged();
}

bool DuebelTree::IsVisible(const DuebelTreeNode* Node) const {
  return Node != nullptr && Node->Visible;
}

void DuebelTree::SetVisible(DuebelTreeNode* Node, bool Value) {
  if (!owns(Node) || Node->Visible == Value) return;
  Node->Visible = Value;
  FChanges.MarkLayoutChanged();
}

void DuebelTree::SetApplicability(DuebelTreeNode* Node, bool IsOk, const std::string& ErrorText) {
  // Every value change checks every anchor again; a verdict that stays is no reason to repaint
  // the whole list.
  if (!owns(Node) || (Node->Data.IsOk == IsOk && Node->Data.ErrorText == ErrorText)) return;
  Node->Data.IsOk = IsOk;
  Node->Data.ErrorText = ErrorText;
  FChanges.MarkRowsChanged();
}

void DuebelTree::SetFocusedNode(DuebelTreeNode* Node) {
  // nullptr passes and clears the focus, while a foreign row leaves the focus as it was.
  if (Node != nullptr && !owns(Node)) return;
  if (FFocusedNode == Node) return;
  FFocusedNode = Node;
  FChanges.Notify([](DuebelTreeObserver& o) { o.focus_changed(); });
}

void DuebelTree::SetSelected(DuebelTreeNode* Node, bool Value) {
  if (!owns(Node)) return;
  if (Value) {
    // Unselecting touches the given row alone, so this sweep is needed just for selecting.
    for (DuebelTreeNode* other : FDisplayOrder) other->Selected = false;
  }
  Node->Selected = Value;
  FChanges.MarkRowsChanged();
}

void DuebelTree::ScrollIntoView(const DuebelTreeNode* Node) {
  if (!owns(Node)) return;
  FChanges.Notify([Node](DuebelTreeObserver& o) { o.scroll_into_view(Node); });
}

void DuebelTree::SortTree(TSortDirection Direction, const CompareNodes& Compare) {
  if (!Compare) return;
  // While the rows are being replaced the observers read nothing until the end.
  const bool tell = !FChanges.Replacing();
  if (tell) FChanges.Notify([](DuebelTreeObserver& o) { o.order_about_to_change(); });
  std::stable_sort(FDisplayOrder.begin(), FDisplayOrder.end(),
                   [&](const DuebelTreeNode* a, const DuebelTreeNode* b) {
                     // Descending swaps the arguments instead of negating the result, so equal
                     // rows compare false both ways and stay in order: ranks 2, 5a, 5b become 5a,
                     // 5b, 2.
                     return Direction == sdAscending ? Compare(*a, *b) < 0 : Compare(*b, *a) < 0;
                   });
  if (tell) FChanges.Notify([](DuebelTreeObserver& o) { o.order_changed(); });
}

void DuebelTree::ReinitNodes() {
  // Node data stays untouched; the rows are merely marked as changed.
  FChanges.MarkRowsChanged();
}

}  // namespace app
