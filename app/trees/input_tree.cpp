/*
 * Holds the rows of an input tree twice: FRoots owns them as a hierarchy, and FTreeOrder lists raw
 * pointers to them in tree order. Ownership checks and whole-tree walks use the flat list, so a
 * change to the hierarchy has to rebuild or clear it in the same step. Setters ignore rows the
 * tree does not own and values that are already set; otherwise they store the value and record the
 * change in FChanges, which tells the observers. Check clicks, focus moves and cell edits also
 * pass through the handler's events, and those for focus and editing can refuse the request.
 */
#include "app/trees/input_tree.h"

#include <algorithm>

namespace app {

namespace {

// Pre-order walk: roots A and D, with B and C under A, give A, B, C, D.
void append_in_tree_order(InputTreeNode& Node, std::vector<InputTreeNode*>& Order) {
  Order.push_back(&Node);
  for (const auto& child : Node.Children) append_in_tree_order(*child, Order);
}

}  // namespace

InputTree::~InputTree() {
  // Runs before the members are destroyed, so the rows still exist while the observers are told.
  FChanges.Notify([](InputTreeObserver& o) { o.tree_destroyed(); });
}

void InputTree::Clear() {
  if (FRoots.empty()) return;
  // The edit ends while its row still exists; after FRoots.clear() FEditNode would dangle.
  EndEditNode();
  FChanges.RowsAboutToBeReplaced();
  // The focused row and the tree order are plain pointers into FRoots and must go before the rows
  // do. The focused column stays as it is.
  FFocusedNode = nullptr;
  FTreeOrder.clear();
  FRoots.clear();
  FChanges.Flush();
}

InputTreeNode* InputTree::AddChild(InputTreeNode* Parent, std::optional<TInputNodeData> Data) {
  if (Parent != nullptr && !Owns(Parent)) return nullptr;
  FChanges.RowsAboutToBeReplaced();
  auto node = std::make_unique<InputTreeNode>();
  node->Data = std::move(Data);
  node->Parent = Parent;
  // Taken before the move empties node. The row lives on the heap, so its address holds when the
  // vector of siblings grows.
  InputTreeNode* added = node.get();
  (Parent != nullptr ? Parent->Children : FRoots).push_back(std::move(node));
  // Rebuilt rather than appended to, since a row added under an earlier parent belongs in the
  // middle of the order.
  FTreeOrder.clear();
  for (const auto& root : FRoots) append_in_tree_order(*root, FTreeOrder);
  FChanges.Flush();
  return added;
}

std::vector<InputTreeNode*> InputTree::TopLevelRows() const {
  std::vector<InputTreeNode*> rows;
  rows.reserve(FRoots.size());
  for (const auto& root : FRoots) rows.push_back(root.get());
  return rows;
}

bool InputTree::Owns(const InputTreeNode* Node) const {
  // Compares addresses only and does not read the row, so a row of another tree is simply not
  // found.
  return Node != nullptr &&
         std::find(FTreeOrder.begin(), FTreeOrder.end(), Node) != FTreeOrder.end();
}

int32_t InputTree::GetNodeLevel(const InputTreeNode* Node) const {
  if (!Owns(Node)) return -1;
  int32_t level = 0;
  // Counts the rows above: a child of a top-level row has one parent and gets 1.
  for (const InputTreeNode* p = Node->Parent; p != nullptr; p = p->Parent) ++level;
  return level;
}

TCheckType InputTree::GetCheckType(const InputTreeNode* Node) const {
  return Node != nullptr ? Node->CheckType : ctNone;
}

void InputTree::SetCheckType(InputTreeNode* Node, TCheckType Value) {
  if (!Owns(Node) || Node->CheckType == Value) return;
  Node->CheckType = Value;
  FChanges.MarkRowsChanged();
}

TCheckState InputTree::GetCheckState(const InputTreeNode* Node) const {
  return Node != nullptr ? Node->CheckState : csUncheckedNormal;
}

void InputTree::SetCheckState(InputTreeNode* Node, TCheckState Value) {
  if (!Owns(Node) || Node->CheckState == Value) return;
  Node->CheckState = Value;
  FChanges.MarkRowsChanged();
}

bool InputTree::IsVisible(const InputTreeNode* Node) const {
  return Node != nullptr && Node->Visible;
}

void InputTree::SetVisible(InputTreeNode* Node, bool Value) {
  if (!Owns(Node) || Node->Visible == Value) return;
  Node->Visible = Value;
  FChanges.MarkLayoutChanged();
}

void InputTree::SetValidity(InputTreeNode* Node, bool Valid, const std::string& Message) {
  if (!Owns(Node) || !Node->Data) return;
  if (Node->Data->Valid == Valid && Node->Data->Message == Message) return;
  Node->Data->Valid = Valid;
  Node->Data->Message = Message;
  FChanges.MarkRowsChanged();
}

bool InputTree::IsFullyVisible(const InputTreeNode* Node) const {
  if (Node == nullptr || !Node->Visible) return false;
  // The row's own Expanded flag is not asked, because it governs only the rows beneath it.
  for (const InputTreeNode* p = Node->Parent; p != nullptr; p = p->Parent) {
    if (!p->Visible || !p->Expanded) return false;
  }
  return true;
}

void InputTree::SetNodeHeight(InputTreeNode* Node, int32_t Value) {
  if (!Owns(Node) || Node->NodeHeight == Value) return;
  Node->NodeHeight = Value;
  FChanges.MarkRowsChanged();
}

void InputTree::FullExpand() {
  for (InputTreeNode* node : FTreeOrder) node->Expanded = true;
  FChanges.MarkLayoutChanged();
}

void InputTree::ReinitNode(InputTreeNode* Node, bool Recursive) {
  if (!Owns(Node)) return;
  // The recursion opens further brackets inside this one; observers hear once, when the outermost
  // closes.
  InputTreeUpdate update(*this);
  // A row is initialised before its children, so their handler calls can rely on the parent's new
  // state.
  if (FOnInitNode) FOnInitNode(this, Node);
  if (Recursive) {
    for (const auto& child : Node->Children) ReinitNode(child.get(), true);
  }
  FChanges.MarkRowsChanged();
}

void InputTree::ReinitNodes() {
  InputTreeUpdate update(*this);
  // A copy: an init handler may not add rows, but it must not invalidate the walk either.
  const std::vector<InputTreeNode*> rows = FTreeOrder;
  for (InputTreeNode* node : rows) {
    if (FOnInitNode) FOnInitNode(this, node);
  }
  FChanges.MarkRowsChanged();
}

void InputTree::ClickCheck(InputTreeNode* Node) {
  if (!Owns(Node) || !IsFullyVisible(Node)) return;
  switch (Node->CheckType) {
    case ctNone:
      return;
    case ctCheckBox:
      // Any state other than csCheckedNormal becomes csCheckedNormal.
      SetCheckState(Node,
                    Node->CheckState == csCheckedNormal ? csUncheckedNormal : csCheckedNormal);
      break;
    case ctRadioButton: {
      if (Node->CheckState == csCheckedNormal) return;
      InputTreeUpdate update(*this);
      // A radio group is the radio buttons under one parent, or those among the top-level rows.
      // With the second of three ticked, a click on the third unticks the second and ticks the
      // third.
      const auto& siblings = Node->Parent != nullptr ? Node->Parent->Children : FRoots;
      for (const auto& sibling : siblings) {
        if (sibling.get() != Node && sibling->CheckType == ctRadioButton) {
          SetCheckState(sibling.get(), csUncheckedNormal);
        }
      }
      SetCheckState(Node, csCheckedNormal);
      break;
    }
    case ctButton:
      break;
  }
  // Raised after the state has changed, so the handler reads the new one.
  if (FOnChecked) FOnChecked(this, Node);
}

void InputTree::change_focus(InputTreeNode* Node, int32_t Column) {
  if (Node != nullptr && !Owns(Node)) return;
  if (Node == FFocusedNode && Column == FFocusedColumn) return;
  // Asked before anything changes, so a refusal leaves focus and edit untouched. Without a handler
  // the move is allowed.
  if (FOnFocusChanging && !FOnFocusChanging(this, FFocusedNode, Node, FFocusedColumn, Column)) {
    return;
  }
  EndEditNode();
  FFocusedNode = Node;
  FFocusedColumn = Column;
  FChanges.Notify([](InputTreeObserver& o) { o.focus_changed(); });
  // Passes the fields, not the parameters: should an observer have moved the focus again, the
  // handler gets the current place.
  if (FOnFocusChanged) FOnFocusChanged(this, FFocusedNode, FFocusedColumn);
}

void InputTree::SetFocusedNode(InputTreeNode* Node) {
  change_focus(Node, FFocusedColumn);
}

void InputTree::SetFocusedColumn(int32_t Column) {
  change_focus(FFocusedNode, Column);
}

void InputTree::SetFocus(InputTreeNode* Node, int32_t Column) {
  change_focus(Node, Column);
}

void InputTree::SetInputFocus() {
  FChanges.Notify([](InputTreeObserver& o) { o.input_focus_wanted(); });
}

bool InputTree::EditNode(InputTreeNode* Node, int32_t Column) {
  if (!Owns(Node) || !IsFullyVisible(Node)) return false;
  // Without a handler no cell can be edited, unlike the focus, which then moves freely.
  if (!FOnEditing || !FOnEditing(this, Node, Column)) return false;
  EndEditNode();
  FEditNode = Node;
  FEditColumn = Column;
  FChanges.Notify([](InputTreeObserver& o) { o.edit_started(); });
  return true;
}

void InputTree::EndEditNode() {
  if (FEditNode == nullptr) return;
  // Cleared before the observers are told, so IsEditing() is already false for them and a nested
  // call returns at once.
  FEditNode = nullptr;
  FEditColumn = kNoColumn;
  FChanges.Notify([](InputTreeObserver& o) { o.edit_ended(); });
}

void InputTree::SetCursor(TInputCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  FChanges.Notify([](InputTreeObserver& o) { o.cursor_changed(); });
}

}  // namespace app
