#pragma once
// The state of a result tree without any widget: rows in levels, each with its node data, an
// optional radio button and its expanded state; the display order of every level; the header's
// sort column and direction; the focused row. The tree handler fills and walks it; a Qt model
// and view observe it and only show it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/trees/duebel_tree.h"
#include "app/trees/tree_change_batch.h"
#include "app/trees/tree_control.h"

namespace app {

template <typename TData>
struct ResultTreeNode {
  TData Data{};
  ResultTreeNode* Parent = nullptr;  // nullptr for a top-level row
  // In display order.
  std::vector<std::unique_ptr<ResultTreeNode>> Children;
  TCheckType CheckType = ctNone;
  TCheckState CheckState = csUncheckedNormal;
  bool Expanded = false;
  bool Selected = false;
};

// Told about every change of a result tree, so that a model and a view can follow it. Changes
// inside a BeginUpdate/EndUpdate bracket arrive once, at the end.
class ResultTreeObserver {
 public:
  virtual ~ResultTreeObserver() = default;
  virtual void rows_about_to_be_replaced() {}
  virtual void rows_replaced() {}
  virtual void order_about_to_change() {}
  virtual void order_changed() {}
  // Texts, radio buttons or selection of rows.
  virtual void rows_changed() {}
  virtual void expansion_changed() {}
  // The focused row was set by the program, not by the view.
  virtual void focus_changed() {}
  virtual void tree_destroyed() {}
};

template <typename TData>
class ResultTree : public TreeControl {
 public:
  using Node = ResultTreeNode<TData>;
  using Rows = std::vector<std::unique_ptr<Node>>;
  // Negative when Node1 goes first.
  using CompareNodes = std::function<int32_t(const Node& Node1, const Node& Node2)>;

  ResultTree() = default;
  ~ResultTree() override {
    FChanges.Notify([](ResultTreeObserver& o) { o.tree_destroyed(); });
  }
  ResultTree(const ResultTree&) = delete;
  ResultTree& operator=(const ResultTree&) = delete;

  // --- Rows. ---
  void Clear() {
    if (FRoots.empty()) return;
    FChanges.RowsAboutToBeReplaced();
    FFocusedNode = nullptr;
    FRoots.clear();
    FChanges.Flush();
  }
  // Appends a row under Parent (nullptr: under the root). Parent must be a row of this tree.
  Node* AddChild(Node* Parent, TData Data) {
    if (Parent != nullptr && !owns(Parent)) return nullptr;
    FChanges.RowsAboutToBeReplaced();
    auto node = std::make_unique<Node>();
    node->Data = std::move(Data);
    node->Parent = Parent;
    Rows& siblings = Parent != nullptr ? Parent->Children : FRoots;
    siblings.push_back(std::move(node));
    FChanges.Flush();
    return siblings.back().get();
  }
  // The rows under Parent (nullptr: the top-level rows), in display order.
  const Rows& ChildrenOf(const Node* Parent) const {
    return Parent != nullptr ? Parent->Children : FRoots;
  }
  // Position among its siblings; -1 for nullptr or a row of another tree.
  int32_t IndexOf(const Node* Row) const {
    if (Row == nullptr) return -1;
    const Rows& siblings = ChildrenOf(Row->Parent);
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [Row](const std::unique_ptr<Node>& n) { return n.get() == Row; });
    if (it == siblings.end()) return -1;
    if (Row->Parent != nullptr && IndexOf(Row->Parent) < 0) return -1;
    return static_cast<int32_t>(it - siblings.begin());
  }
  int32_t GetTotalCount() const { return static_cast<int32_t>(AllRows().size()); }
  // Every row in display order, a row before its children.
  std::vector<Node*> AllRows() const {
    std::vector<Node*> rows;
    collect(FRoots, rows, false);
    return rows;
  }
  // The rows a user sees, in display order: the children of expanded rows only.
  std::vector<Node*> VisibleRows() const {
    std::vector<Node*> rows;
    collect(FRoots, rows, true);
    return rows;
  }

  // --- Radio buttons. ---
  void SetCheckType(Node* Row, TCheckType Value) {
    if (!owns(Row) || Row->CheckType == Value) return;
    Row->CheckType = Value;
    FChanges.MarkRowsChanged();
  }
  TCheckState GetCheckState(const Node* Row) const {
    return Row != nullptr ? Row->CheckState : csUncheckedNormal;
  }
  // Ticking a radio button unticks the radio buttons among its siblings.
  void SetCheckState(Node* Row, TCheckState Value) {
    if (!owns(Row) || Row->CheckState == Value) return;
    if (Value == csCheckedNormal && Row->CheckType == ctRadioButton) {
      for (const std::unique_ptr<Node>& sibling : ChildrenOf(Row->Parent)) {
        if (sibling->CheckType == ctRadioButton) sibling->CheckState = csUncheckedNormal;
      }
    }
    Row->CheckState = Value;
    FChanges.MarkRowsChanged();
  }

  // --- Expansion. ---
  bool GetExpanded(const Node* Row) const { return Row != nullptr && Row->Expanded; }
  void SetExpanded(Node* Row, bool Value) {
    if (!owns(Row) || Row->Expanded == Value) return;
    Row->Expanded = Value;
    FChanges.MarkLayoutChanged();
  }
  // Expands every row that has children.
  void FullExpand() {
    for (Node* row : AllRows()) {
      if (!row->Children.empty() && !row->Expanded) {
        row->Expanded = true;
        FChanges.MarkLayoutChanged();
      }
    }
  }

  // --- Focus and selection (one row at most). ---
  Node* GetFocusedNode() const { return FFocusedNode; }
  void SetFocusedNode(Node* Row) {
    if (Row != nullptr && !owns(Row)) return;
    if (FFocusedNode == Row) return;
    FFocusedNode = Row;
    FChanges.Notify([](ResultTreeObserver& o) { o.focus_changed(); });
  }
  // Selecting a row unselects every other.
  void SetSelected(Node* Row, bool Value) {
    if (!owns(Row)) return;
    if (Value) {
      for (Node* other : AllRows()) other->Selected = false;
    }
    Row->Selected = Value;
    FChanges.MarkRowsChanged();
  }

  // --- Header and sorting. ---
  int32_t GetSortColumn() const { return FSortColumn; }
  void SetSortColumn(int32_t Value) { FSortColumn = Value; }
  TSortDirection GetSortDirection() const { return FSortDirection; }
  void SetSortDirection(TSortDirection Value) { FSortDirection = Value; }
  // Orders the rows of every level by Compare, reversed for descending; rows that compare equal
  // keep their order, and children stay with their parent.
  void SortTree(TSortDirection Direction, const CompareNodes& Compare) {
    if (!Compare) return;
    // While the rows are being replaced the observers read nothing until the end.
    const bool tell = !FChanges.Replacing();
    if (tell) FChanges.Notify([](ResultTreeObserver& o) { o.order_about_to_change(); });
    sort_level(FRoots, Direction, Compare);
    if (tell) FChanges.Notify([](ResultTreeObserver& o) { o.order_changed(); });
  }

  // --- Change bracket: observers hear of the changes once, at the outermost EndUpdate. ---
  void BeginUpdate() { FChanges.BeginUpdate(); }
  void EndUpdate() { FChanges.EndUpdate(); }

  void ReinitNodes() override { FChanges.MarkRowsChanged(); }

  void AddObserver(ResultTreeObserver* Observer) { FChanges.AddObserver(Observer); }
  void RemoveObserver(ResultTreeObserver* Observer) { FChanges.RemoveObserver(Observer); }

 private:
  bool owns(const Node* Row) const { return IndexOf(Row) >= 0; }

  static void collect(const Rows& Level, std::vector<Node*>& Out, bool OnlyVisible) {
    for (const std::unique_ptr<Node>& row : Level) {
      Out.push_back(row.get());
      if (!OnlyVisible || row->Expanded) collect(row->Children, Out, OnlyVisible);
    }
  }

  static void sort_level(Rows& Level, TSortDirection Direction, const CompareNodes& Compare) {
    std::stable_sort(Level.begin(), Level.end(),
                     [&](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
                       return Direction == sdAscending ? Compare(*a, *b) < 0 : Compare(*b, *a) < 0;
                     });
    for (const std::unique_ptr<Node>& row : Level) sort_level(row->Children, Direction, Compare);
  }

  Rows FRoots;
  Node* FFocusedNode = nullptr;
  int32_t FSortColumn = kNoColumn;
  TSortDirection FSortDirection = sdAscending;
  TreeChangeBatch<ResultTreeObserver, &ResultTreeObserver::expansion_changed> FChanges;
};

template <typename Tree>
using ResultTreeUpdate = TreeUpdate<Tree>;

}  // namespace app
