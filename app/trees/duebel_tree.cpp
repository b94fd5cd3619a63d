#include "app/trees/duebel_tree.h"

#include <algorithm>

namespace app {

namespace {

constexpr uint8_t kRowsChanged = 1u << 0;
constexpr uint8_t kVisibilityChanged = 1u << 1;

}  // namespace

DuebelTree::~DuebelTree() {
  notify([](DuebelTreeObserver& o) { o.tree_destroyed(); });
}

template <typename Call>
void DuebelTree::notify(Call&& call) {
  // A copy: an observer may leave while it is told.
  const std::vector<DuebelTreeObserver*> observers = FObservers;
  for (DuebelTreeObserver* observer : observers) call(*observer);
}

void DuebelTree::Clear() {
  if (FNodes.empty()) return;
  rows_about_to_be_replaced();
  FFocusedNode = nullptr;
  FDisplayOrder.clear();
  FNodes.clear();
  flush();
}

DuebelTreeNode* DuebelTree::AddChild(TDuebelNodeData Data, TCheckState CheckState) {
  rows_about_to_be_replaced();
  auto node = std::make_unique<DuebelTreeNode>();
  node->Data = std::move(Data);
  node->CheckState = CheckState;
  FDisplayOrder.push_back(node.get());
  FNodes.push_back(std::move(node));
  flush();
  return FDisplayOrder.back();
}

int32_t DuebelTree::DisplayIndexOf(const DuebelTreeNode* Node) const {
  if (Node == nullptr) return -1;
  const auto it = std::find(FDisplayOrder.begin(), FDisplayOrder.end(), Node);
  return it == FDisplayOrder.end() ? -1 : static_cast<int32_t>(it - FDisplayOrder.begin());
}

TCheckState DuebelTree::GetCheckState(const DuebelTreeNode* Node) const {
  return Node != nullptr ? Node->CheckState : csUncheckedNormal;
}

void DuebelTree::SetCheckState(DuebelTreeNode* Node, TCheckState Value) {
  if (!owns(Node) || Node->CheckState == Value) return;
  Node->CheckState = Value;
  mark(kRowsChanged);
}

bool DuebelTree::IsVisible(const DuebelTreeNode* Node) const {
  return Node != nullptr && Node->Visible;
}

void DuebelTree::SetVisible(DuebelTreeNode* Node, bool Value) {
  if (!owns(Node) || Node->Visible == Value) return;
  Node->Visible = Value;
  mark(kVisibilityChanged);
}

void DuebelTree::SetApplicability(DuebelTreeNode* Node, bool IsOk, const std::string& ErrorText) {
  if (!owns(Node)) return;
  Node->Data.IsOk = IsOk;
  Node->Data.ErrorText = ErrorText;
  mark(kRowsChanged);
}

void DuebelTree::SetFocusedNode(DuebelTreeNode* Node) {
  if (Node != nullptr && !owns(Node)) return;
  if (FFocusedNode == Node) return;
  FFocusedNode = Node;
  notify([](DuebelTreeObserver& o) { o.focus_changed(); });
}

void DuebelTree::SetSelected(DuebelTreeNode* Node, bool Value) {
  if (!owns(Node)) return;
  if (Value) {
    for (DuebelTreeNode* other : FDisplayOrder) other->Selected = false;
  }
  Node->Selected = Value;
  mark(kRowsChanged);
}

void DuebelTree::ScrollIntoView(const DuebelTreeNode* Node) {
  if (!owns(Node)) return;
  notify([Node](DuebelTreeObserver& o) { o.scroll_into_view(Node); });
}

void DuebelTree::SortTree(TSortDirection Direction, const CompareNodes& Compare) {
  if (!Compare) return;
  // While the rows are being replaced the observers read nothing until the end.
  const bool tell = !FReplacing;
  if (tell) notify([](DuebelTreeObserver& o) { o.order_about_to_change(); });
  std::stable_sort(FDisplayOrder.begin(), FDisplayOrder.end(),
                   [&](const DuebelTreeNode* a, const DuebelTreeNode* b) {
                     return Direction == sdAscending ? Compare(*a, *b) < 0 : Compare(*b, *a) < 0;
                   });
  if (tell) notify([](DuebelTreeObserver& o) { o.order_changed(); });
}

void DuebelTree::EndUpdate() {
  if (FUpdateCount > 0) --FUpdateCount;
  flush();
}

void DuebelTree::ReinitNodes() {
  mark(kRowsChanged);
}

void DuebelTree::AddObserver(DuebelTreeObserver* Observer) {
  if (Observer != nullptr &&
      std::find(FObservers.begin(), FObservers.end(), Observer) == FObservers.end()) {
    FObservers.push_back(Observer);
  }
}

void DuebelTree::RemoveObserver(DuebelTreeObserver* Observer) {
  std::erase(FObservers, Observer);
}

void DuebelTree::rows_about_to_be_replaced() {
  if (FReplacing) return;
  FReplacing = true;
  notify([](DuebelTreeObserver& o) { o.rows_about_to_be_replaced(); });
}

void DuebelTree::mark(uint8_t Change) {
  FPending |= Change;
  flush();
}

void DuebelTree::flush() {
  if (FUpdateCount > 0) return;
  const bool replaced = FReplacing;
  const uint8_t pending = FPending;
  FReplacing = false;
  FPending = 0;
  // Replaced rows are read anew as a whole, with their states.
  if (replaced) {
    notify([](DuebelTreeObserver& o) { o.rows_replaced(); });
    return;
  }
  if (pending & kVisibilityChanged) notify([](DuebelTreeObserver& o) { o.visibility_changed(); });
  if (pending & kRowsChanged) notify([](DuebelTreeObserver& o) { o.rows_changed(); });
}

}  // namespace app
