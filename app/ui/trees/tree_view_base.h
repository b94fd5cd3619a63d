#pragma once
// What the tree views share: the view owns the model over its tree and follows the tree's
// change notices from construction until the tree or the view goes. While the view shows the
// tree's state (its current row, its expansion) the view's own signals do not go back to the
// tree. The steps every view would otherwise write again stand here once: whole-row selection,
// the column widths, the current row, the sort glyph and header clicks, expansion both ways,
// the current row reported to the handler, and the hint shown only for a text that does not fit.

#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QToolTip>
#include <QTreeView>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>

#include "app/trees/customer_tree_handler.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

template <typename TreeT, typename ModelT, typename ObserverT>
class TreeViewBase : public QTreeView, protected ObserverT {
 protected:
  using Node = std::remove_pointer_t<decltype(std::declval<ModelT&>().nodeAt(QModelIndex()))>;

  TreeViewBase(TreeT& Tree, app::TCustomerTreeHandler& Handler, QWidget* Parent)
      : QTreeView(Parent),
        tree_(&Tree),
        handler_(Handler),
        model_(new ModelT(Tree, Handler, this)) {
    // After the model, so that the model has taken a change before the view shows it.
    tree_->AddObserver(this);
    setModel(model_);
  }
  ~TreeViewBase() override { stop_following_tree(); }
  TreeViewBase(const TreeViewBase&) = delete;
  TreeViewBase& operator=(const TreeViewBase&) = delete;

  // The view hears no more of the tree's changes; it still reaches the tree.
  void stop_following_tree() {
    if (tree_ != nullptr && following_tree_) tree_->RemoveObserver(this);
    following_tree_ = false;
  }
  void tree_destroyed() override { tree_ = nullptr; }

  // Runs Step as a showing of the tree's state: what the view reports meanwhile stays unsaid.
  template <typename Step>
  void while_showing_state(Step&& Shown) {
    showing_state_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{showing_state_};
    Shown();
  }
  bool showing_state() const { return showing_state_; }

  // One row at a time, selected as a whole.
  void select_whole_rows() {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
  }
  // Columns the user may resize, with their first widths by column index.
  void set_column_widths(std::span<const int> Widths) {
    header()->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; column < static_cast<int>(Widths.size()); ++column) {
      setColumnWidth(column, Widths[static_cast<size_t>(column)]);
    }
  }

  // What the view shows when the tree has no focused row.
  enum class NoCurrentRow { ClearSelection, KeepSelection };
  // Makes Index's row the current, selected one, as a showing of the tree's state.
  void show_current_row(const QModelIndex& Index, NoCurrentRow Otherwise) {
    while_showing_state([&] {
      if (Index.isValid()) {
        selectionModel()->setCurrentIndex(
            Index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      } else if (Otherwise == NoCurrentRow::ClearSelection) {
        selectionModel()->clear();
      } else {
        selectionModel()->clearCurrentIndex();
      }
    });
  }
  // Shows the tree's focused row: when the program set it, and after the view took the
  // keyboard focus.
  virtual void show_focus() {}
  void focus_changed() override {
    if (!showing_state_) show_focus();
  }

  // Qt makes the first row current when a view without one takes the keyboard focus; here that
  // would tell the tree of a row the user did not choose.
  void focusInEvent(QFocusEvent* Event) override {
    showing_state_ = true;
    QTreeView::focusInEvent(Event);
    showing_state_ = false;
    show_focus();
  }

  // The row the user made current becomes the tree's focused and selected row; then the
  // handler hears of it.
  using FocusReport = void (app::TCustomerTreeHandler::*)(TreeT*, Node*, int32_t);
  void report_current_row(const QModelIndex& Current, FocusReport Report) {
    if (showing_state_ || tree_ == nullptr) return;
    platform::ui::RunGuarded([&] {
      Node* node = model_->nodeAt(Current);
      while_showing_state([&] {
        tree_->SetFocusedNode(node);
        if (node != nullptr) tree_->SetSelected(node, true);
      });
      std::invoke(Report, handler_, tree_, node, Current.column());
    });
  }

  // The header's sort glyph shows the tree's sort column and direction; a click on a column's
  // title goes to the handler, which sorts.
  using HeaderClick = void (app::TCustomerTreeHandler::*)(TreeT*, int32_t);
  void follow_header_clicks(HeaderClick Click) {
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this, Click](int Column) {
      if (tree_ == nullptr) return;
      platform::ui::RunGuarded([&] { std::invoke(Click, handler_, tree_, Column); });
      show_sort_indicator();
    });
  }
  void show_sort_indicator() {
    if (tree_ == nullptr) return;
    header()->setSortIndicator(tree_->GetSortColumn(), tree_->GetSortDirection() == app::sdAscending
                                                           ? Qt::AscendingOrder
                                                           : Qt::DescendingOrder);
  }

  // A row the user expands or collapses is expanded or collapsed in the tree.
  void follow_expansion() {
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& Index) { expansion_by_user(Index, true); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& Index) { expansion_by_user(Index, false); });
  }
  void show_expansion() {
    if (showing_state_ || tree_ == nullptr) return;
    while_showing_state([&] {
      for (const Node* node : tree_->AllRows()) {
        if (!node->Children.empty()) setExpanded(model_->indexOf(node), node->Expanded);
      }
    });
  }

  // In the tree's tooltip mode a cell shows its hint only when its text does not fit: true
  // when Event was such a hint, now kept back.
  template <typename FitsItsCell>
  bool keep_back_hint_that_fits(QEvent* Event, FitsItsCell&& Fits) {
    if (Event->type() != QEvent::ToolTip || tree_ == nullptr ||
        tree_->GetHintMode() != app::hmTooltip) {
      return false;
    }
    bool fits = false;
    platform::ui::RunGuarded([&] { fits = Fits(indexAt(static_cast<QHelpEvent*>(Event)->pos())); });
    if (!fits) return false;
    QToolTip::hideText();
    Event->ignore();
    return true;
  }

  TreeT* tree_;  // nullptr once the tree is gone
  app::TCustomerTreeHandler& handler_;
  ModelT* model_;  // a child of the view

 private:
  void expansion_by_user(const QModelIndex& Index, bool Expanded) {
    if (showing_state_ || tree_ == nullptr) return;
    while_showing_state([&] {
      platform::ui::RunGuarded([&] { tree_->SetExpanded(model_->nodeAt(Index), Expanded); });
    });
  }

  bool following_tree_ = true;
  bool showing_state_ = false;
};

}  // namespace app_ui
