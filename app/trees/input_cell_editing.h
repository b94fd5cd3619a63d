#pragma once
// The in-place editing of one input tree: when the tree starts editing a cell it asks the tree
// handler for an edit link, prepares and begins it and has the widget side show its editor;
// when the tree ends the edit (the focus moved, the user left the cell, the rows are rebuilt)
// the editor is closed and the link writes the value. The widget side forwards what the user
// does in the editor to this class.

#include <cstdint>
#include <memory>
#include <string>

#include "app/trees/customer_edit_link.h"
#include "app/trees/input_tree.h"

namespace app {

class TCustomerTreeHandler;

// The widget side of the editing: shows and closes the editor widget.
class InputCellEditorHost {
 public:
  virtual ~InputCellEditorHost() = default;
  // Whether the mouse pointer lies in the cell the tree is about to edit.
  virtual bool pointer_in_edited_cell() const { return false; }
  // Shows the editor of the link (its kind, text or items) over the cell and gives it the
  // keyboard focus.
  virtual void show_editor(TCustomerEditLink& Link) = 0;
  // Closes the editor widget, which must not be deleted while it still handles an event.
  virtual void close_editor() = 0;
  // The edit has ended; the project may hold new values.
  virtual void edit_finished() {}
};

class InputCellEditing : private InputTreeObserver {
 public:
  // Tree and Handler must outlive this; Host may be nullptr (no widget).
  InputCellEditing(InputTree& Tree, TCustomerTreeHandler& Handler,
                   InputCellEditorHost* Host = nullptr);
  ~InputCellEditing() override;
  InputCellEditing(const InputCellEditing&) = delete;
  InputCellEditing& operator=(const InputCellEditing&) = delete;

  // The link of the edit in progress; nullptr while there is none.
  TCustomerEditLink* link() const { return link_.get(); }

  // --- What the user does in the editor. ---
  // The number edit's whole new text; false when the edit refuses it.
  bool text_edited(const std::string& Text);
  // True when the key was used and goes no further.
  bool key_down(TEditKey Key, bool Modifiers);
  void list_dropped_down(bool Value);
  void choice_made(int32_t ItemIndex);
  // The editor lost the keyboard focus: the edit ends and the value is written.
  void focus_lost();

 private:
  void edit_started() override;
  void edit_ended() override;
  void tree_destroyed() override;

  InputTree* tree_;
  TCustomerTreeHandler& handler_;
  InputCellEditorHost* host_;
  // Shared: a call into the link may end the edit, which lets go of the link here, while the
  // call still runs.
  std::shared_ptr<TCustomerEditLink> link_;
};

}  // namespace app
