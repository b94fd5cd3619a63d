/*
 * Shows and closes the editors of the input tree's value column as the host of
 * app::InputCellEditing. show_editor opens a persistent editor in the view; Qt then calls
 * createEditor, which builds a number field or a combo box from the link in showing_ and keeps it
 * in editor_. Typing, choices, keys and the loss of focus go back to the editing object, and
 * close_editor takes the widget away. Painting is left to the view's general delegate.
 */
#include "app/ui/trees/input_cell_editing_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>

#include "app/trees/customer_tree_handler.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/input_tree_view.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {
namespace {

// Backtab, which Shift+Tab sends, counts as Tab; the Shift shows only in the modifiers flag passed
// beside it.
app::TEditKey edit_key(int Key) {
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return app::TEditKey::Return;
    case Qt::Key_Up:
      return app::TEditKey::Up;
    case Qt::Key_Down:
      return app::TEditKey::Down;
    case Qt::Key_Escape:
      return app::TEditKey::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return app::TEditKey::Tab;
    default:
      return app::TEditKey::Other;
  }
}

}  // namespace

// painter_ is the view's general delegate as it stands now, so the view must have set its own
// before this is built.
InputCellEditingDelegate::InputCellEditingDelegate(InputTreeView& View)
    : QStyledItemDelegate(&View), view_(View), painter_(View.itemDelegate()) {
  view_.setItemDelegateForColumn(InputTreeModel::kValueColumn, this);
  if (app::InputTree* tree = view_.inputModel()->tree()) {
    app::InputCellEditorHost* host = this;
    editing_ = std::make_unique<app::InputCellEditing>(*tree, view_.inputModel()->handler(), host);
  }
}

InputCellEditingDelegate::~InputCellEditingDelegate() {
  // No editor call may reach this half-destroyed delegate.
  if (editor_ != nullptr) editor_->removeEventFilter(this);
  // Released here, while the other members still stand, so that a call to the host during it still
  // finds them.
  editing_.reset();
}

// The value column is drawn, measured and clicked as the general delegate does it; only the
// editors are this class's own.
void InputCellEditingDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                     const QModelIndex& Index) const {
  painter_->paint(Painter, Option, Index);
}

QSize InputCellEditingDelegate::sizeHint(const QStyleOptionViewItem& Option,
                                         const QModelIndex& Index) const {
  return painter_->sizeHint(Option, Index);
}

bool InputCellEditingDelegate::editorEvent(QEvent* Event, QAbstractItemModel* Model,
                                           const QStyleOptionViewItem& Option,
                                           const QModelIndex& Index) {
  return painter_->editorEvent(Event, Model, Option, Index);
}

QWidget* InputCellEditingDelegate::createEditor(QWidget* Parent,
                                                const QStyleOptionViewItem& /*Option*/,
                                                const QModelIndex& /*Index*/) const {
  // Editors come only from the tree's edits, never from the view's own triggers.
  if (showing_ == nullptr) return nullptr;
  QWidget* editor = nullptr;
  platform::ui::RunGuarded([&] { editor = build_editor(Parent, *showing_); });
  editor_ = editor;
  return editor;
}

QWidget* InputCellEditingDelegate::build_editor(QWidget* Parent,
                                                app::TCustomerEditLink& Link) const {
  const std::optional<app::TCellEditor>& edit = Link.GetEdit();
  if (!edit) return nullptr;
  app::InputCellEditing* editing = editing_.get();
  switch (edit->Kind) {
    case app::TCellEditorKind::Number: {
      // An edit of kind Number must come with its rules, since they are dereferenced here.
      auto* number = new NumberEditWidget(*Link.GetNumberRules(), Parent);
      // Framed, as an edit looks: drawn without its frame the editor showed no field and the
      // value looked like the cell's own text, so that users clicked into it instead of typing
      // over the selected value.
      number->setText(QString::fromStdString(edit->Text));
      number->setProperty("tag", edit->Tag);
      // textEdited fires for the user's typing only, so the setText above reports no change.
      QObject::connect(number, &QLineEdit::textEdited, number, [editing](const QString& Text) {
        platform::ui::RunGuarded([&] { editing->text_edited(Text.toStdString()); });
      });
      return number;
    }
    case app::TCellEditorKind::Choice: {
      auto* choice = new QComboBox(Parent);
      for (const std::string& item : edit->Items) choice->addItem(QString::fromStdString(item));
      choice->setCurrentIndex(edit->ItemIndex);
      choice->setProperty("tag", edit->Tag);
      // activated fires when the user picks an item, even the current one, and not for the
      // setCurrentIndex above.
      QObject::connect(choice, &QComboBox::activated, choice, [editing](int Index) {
        platform::ui::RunGuarded([&] { editing->choice_made(Index); });
      });
      return choice;
    }
    case app::TCellEditorKind::None:
      break;
  }
  return nullptr;
}

void InputCellEditingDelegate::updateEditorGeometry(QWidget* Editor,
                                                    const QStyleOptionViewItem& Option,
                                                    const QModelIndex& /*Index*/) const {
  Editor->setGeometry(Option.rect);
}

// Does not call the base filter, which would commit and close the editor by itself on Tab, Return,
// Escape or loss of focus; here the editing object is asked instead.
bool InputCellEditingDelegate::eventFilter(QObject* Watched, QEvent* Event) {
  // Editors on their way out hear nothing more from here.
  if (editor_ == nullptr || Watched != editor_.data() || editing_ == nullptr) return false;
  if (Event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(Event);
    // The keypad flag is left out, so Enter on the number pad counts as a plain Return.
    const bool modifiers =
        (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    bool used = false;
    platform::ui::RunGuarded([&] {
      if (auto* choice = qobject_cast<QComboBox*>(editor_.data())) {
        // Told before the key, so that key_down works with the list's present state.
        editing_->list_dropped_down(choice->view()->isVisible());
      }
      used = editing_->key_down(edit_key(key->key()), modifiers);
    });
    return used;
  }
  // The keyboard focus that goes into an open list stays with the editor.
  if (Event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason &&
      QApplication::activePopupWidget() == nullptr) {
    // Leaving the cell writes the value, as Return does.
    platform::ui::RunGuarded([&] { editing_->focus_lost(); });
  }
  return false;
}

bool InputCellEditingDelegate::pointer_in_edited_cell() const {
  const app::InputTree* tree = view_.inputModel()->tree();
  if (tree == nullptr) return false;
  const QModelIndex index = view_.inputModel()->indexOf(tree->GetEditNode(), tree->GetEditColumn());
  // An invalid index has an empty rectangle, which contains no point, so the answer is then false.
  return view_.visualRect(index).contains(view_.viewport()->mapFromGlobal(QCursor::pos()));
}

void InputCellEditingDelegate::show_editor(app::TCustomerEditLink& Link) {
  const QModelIndex index = view_.inputModel()->indexOf(Link.GetNode(), Link.GetColumn());
  if (!index.isValid()) return;
  showing_ = &Link;
  // Clears showing_ on every way out, the early return included, so that a later createEditor from
  // the view's own triggers builds nothing.
  struct Done {
    app::TCustomerEditLink*& showing;
    ~Done() { showing = nullptr; }
  } done{showing_};
  view_.openPersistentEditor(index);
  if (editor_ == nullptr) return;
  editor_index_ = index;
  editor_->installEventFilter(this);
  editor_->setFocus(Qt::OtherFocusReason);
  // Selected so that the first digit typed replaces the old value.
  if (auto* number = qobject_cast<QLineEdit*>(editor_.data())) number->selectAll();
  const std::optional<app::TCellEditor>& edit = Link.GetEdit();
  if (auto* choice = qobject_cast<QComboBox*>(editor_.data());
      choice && edit && edit->DroppedDown) {
    // Comes after the focus is set; a focus loss with the popup reason is passed over in
    // eventFilter, so opening the list does not end the edit.
    choice->showPopup();
  }
}

void InputCellEditingDelegate::close_editor() {
  QPointer<QWidget> editor = editor_;
  editor_ = nullptr;  // its loss of the focus while it closes ends nothing
  const QPersistentModelIndex index = editor_index_;
  editor_index_ = QPersistentModelIndex();
  if (editor == nullptr) return;
  // Asks the view to close it only if this very editor still belongs to the index.
  if (index.isValid() && view_.indexWidget(index) == editor) {
    // Deleted once the event in progress is done.
    view_.closePersistentEditor(index);
  }
  // Still visible means that the view did not close it, for instance because its row has gone and
  // the index is invalid.
  if (editor != nullptr && editor->isVisible()) {
    editor->hide();
    editor->deleteLater();
  }
}

void InputCellEditingDelegate::edit_finished() {
  // The cells read the project anew.
  view_.viewport()->update();
}

}  // namespace app_ui
