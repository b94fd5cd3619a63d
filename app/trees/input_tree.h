#pragma once
// The state of an input tree of the main window (geometry or loads) without any widget: rows
// in a hierarchy with their node data, check type and state, visibility and height, the focused
// row and column, the cell being edited, the pointer shape and the hint mode. The tree handler
// fills and answers it; a Qt model and view observe it and only show it and forward the user's
// clicks.
//
// Like the tree control it stands for, the tree raises its row events itself (a row is
// initialised, a check click, a focus change, a request to edit a cell), so that the same rules
// hold whether the user or the program moves the focus.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/input_rows/input_row_kind.h"
#include "app/trees/duebel_tree.h"
#include "app/trees/tree_change_batch.h"
#include "app/trees/tree_control.h"

namespace app {

// The node data of both input trees.
struct TInputNodeData {
  TInputRowKind Kind;
  bool Checked = false;        // the check state given at creation
  int32_t RowId = 0;           // unique within both trees
  bool EditableCheck = false;  // operated in column 0 (check box, radio button or button)
  bool EditableValue = false;  // has an editable value in column 1
  bool Valid = true;           // the plausibility check found the input of this row sound
  std::string UnitText;        // column 2
  bool IsGeometrie = false;
  bool IsBelastung = false;
  std::string Message;  // the plausibility check's message while not Valid
};

enum TInputCursor : uint8_t { crDefault, crHandPoint };

constexpr int32_t kDefaultInputNodeHeight = 18;

struct InputTreeNode {
  // A row without node data is shown empty and ignored by every handler.
  std::optional<TInputNodeData> Data;
  TCheckType CheckType = ctNone;
  TCheckState CheckState = csUncheckedNormal;
  bool Visible = true;
  bool Expanded = false;
  int32_t NodeHeight = kDefaultInputNodeHeight;
  InputTreeNode* Parent = nullptr;  // nullptr directly under the root
  std::vector<std::unique_ptr<InputTreeNode>> Children;
};

// Told about every change of a tree. Changes inside a BeginUpdate/EndUpdate bracket arrive
// once, at the end.
class InputTreeObserver {
 public:
  virtual ~InputTreeObserver() = default;
  virtual void rows_about_to_be_replaced() {}
  virtual void rows_replaced() {}
  // Texts, check states, heights or anything a row shows.
  virtual void rows_changed() {}
  virtual void visibility_changed() {}
  // The focused row or column was set by the program, not by the view.
  virtual void focus_changed() {}
  // The tree wants the keyboard focus.
  virtual void input_focus_wanted() {}
  virtual void edit_started() {}
  virtual void edit_ended() {}
  virtual void cursor_changed() {}
  virtual void tree_destroyed() {}
};

class InputTree : public TreeControl {
 public:
  using NodeEvent = std::function<void(InputTree* Sender, InputTreeNode* Node)>;
  // Answers whether the focus may move to NewNode, NewColumn.
  using FocusChangingEvent =
      std::function<bool(InputTree* Sender, InputTreeNode* OldNode, InputTreeNode* NewNode,
                         int32_t OldColumn, int32_t NewColumn)>;
  using FocusChangedEvent =
      std::function<void(InputTree* Sender, InputTreeNode* Node, int32_t Column)>;
  // Answers whether the cell may be edited.
  using EditingEvent = std::function<bool(InputTree* Sender, InputTreeNode* Node, int32_t Column)>;

  InputTree() = default;
  ~InputTree() override;
  InputTree(const InputTree&) = delete;
  InputTree& operator=(const InputTree&) = delete;

  // --- Rows. ---
  void Clear();
  // Appends a visible, collapsed row under Parent (nullptr: under the root).
  InputTreeNode* AddChild(InputTreeNode* Parent, std::optional<TInputNodeData> Data);
  // Every row, shown or hidden, in tree order (each row before its children).
  const std::vector<InputTreeNode*>& Rows() const { return FTreeOrder; }
  int32_t GetTotalCount() const { return static_cast<int32_t>(FTreeOrder.size()); }
  // The rows directly under the root, in order.
  std::vector<InputTreeNode*> TopLevelRows() const;
  // The row's depth: 0 directly under the root; -1 for a row of another tree or nullptr.
  int32_t GetNodeLevel(const InputTreeNode* Node) const;
  bool Owns(const InputTreeNode* Node) const;

  TCheckType GetCheckType(const InputTreeNode* Node) const;
  void SetCheckType(InputTreeNode* Node, TCheckType Value);
  TCheckState GetCheckState(const InputTreeNode* Node) const;
  void SetCheckState(InputTreeNode* Node, TCheckState Value);
  // The row's own visible flag.
  bool IsVisible(const InputTreeNode* Node) const;
  void SetVisible(InputTreeNode* Node, bool Value);
  // Shown on screen: the row and every row above it visible, every row above it expanded.
  bool IsFullyVisible(const InputTreeNode* Node) const;
  void SetNodeHeight(InputTreeNode* Node, int32_t Value);
  // The plausibility check's verdict on the row; nothing for a row without node data.
  void SetValidity(InputTreeNode* Node, bool Valid, const std::string& Message);
  void FullExpand();

  // --- Row initialisation. ---
  // Raises OnInitNode for the row.
  void ReinitNode(InputTreeNode* Node, bool Recursive);
  void ReinitNodes() override;

  // --- The user operating column 0. ---
  // What a click on the row's check box, radio button or button does: a check box toggles, a
  // radio button ticks itself and unticks its sibling radio buttons, a button keeps its state;
  // then OnChecked. A click on a ticked radio button, on a row without check type or on a
  // row not shown does nothing.
  void ClickCheck(InputTreeNode* Node);

  // --- Focus (one row and one column) and editing. ---
  InputTreeNode* GetFocusedNode() const { return FFocusedNode; }
  int32_t GetFocusedColumn() const { return FFocusedColumn; }
  // Raise OnFocusChanging and, when it allows the change, OnFocusChanged.
  void SetFocusedNode(InputTreeNode* Node);
  void SetFocusedColumn(int32_t Column);
  // The row and the column together, with one pair of focus events; what a click does.
  void SetFocus(InputTreeNode* Node, int32_t Column);
  // Asks the view for the keyboard focus.
  void SetInputFocus();
  // Starts editing the cell when OnEditing allows it; true when it does. Ends any other edit.
  bool EditNode(InputTreeNode* Node, int32_t Column);
  void EndEditNode();
  bool IsEditing() const { return FEditNode != nullptr; }
  InputTreeNode* GetEditNode() const { return FEditNode; }
  int32_t GetEditColumn() const { return FEditColumn; }

  TInputCursor GetCursor() const { return FCursor; }
  void SetCursor(TInputCursor Value);
  THintMode GetHintMode() const { return FHintMode; }
  void SetHintMode(THintMode Value) { FHintMode = Value; }

  // --- Events. ---
  const NodeEvent& GetOnInitNode() const { return FOnInitNode; }
  void SetOnInitNode(NodeEvent Value) { FOnInitNode = std::move(Value); }
  const NodeEvent& GetOnChecked() const { return FOnChecked; }
  void SetOnChecked(NodeEvent Value) { FOnChecked = std::move(Value); }
  const FocusChangingEvent& GetOnFocusChanging() const { return FOnFocusChanging; }
  void SetOnFocusChanging(FocusChangingEvent Value) { FOnFocusChanging = std::move(Value); }
  const FocusChangedEvent& GetOnFocusChanged() const { return FOnFocusChanged; }
  void SetOnFocusChanged(FocusChangedEvent Value) { FOnFocusChanged = std::move(Value); }
  const EditingEvent& GetOnEditing() const { return FOnEditing; }
  void SetOnEditing(EditingEvent Value) { FOnEditing = std::move(Value); }

  // --- Change bracket: observers hear of the changes once, at the outermost EndUpdate. ---
  void BeginUpdate() { FChanges.BeginUpdate(); }
  void EndUpdate() { FChanges.EndUpdate(); }

  void AddObserver(InputTreeObserver* Observer) { FChanges.AddObserver(Observer); }
  void RemoveObserver(InputTreeObserver* Observer) { FChanges.RemoveObserver(Observer); }

 private:
  void change_focus(InputTreeNode* Node, int32_t Column);

  std::vector<std::unique_ptr<InputTreeNode>> FRoots;
  std::vector<InputTreeNode*> FTreeOrder;
  InputTreeNode* FFocusedNode = nullptr;
  int32_t FFocusedColumn = 0;
  InputTreeNode* FEditNode = nullptr;
  int32_t FEditColumn = kNoColumn;
  TInputCursor FCursor = crDefault;
  THintMode FHintMode = hmTooltip;
  NodeEvent FOnInitNode;
  NodeEvent FOnChecked;
  FocusChangingEvent FOnFocusChanging;
  FocusChangedEvent FOnFocusChanged;
  EditingEvent FOnEditing;
  TreeChangeBatch<InputTreeObserver, &InputTreeObserver::visibility_changed> FChanges;
};

using InputTreeUpdate = TreeUpdate<InputTree>;

}  // namespace app
