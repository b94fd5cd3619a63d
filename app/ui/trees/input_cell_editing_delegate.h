#pragma once
// The in-place editors of an input tree's value cells. InputCellEditingDelegate takes over the
// value column of an InputTreeView: it paints the cells as the view's own delegate does and,
// whenever the tree edits a value cell, shows the editor the edit link chooses (a validating
// number edit or a list of choices) over the cell, forwards what the user types, chooses and
// presses to the link, and ends the edit when the editor loses the keyboard focus.

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <memory>

#include "app/trees/input_cell_editing.h"

namespace app_ui {

class InputTreeView;

class InputCellEditingDelegate : public QStyledItemDelegate, private app::InputCellEditorHost {
 public:
  // Installs itself as the delegate of View's value column, as a child of View.
  explicit InputCellEditingDelegate(InputTreeView& View);
  ~InputCellEditingDelegate() override;

  // The editor widget of the edit in progress; nullptr while there is none.
  QWidget* editorWidget() const { return editor_; }
  // nullptr when the view had no tree.
  app::InputCellEditing* editing() const { return editing_.get(); }

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  bool editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option,
                   const QModelIndex& Index) override;
  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                        const QModelIndex& Index) const override;
  // The link holds the editor's value: nothing goes through the model.
  void setEditorData(QWidget* /*Editor*/, const QModelIndex& /*Index*/) const override {}
  void setModelData(QWidget* /*Editor*/, QAbstractItemModel* /*Model*/,
                    const QModelIndex& /*Index*/) const override {}
  void updateEditorGeometry(QWidget* Editor, const QStyleOptionViewItem& Option,
                            const QModelIndex& Index) const override;

 protected:
  // The editor's keys and its loss of the keyboard focus.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  bool pointer_in_edited_cell() const override;
  void show_editor(app::TCustomerEditLink& Link) override;
  void close_editor() override;
  void edit_finished() override;

  QWidget* build_editor(QWidget* Parent, app::TCustomerEditLink& Link) const;

  InputTreeView& view_;
  QAbstractItemDelegate* painter_;  // the view's own delegate
  std::unique_ptr<app::InputCellEditing> editing_;
  app::TCustomerEditLink* showing_ = nullptr;  // the link whose editor is being built
  mutable QPointer<QWidget> editor_;
  QPersistentModelIndex editor_index_;
};

}  // namespace app_ui
