/*
 * Carries one cell edit from the tree's start event to its end event, with link_ as the state
 * between. link_ is filled once a link is prepared and begun, and input that arrives while it is
 * empty is ignored. tree_ turns null when the tree goes first, which the destructor and the
 * handlers that use it check.
 */
#include "app/trees/input_cell_editing.h"

#include "app/trees/customer_tree_handler.h"

namespace app {

InputCellEditing::InputCellEditing(InputTree& Tree, TCustomerTreeHandler& Handler,
                                   InputCellEditorHost* Host)
    : tree_(&Tree), handler_(Handler), host_(Host) {
  tree_->AddObserver(this);
  // An edit that runs already gets its editor too.
  if (tree_->IsEditing()) edit_started();
}

InputCellEditing::~InputCellEditing() {
  if (tree_ != nullptr) tree_->RemoveObserver(this);
}

bool InputCellEditing::text_edited(const std::string& Text) {
  const std::shared_ptr<TCustomerEditLink> link = link_;
  return link != nullptr && link->SetEditText(Text);
}

bool InputCellEditing::key_down(TEditKey Key, bool Modifiers) {
  const std::shared_ptr<TCustomerEditLink> link = link_;
  return link != nullptr && link->EditKeyDown(Key, Modifiers);
}

void InputCellEditing::list_dropped_down(bool Value) {
  if (link_ != nullptr) link_->SetDroppedDown(Value);
}

void InputCellEditing::choice_made(int32_t ItemIndex) {
  const std::shared_ptr<TCustomerEditLink> link = link_;
  if (link != nullptr) link->ComboChange(ItemIndex);
}

void InputCellEditing::focus_lost() {
  if (link_ == nullptr || tree_ == nullptr) return;
  // A focus loss that arrives after the tree has gone on to another row must not end that row's
  // edit.
  if (tree_->GetEditNode() == link_->GetNode()) tree_->EndEditNode();
}

void InputCellEditing::edit_started() {
  if (tree_ == nullptr) return;
  // A link left over (the tree did not report its end) goes without writing.
  if (link_ != nullptr) {
    link_->cancelEdit();
    link_.reset();
    if (host_ != nullptr) host_->close_editor();
  }
  std::shared_ptr<TCustomerEditLink> link =
      handler_.vstInputCreateEditor(tree_, tree_->GetEditNode(), tree_->GetEditColumn());
  // A refused cell leaves link_ empty, so no editor shows and the later edit_ended returns without
  // writing.
  if (link == nullptr || !link->prepareEdit(tree_, tree_->GetEditNode(), tree_->GetEditColumn())) {
    return;
  }
  link->beginEdit(host_ != nullptr && host_->pointer_in_edited_cell());
  link_ = link;
  // The local pointer keeps the link alive even if showing the editor ends the edit and empties
  // link_.
  if (host_ != nullptr) host_->show_editor(*link);
}

void InputCellEditing::edit_ended() {
  // link_ is emptied before the editor closes, so a focus_lost raised by closing finds no link and
  // cannot end the edit twice.
  std::shared_ptr<TCustomerEditLink> link = std::move(link_);
  link_.reset();
  if (link == nullptr) return;
  // Closed first: the write may rebuild the rows the editor lies over.
  if (host_ != nullptr) host_->close_editor();
  link->endEdit();
  if (host_ != nullptr) host_->edit_finished();
}

void InputCellEditing::tree_destroyed() {
  tree_ = nullptr;
  // Without its tree the edit is cancelled, not ended, so no value is written.
  if (link_ != nullptr) link_->cancelEdit();
  link_.reset();
}

}  // namespace app
