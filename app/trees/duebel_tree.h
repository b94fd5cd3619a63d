#pragma once
// The anchor tree's state without any widget: one top-level row per anchor with its node data,
// tick box and visibility, the display order, the header's sort column and direction, the
// focused row and the hint mode. The tree handler fills and walks it; a Qt model and view
// observe it and only show it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/trees/tree_change_batch.h"
#include "app/trees/tree_control.h"
#include "objectlist/core/unilist_fwd.h"

namespace app {

// What a row of the anchor tree shows of its anchor.
struct TDuebelNodeData {
  objectlist::TUniversalObject* Duebel = nullptr;  // in the global anchor list; not owned
  std::string Name;
  std::string Name2;
  double Durchmesser = 0.0;
  std::string MaterialText;
  // The material's sort rank, read once: sorting a thousand anchors compares each one often.
  int32_t MaterialRank = -1;
  std::string ErrorText;  // why the anchor is not applicable
  bool HasApproval = false;
  bool IsOk = false;  // applicable to the current input
};

enum TCheckState : uint8_t { csUncheckedNormal, csCheckedNormal };
// What column 0 of a row shows for the user to operate (shared by the input and result trees).
enum TCheckType : uint8_t { ctNone, ctCheckBox, ctRadioButton, ctButton };
enum TSortDirection : uint8_t { sdAscending, sdDescending };
// Hint: the hint text shows whenever the mouse rests on a row; tooltip: only a cell whose
// text does not fit shows it.
enum THintMode : uint8_t { hmHint, hmTooltip };
enum class ImageKind : uint8_t { Normal, Selected, State, Overlay };

constexpr int32_t kNoColumn = -1;
constexpr int32_t kNoImage = -1;

struct DuebelTreeNode {
  TDuebelNodeData Data;
  TCheckState CheckState = csUncheckedNormal;
  bool Visible = true;
  bool Selected = false;
};

// Told about every change of a tree, so that a model and a view can follow it. Changes inside a
// BeginUpdate/EndUpdate bracket arrive once, at the end.
class DuebelTreeObserver {
 public:
  virtual ~DuebelTreeObserver() = default;
  virtual void rows_about_to_be_replaced() {}
  virtual void rows_replaced() {}
  virtual void order_about_to_change() {}
  virtual void order_changed() {}
  // Texts, tick boxes or states of rows.
  virtual void rows_changed() {}
  virtual void visibility_changed() {}
  // The focused row was set by the program, not by the view.
  virtual void focus_changed() {}
  virtual void scroll_into_view(const DuebelTreeNode* /*Node*/) {}
  virtual void tree_destroyed() {}
};

class DuebelTree : public TreeControl {
 public:
  // Negative when Node1 goes first.
  using CompareNodes =
      std::function<int32_t(const DuebelTreeNode& Node1, const DuebelTreeNode& Node2)>;

  DuebelTree() = default;
  ~DuebelTree() override;
  DuebelTree(const DuebelTree&) = delete;
  DuebelTree& operator=(const DuebelTree&) = delete;

  // --- Rows. ---
  void Clear();
  // Appends a visible top-level row.
  DuebelTreeNode* AddChild(TDuebelNodeData Data, TCheckState CheckState);
  // Every row, shown or hidden, in display order.
  const std::vector<DuebelTreeNode*>& Rows() const { return FDisplayOrder; }
  int32_t GetTotalCount() const { return static_cast<int32_t>(FDisplayOrder.size()); }
  // Position in display order; -1 for a row of another tree or nullptr.
  int32_t DisplayIndexOf(const DuebelTreeNode* Node) const;

  TCheckState GetCheckState(const DuebelTreeNode* Node) const;
  void SetCheckState(DuebelTreeNode* Node, TCheckState Value);
  bool IsVisible(const DuebelTreeNode* Node) const;
  void SetVisible(DuebelTreeNode* Node, bool Value);
  // The applicability check's verdict on the row's anchor.
  void SetApplicability(DuebelTreeNode* Node, bool IsOk, const std::string& ErrorText);

  // --- Focus and selection (one row at most). ---
  DuebelTreeNode* GetFocusedNode() const { return FFocusedNode; }
  void SetFocusedNode(DuebelTreeNode* Node);
  // Selecting a row unselects every other.
  void SetSelected(DuebelTreeNode* Node, bool Value);
  void ScrollIntoView(const DuebelTreeNode* Node);

  // --- Header and sorting. ---
  int32_t GetSortColumn() const { return FSortColumn; }
  void SetSortColumn(int32_t Value) { FSortColumn = Value; }
  TSortDirection GetSortDirection() const { return FSortDirection; }
  void SetSortDirection(TSortDirection Value) { FSortDirection = Value; }
  // Orders every row by Compare, reversed for descending; rows that compare equal keep their
  // order.
  void SortTree(TSortDirection Direction, const CompareNodes& Compare);

  THintMode GetHintMode() const { return FHintMode; }
  void SetHintMode(THintMode Value) { FHintMode = Value; }

  // --- Change bracket: observers hear of the changes once, at the outermost EndUpdate. ---
  void BeginUpdate() { FChanges.BeginUpdate(); }
  void EndUpdate() { FChanges.EndUpdate(); }

  void ReinitNodes() override;

  void AddObserver(DuebelTreeObserver* Observer) { FChanges.AddObserver(Observer); }
  void RemoveObserver(DuebelTreeObserver* Observer) { FChanges.RemoveObserver(Observer); }

 private:
  bool owns(const DuebelTreeNode* Node) const { return FOwned.contains(Node); }

  std::vector<std::unique_ptr<DuebelTreeNode>> FNodes;
  // The rows of this tree, for the check every change of a row makes: a search of the display
  // order there made filling a maker's list of a thousand anchors grow with its square.
  std::unordered_set<const DuebelTreeNode*> FOwned;
  std::vector<DuebelTreeNode*> FDisplayOrder;
  DuebelTreeNode* FFocusedNode = nullptr;
  int32_t FSortColumn = kNoColumn;
  TSortDirection FSortDirection = sdAscending;
  THintMode FHintMode = hmTooltip;
  TreeChangeBatch<DuebelTreeObserver, &DuebelTreeObserver::visibility_changed> FChanges;
};

using DuebelTreeUpdate = TreeUpdate<DuebelTree>;

}  // namespace app
