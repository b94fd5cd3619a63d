#pragma once
// The in-place editors of the input trees' value cells. One edit link serves one edit: it
// chooses the editor that fits the row (a whole-number or decimal number edit held within the
// row's limits, or a list of choices), answers the editor's keys, and writes the value into
// the project when the edit ends (a choice at once), through the edit checks where the row has
// one, and marks the project changed.
//
// Keys: Return and Down go to the next editable row, on from the last one of a tree to the
// first one of the other input tree; Up goes the other way. Escape gives the edit up and writes
// nothing. Every other key, and any key with Shift, Ctrl or Alt, goes to the editor; Tab moves
// the keyboard focus on, which ends the edit as leaving the cell does.
//
// The link holds the editor's state, not a widget: the widget shows it and forwards what the
// user types and chooses and the keys it gets.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/input_rows/number_edit_rules.h"
#include "app/trees/input_tree.h"

namespace anchormodel {
class TParameters;
}

namespace app {

class TCustomerTreeHandler;

enum class TCellEditorKind : uint8_t { None, Number, Choice };

// The editor of an edit: its kind, the row id as its tag, and for a number edit its format and
// text, for a choice its items and the selected one.
struct TCellEditor {
  TCellEditorKind Kind = TCellEditorKind::None;
  int32_t Tag = 0;
  TNumberEditFormat Format;
  std::string Text;
  std::vector<std::string> Items;
  int32_t ItemIndex = -1;
  bool Visible = false;
  bool DroppedDown = false;  // a choice's list is open
};

// The keys the link answers; every other key is kOther.
enum class TEditKey : uint8_t { Other, Return, Up, Down, Escape, Tab };

// The life of one edit. The tree it edits and the row may be gone by the time the edit ends:
// everything the end needs of the row is taken when the edit is prepared.
class TBaseEditLink {
 public:
  virtual ~TBaseEditLink() = default;
  TBaseEditLink(const TBaseEditLink&) = delete;
  TBaseEditLink& operator=(const TBaseEditLink&) = delete;

  // Builds the editor of the cell; false when the cell has none.
  virtual bool prepareEdit(InputTree* Tree, InputTreeNode* Node, int32_t Column);
  // Shows the editor. A choice opens its list at once when the pointer lies in the cell, so
  // that one click on the cell opens it.
  bool beginEdit(bool PointerInFocusedCell);
  // Writes the value (of a number edit) and hides the editor; does nothing once the edit has
  // ended or was given up.
  virtual bool endEdit() = 0;
  // Hides the editor and writes nothing; a choice already made stays written.
  bool cancelEdit();

  // The key handler of the editor: true when the link used the key, which then goes no further.
  virtual bool EditKeyDown(TEditKey Key, bool Modifiers) = 0;

  // The editor while the link has one.
  const std::optional<TCellEditor>& GetEdit() const { return FEdit; }
  InputTree* GetTree() const { return FTree; }
  InputTreeNode* GetNode() const { return FNode; }
  int32_t GetColumn() const { return FColumn; }
  // The last write of the link changed a project value.
  bool GetChanged() const { return FChanged; }
  // Prepared and neither ended nor given up.
  bool IsEditing() const { return FState == EditState::Prepared || FState == EditState::Begun; }

  // The other input tree.
  virtual InputTree* NextTree(InputTree* Tree) = 0;
  virtual InputTree* PrevTree(InputTree* Tree) = 0;
  // Focuses the row and starts editing the cell when it can be edited.
  virtual void FocusEditNode(InputTree* Tree, InputTreeNode* Node, int32_t Column) = 0;
  // The nearest shown row before (after) Node that is operated in column 0 or has an editable
  // value; nullptr when there is none.
  virtual InputTreeNode* PrevEditableNode(InputTreeNode* Node, InputTree* Tree) = 0;
  virtual InputTreeNode* NextEditableNode(InputTreeNode* Node, InputTree* Tree) = 0;
  virtual InputTreeNode* FirstEditableNode(InputTree* Tree) = 0;
  virtual InputTreeNode* LastEditableNode(InputTree* Tree) = 0;
  virtual void MarkChanged() = 0;

 protected:
  enum class EditState : uint8_t { Idle, Prepared, Begun, Ended, Cancelled };

  TBaseEditLink() = default;
  // Leaves the edit; true when it was running.
  bool finish(EditState Final);

  std::optional<TCellEditor> FEdit;
  InputTree* FTree = nullptr;
  InputTreeNode* FNode = nullptr;
  int32_t FColumn = kNoColumn;
  bool FChanged = false;
  EditState FState = EditState::Idle;
};

class TCustomerEditLink : public TBaseEditLink {
 public:
  // Takes the project and the number format from the handler, which must outlive the link.
  explicit TCustomerEditLink(TCustomerTreeHandler& treeHandler);
  ~TCustomerEditLink() override;

  bool prepareEdit(InputTree* Tree, InputTreeNode* Node, int32_t Column) override;
  bool endEdit() override;
  bool EditKeyDown(TEditKey Key, bool Modifiers) override;

  // The user typed: Text is the number edit's whole new text, its decimal separator either a
  // point or a comma. False, and the text stays as it was, when the edit refuses it.
  bool SetEditText(const std::string& Text);
  // The choice's list opened or closed.
  void SetDroppedDown(bool Value);
  // The user chose item ItemIndex: written at once; the edit then ends.
  void ComboChange(int32_t ItemIndex);
  // The rules of the number edit; nullopt for another editor.
  std::optional<NumberEditRules> GetNumberRules() const;

  InputTree* NextTree(InputTree* Tree) override;
  InputTree* PrevTree(InputTree* Tree) override;
  void FocusEditNode(InputTree* Tree, InputTreeNode* Node, int32_t Column) override;
  InputTreeNode* PrevEditableNode(InputTreeNode* Node, InputTree* Tree) override;
  InputTreeNode* NextEditableNode(InputTreeNode* Node, InputTree* Tree) override;
  InputTreeNode* FirstEditableNode(InputTree* Tree) override;
  InputTreeNode* LastEditableNode(InputTree* Tree) override;
  void MarkChanged() override;

 private:
  // Writes the number edit's value into the project: through the row's edit check where it has
  // one, otherwise through its setter.
  void take_number(int32_t RowId, double Value, const std::string& Text);
  // FChanged when the new value differs from the present one.
  void compare(const std::string& Present, const std::string& New);
  void record_change(int32_t RowId);

  TCustomerTreeHandler* FTreeHandler;
  anchormodel::TParameters* FParams;
  std::optional<int32_t> FRowId;      // the row's id when it has its record
  std::optional<double> FStartValue;  // what the number cell showed when the edit began
};

}  // namespace app
