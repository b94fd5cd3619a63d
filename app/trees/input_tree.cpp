#include "app/trees/input_tree.h"

#include <algorithm>

namespace app {

namespace {

constexpr uint8_t kRowsChanged = 1u << 0;
constexpr uint8_t kVisibilityChanged = 1u << 1;

void append_in_tree_order(InputTreeNode& Node, std::vector<InputTreeNode*>& Order) {
  Order.push_back(&Node);
  for (const auto& child : Node.Children) append_in_tree_order(*child, Order);
}

}  // namespace

InputTree::~InputTree() {
  notify([](InputTreeObserver& o) { o.tree_destroyed(); });
}

template <typename Call>
void InputTree::notify(Call&& call) {
  // A copy: an observer may leave while it is told.
  const std::vector<InputTreeObserver*> observers = FObservers;
  for (InputTreeObserver* observer : observers) call(*observer);
}

void InputTree::Clear() {
  if (FRoots.empty()) return;
  EndEditNode();
  rows_about_to_be_replaced();
  FFocusedNode = nullptr;
  FTreeOrder.clear();
  FRoots.clear();
  flush();
}

InputTreeNode* InputTree::AddChild(InputTreeNode* Parent, std::optional<TInputNodeData> Data) {
  if (Parent != nullptr && !Owns(Parent)) return nullptr;
  rows_about_to_be_replaced();
  auto node = std::make_unique<InputTreeNode>();
  node->Data = std::move(Data);
  node->Parent = Parent;
  InputTreeNode* added = node.get();
  (Parent != nullptr ? Parent->Children : FRoots).push_back(std::move(node));
  FTreeOrder.clear();
  for (const auto& root : FRoots) append_in_tree_order(*root, FTreeOrder);
  flush();
  return added;
}

std::vector<InputTreeNode*> InputTree::TopLevelRows() const {
  std::vector<InputTreeNode*> rows;
  rows.reserve(FRoots.size());
  for (const auto& root : FRoots) rows.push_back(root.get());
  return rows;
}

bool InputTree::Owns(const InputTreeNode* Node) const {
  return Node != nullptr &&
         std::find(FTreeOrder.begin(), FTreeOrder.end(), Node) != FTreeOrder.end();
}

int32_t InputTree::GetNodeLevel(const InputTreeNode* Node) const {
  if (!Owns(Node)) return -1;
  int32_t level = 0;
  for (const InputTreeNode* p = Node->Parent; p != nullptr; p = p->Parent) ++level;
  return level;
}

TCheckType InputTree::GetCheckType(const InputTreeNode* Node) const {
  return Node != nullptr ? Node->CheckType : ctNone;
}

void InputTree::SetCheckType(InputTreeNode* Node, TCheckType Value) {
  if (!Owns(Node) || Node->CheckType == Value) return;
  Node->CheckType = Value;
  mark(kRowsChanged);
}

TCheckState InputTree::GetCheckState(const InputTreeNode* Node) const {
  return Node != nullptr ? Node->CheckState : csUncheckedNormal;
}

void InputTree::SetCheckState(InputTreeNode* Node, TCheckState Value) {
  if (!Owns(Node) || Node->CheckState == Value) return;
  Node->CheckState = Value;
  mark(kRowsChanged);
}

bool InputTree::IsVisible(const InputTreeNode* Node) const {
  return Node != nullptr && Node->Visible;
}

void InputTree::SetVisible(InputTreeNode* Node, bool Value) {
  if (!Owns(Node) || Node->Visible == Value) return;
  Node->Visible = Value;
  mark(kVisibilityChanged);
}

void InputTree::SetValidity(InputTreeNode* Node, bool Valid, const std::string& Message) {
  if (!Owns(Node) || !Node->Data) return;
  if (Node->Data->Valid == Valid && Node->Data->Message == Message) return;
  Node->Data->Valid = Valid;
  Node->Data->Message = Message;
  mark(kRowsChanged);
}

bool InputTree::IsFullyVisible(const InputTreeNode* Node) const {
  if (Node == nullptr || !Node->Visible) return false;
  for (const InputTreeNode* p = Node->Parent; p != nullptr; p = p->Parent) {
    if (!p->Visible || !p->Expanded) return false;
  }
  return true;
}

void InputTree::SetNodeHeight(InputTreeNode* Node, int32_t Value) {
  if (!Owns(Node) || Node->NodeHeight == Value) return;
  Node->NodeHeight = Value;
  mark(kRowsChanged);
}

void InputTree::FullExpand() {
  for (InputTreeNode* node : FTreeOrder) node->Expanded = true;
  mark(kVisibilityChanged);
}

void InputTree::ReinitNode(InputTreeNode* Node, bool Recursive) {
  if (!Owns(Node)) return;
  InputTreeUpdate update(*this);
  if (FOnInitNode) FOnInitNode(this, Node);
  if (Recursive) {
    for (const auto& child : Node->Children) ReinitNode(child.get(), true);
  }
  mark(kRowsChanged);
}

void InputTree::ReinitNodes() {
  InputTreeUpdate update(*this);
  // A copy: an init handler may not add rows, but it must not invalidate the walk either.
  const std::vector<InputTreeNode*> rows = FTreeOrder;
  for (InputTreeNode* node : rows) {
    if (FOnInitNode) FOnInitNode(this, node);
  }
  mark(kRowsChanged);
}

void InputTree::ClickCheck(InputTreeNode* Node) {
  if (!Owns(Node) || !IsFullyVisible(Node)) return;
  switch (Node->CheckType) {
    case ctNone:
      return;
    case ctCheckBox:
      SetCheckState(Node,
                    Node->CheckState == csCheckedNormal ? csUncheckedNormal : csCheckedNormal);
      break;
    case ctRadioButton: {
      if (Node->CheckState == csCheckedNormal) return;
      InputTreeUpdate update(*this);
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
  if (FOnChecked) FOnChecked(this, Node);
}

void InputTree::change_focus(InputTreeNode* Node, int32_t Column) {
  if (Node != nullptr && !Owns(Node)) return;
  if (Node == FFocusedNode && Column == FFocusedColumn) return;
  if (FOnFocusChanging && !FOnFocusChanging(this, FFocusedNode, Node, FFocusedColumn, Column)) {
    return;
  }
  EndEditNode();
  FFocusedNode = Node;
  FFocusedColumn = Column;
  notify([](InputTreeObserver& o) { o.focus_changed(); });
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
  notify([](InputTreeObserver& o) { o.input_focus_wanted(); });
}

bool InputTree::EditNode(InputTreeNode* Node, int32_t Column) {
  if (!Owns(Node) || !IsFullyVisible(Node)) return false;
  if (!FOnEditing || !FOnEditing(this, Node, Column)) return false;
  EndEditNode();
  FEditNode = Node;
  FEditColumn = Column;
  notify([](InputTreeObserver& o) { o.edit_started(); });
  return true;
}

void InputTree::EndEditNode() {
  if (FEditNode == nullptr) return;
  FEditNode = nullptr;
  FEditColumn = kNoColumn;
  notify([](InputTreeObserver& o) { o.edit_ended(); });
}

void InputTree::SetCursor(TInputCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  notify([](InputTreeObserver& o) { o.cursor_changed(); });
}

void InputTree::EndUpdate() {
  if (FUpdateCount > 0) --FUpdateCount;
  flush();
}

void InputTree::AddObserver(InputTreeObserver* Observer) {
  if (Observer != nullptr &&
      std::find(FObservers.begin(), FObservers.end(), Observer) == FObservers.end()) {
    FObservers.push_back(Observer);
  }
}

void InputTree::RemoveObserver(InputTreeObserver* Observer) {
  std::erase(FObservers, Observer);
}

void InputTree::rows_about_to_be_replaced() {
  if (FReplacing) return;
  FReplacing = true;
  notify([](InputTreeObserver& o) { o.rows_about_to_be_replaced(); });
}

void InputTree::mark(uint8_t Change) {
  FPending |= Change;
  flush();
}

void InputTree::flush() {
  if (FUpdateCount > 0) return;
  const bool replaced = FReplacing;
  const uint8_t pending = FPending;
  FReplacing = false;
  FPending = 0;
  // Replaced rows are read anew as a whole, with their states.
  if (replaced) {
    notify([](InputTreeObserver& o) { o.rows_replaced(); });
    return;
  }
  if (pending & kVisibilityChanged) notify([](InputTreeObserver& o) { o.visibility_changed(); });
  if (pending & kRowsChanged) notify([](InputTreeObserver& o) { o.rows_changed(); });
}

}  // namespace app
