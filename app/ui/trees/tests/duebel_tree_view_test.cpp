// The anchor tree's widget driven like a user does, offscreen: ticks by mouse and keyboard,
// header clicks, rows hidden by the filters, focus and the current anchor, and what each cell
// shows.

#include "app/ui/trees/duebel_tree_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "app/trees/tests/duebel_tree_fixture.h"
#include "app/ui/trees/duebel_tree_model.h"

namespace app_ui {
namespace {

using app::csCheckedNormal;
using app::csUncheckedNormal;
using app::test_support::AnchorSpec;

// The tree, the handler, the project and the records of dialogs and change events come from the
// base fixture; this class adds the application and the widget. The tests send real mouse and key
// events and then check both sides: what the view shows and what reached the project.
class DuebelTreeViewTest : public app::test_support::DuebelTreeFixture {
 protected:
  DuebelTreeViewTest() {
    // Static because QApplication keeps a reference to argc and uses argv for as long as it lives.
    static int argc = 1;
    static char name[] = "app_ui_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
  }
  ~DuebelTreeViewTest() override {
    // The widget has to go first, since a QWidget must not outlive its QApplication.
    view_.reset();
    anchormodel_test::EndApplication(application_);
  }

  // The view over anchors a (M12), b (M16) and c (M8), built and shown.
  void show_view(const std::vector<AnchorSpec>& Specs = {{.Name = "a"},
                                                         {.Name = "b", .Durchmesser = 16},
                                                         {.Name = "c", .Durchmesser = 8}}) {
    use_anchors(Specs);
    // The view is made before the tree is built, so the rows reach it as a change of a tree it
    // already watches. Clicks need real geometry, hence the fixed size and the wait until the
    // window is exposed.
    view_ = std::make_unique<DuebelTreeView>(tree_, *handler_);
    view_->resize(400, 300);
    handler_->BuildDuebelTree(&tree_);
    view_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
  }
  DuebelTreeModel& model() { return *view_->duebelModel(); }
  QModelIndex index_of(const std::string& Name, int Column = 0) {
    return model().indexOf(node(Name), Column);
  }
  // The names of the rows the view shows, top to bottom.
  std::vector<std::string> view_order() {
    std::vector<std::string> names;
    // Filtered rows stay in the model and are hidden in the view, so counting model rows alone
    // would not show the effect of a filter.
    for (int row = 0; row < model().rowCount(); ++row) {
      if (!view_->isRowHidden(row, {})) {
        names.push_back(model().nodeAt(model().index(row, 0))->Data.Duebel->GetName());
      }
    }
    return names;
  }
  // The tick box is no widget of its own, so the style is asked where it would draw one for this
  // cell. Both features are set because the style lays out the indicator beside the text.
  // visualRect gives viewport coordinates, which is why the click goes to the viewport.
  void click_check_box(const QModelIndex& Index) {
    QStyleOptionViewItem option;
    option.initFrom(view_.get());
    option.rect = view_->visualRect(Index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box =
        view_->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view_.get());
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, box.center());
  }
  void click_header(int Column) {
    QHeaderView& header = *view_->header();
    // The middle of the section keeps clear of its edges, where a press would start a resize. The
    // position is looked up by logical column, so it holds although the icon column is displayed
    // first.
    const QPoint middle(header.sectionViewportPosition(Column) + header.sectionSize(Column) / 2,
                        header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
  }

  std::unique_ptr<QApplication> application_;
  std::unique_ptr<DuebelTreeView> view_;
};

TEST_F(DuebelTreeViewTest, ClickingTheTickBoxUnticksAndTicksTheAnchor) {
  show_view();
  click_check_box(index_of("b"));
  EXPECT_EQ(node("b")->CheckState, csUncheckedNormal);
  EXPECT_FALSE(anchor("b")->GetStatus_X());
  EXPECT_FALSE(calculate_flag(anchor("b")));
  EXPECT_EQ(index_of("b").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
  EXPECT_EQ(project_->GetLastChangedItem(), 10103);
  EXPECT_TRUE(project_->GetChanged());
  // Unticking one anchor must leave its neighbours in the calculation.
  EXPECT_TRUE(calculate_flag(anchor("a")));

  click_check_box(index_of("b"));
  EXPECT_EQ(node("b")->CheckState, csCheckedNormal);
  EXPECT_TRUE(calculate_flag(anchor("b")));
}

TEST_F(DuebelTreeViewTest, SpaceTicksTheFocusedRowFromAnyCell) {
  show_view();
  view_->setFocus();
  // Column 3 holds no tick box, so this shows that Space acts on the row and not on the focused
  // cell.
  view_->setCurrentIndex(index_of("c", 3));
  EXPECT_EQ(project_->GetCurDuebel(), anchor("c"));

  QTest::keyClick(view_.get(), Qt::Key_Space);
  EXPECT_FALSE(calculate_flag(anchor("c")));
  EXPECT_EQ(project_->GetCurDuebel(), nullptr);  // the current anchor was unticked
  // The project has no current anchor any more, yet the key still finds row c, because the view's
  // focus stayed there.
  QTest::keyClick(view_.get(), Qt::Key_Space);
  EXPECT_TRUE(calculate_flag(anchor("c")));
}

TEST_F(DuebelTreeViewTest, HeaderClicksSortAndShowTheGlyph) {
  show_view();
  EXPECT_EQ(view_order(), (std::vector<std::string>{"a", "b", "c"}));

  struct Click {
    int column;
    Qt::SortOrder order;
    std::vector<std::string> rows;
  };
  // Column 2 orders by diameter: 8, 12, 16 gives c, a, b. A second click on the same column turns
  // the order round, and a click on another column starts ascending again.
  const Click clicks[] = {{2, Qt::AscendingOrder, {"c", "a", "b"}},
                          {2, Qt::DescendingOrder, {"b", "a", "c"}},
                          {0, Qt::AscendingOrder, {"a", "b", "c"}}};
  for (const Click& click : clicks) {
    click_header(click.column);
    EXPECT_EQ(view_order(), click.rows) << click.column;
    EXPECT_EQ(view_->header()->sortIndicatorSection(), click.column);
    EXPECT_EQ(view_->header()->sortIndicatorOrder(), click.order);
  }
}

// The first click sorts to c, a, b and the second to b, a, c, so row b travels from position 1 to
// 2 and then to 0. The current index has to follow the anchor, not the row number, and the
// selection has to go with it.
TEST_F(DuebelTreeViewTest, SortingKeepsTheFocusedRow) {
  show_view();
  view_->setCurrentIndex(index_of("b"));
  click_header(2);
  click_header(2);
  EXPECT_EQ(model().nodeAt(view_->currentIndex()), node("b"));
  EXPECT_TRUE(view_->selectionModel()->isRowSelected(index_of("b").row(), {}));
}

TEST_F(DuebelTreeViewTest, FiltersHideRowsInTheView) {
  show_view();
  // With 0 taken out and 16 put in, just the M16 anchor passes. Once 0 is back all three show,
  // although 16 is still in the list.
  project_->DeleteDurchmesser(0);
  project_->AddDurchmesser(16);
  handler_->UpdateDuebelTreeNodes(&tree_);
  EXPECT_EQ(view_order(), (std::vector<std::string>{"b"}));

  project_->AddDurchmesser(0);
  handler_->UpdateDuebelTreeNodes(&tree_);
  EXPECT_EQ(view_order(), (std::vector<std::string>{"a", "b", "c"}));

  // A rebuild shows the filters at once.
  project_->GetProjektParameter()->SetShowDuebelVerzinkt(false);
  // The three anchors share the fixture's default steel, so this one switch hides them all.
  handler_->BuildDuebelTree(&tree_);
  EXPECT_EQ(view_order(), (std::vector<std::string>{}));
}

TEST_F(DuebelTreeViewTest, ClickingARowOrSelectDuebelMakesItCurrent) {
  show_view();
  // Column 3 is clicked to stay off the tick box, which would change the calculation flag as well.
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {},
                    view_->visualRect(index_of("c", 3)).center());
  EXPECT_EQ(project_->GetCurDuebel(), anchor("c"));
  EXPECT_EQ(duebel_changed_, 1);

  handler_->SelectDuebel(&tree_, anchor("a"));
  EXPECT_EQ(model().nodeAt(view_->currentIndex()), node("a"));
  EXPECT_TRUE(view_->selectionModel()->isRowSelected(index_of("a").row(), {}));
  EXPECT_EQ(project_->GetCurDuebel(), anchor("a"));
  // One event for each change: when SelectDuebel moves the view's focus, that move must not come
  // back as a second report.
  EXPECT_EQ(duebel_changed_, 2);
}

// A filter or an untick drops the current anchor: no row may then look current, and a click on
// the row the focus stayed on makes its anchor current again.
TEST_F(DuebelTreeViewTest, ARowDroppedAsCurrentLooksSoAndAClickTakesItBack) {
  show_view();
  const auto click_row = [&](const std::string& Name) {
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {},
                      view_->visualRect(index_of(Name, 3)).center());
  };
  click_row("b");
  ASSERT_EQ(project_->GetCurDuebel(), anchor("b"));

  // Leaves 12 as the one diameter shown, which drops b as the current anchor.
  project_->DeleteDurchmesser(0);
  project_->AddDurchmesser(12);  // b (M16) hidden
  handler_->UpdateDuebelTreeNodes(&tree_);
  EXPECT_EQ(project_->GetCurDuebel(), nullptr);
  project_->AddDurchmesser(0);
  handler_->UpdateDuebelTreeNodes(&tree_);
  // Bringing the row back does not make its anchor current again, so the selection must stay empty
  // as well. The click that follows lands on the row that still has the focus, where Qt sees no
  // change of the current index; it must count all the same.
  EXPECT_FALSE(view_->selectionModel()->hasSelection());
  click_row("b");
  EXPECT_EQ(project_->GetCurDuebel(), anchor("b"));

  click_check_box(index_of("b"));
  EXPECT_EQ(project_->GetCurDuebel(), nullptr);
  click_row("b");  // the focus stayed on b
  // An unticked anchor can be the current one; the tick and being current are separate states.
  EXPECT_EQ(project_->GetCurDuebel(), anchor("b"));
}

TEST_F(DuebelTreeViewTest, CellsShowTextsIconsHintsAndTheIconColumnFirst) {
  show_view({{.Name = "a"},
             {.Name = "rebar", .Steel = app::test_support::Material::Rebar, .Zulassung = " "}});
  // One accepted and one rejected anchor, since the icon's column and the hint depend on this.
  tree_.SetApplicability(node("a"), true, "");
  tree_.SetApplicability(node("rebar"), false, "zu dünn");
  std::vector<int> icons_asked;
  // Notes each index asked for, so the test can check which icons are requested as well as where
  // they appear.
  model().setImageList([&](int32_t Index) {
    icons_asked.push_back(Index);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
  });
  // Four titles for five columns: the icon column, number 4, has none, and its header must answer
  // with an invalid value.
  model().setColumnCaptions({"Bezeichnung", "Typ", "Ø", "Material"});

  const QModelIndex rebar = index_of("rebar");
  // Both anchors have the default diameter of 12, but a rebar is written with Ø where the other
  // has M.
  EXPECT_EQ(rebar.siblingAtColumn(2).data().toString(), QString::fromUtf8("Ø12"));
  EXPECT_EQ(rebar.siblingAtColumn(3).data().toString(), "BSt 500");
  EXPECT_EQ(rebar.siblingAtColumn(1).data(Qt::ToolTipRole).toString(),
            QString::fromUtf8("zu dünn"));
  // The rejected anchor has its icon beside the name in column 0 and none in column 4; for the
  // accepted one it is the other way round.
  EXPECT_FALSE(rebar.data(Qt::DecorationRole).isNull());
  EXPECT_TRUE(rebar.siblingAtColumn(4).data(Qt::DecorationRole).isNull());
  const QModelIndex a = index_of("a");
  EXPECT_EQ(a.siblingAtColumn(2).data().toString(), "M12");
  EXPECT_EQ(a.siblingAtColumn(3).data(Qt::ToolTipRole).toString(), "verzinkt 5.8");
  EXPECT_TRUE(a.data(Qt::DecorationRole).isNull());
  EXPECT_FALSE(a.siblingAtColumn(4).data(Qt::DecorationRole).isNull());
  // Four cells were asked for an icon but just two requests arrived, so an empty cell does not
  // consult the image list. This has to be checked before events are processed, as a repaint would
  // ask again.
  EXPECT_EQ(icons_asked, (std::vector<int>{13, 39}));

  EXPECT_TRUE(model().flags(a) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(model().flags(a.siblingAtColumn(1)) & Qt::ItemIsUserCheckable);
  EXPECT_EQ(model().headerData(0, Qt::Horizontal).toString(), "Bezeichnung");
  EXPECT_TRUE(model().headerData(4, Qt::Horizontal).isNull());
  // logicalIndex takes a position on screen and gives the column there: the icon column 4 comes
  // first and column 0 follows it.
  EXPECT_EQ(view_->header()->logicalIndex(0), 4);
  EXPECT_EQ(view_->header()->logicalIndex(1), 0);
  EXPECT_EQ(view_->columnWidth(1), 45);

  // Hovering picks the hint mode: the reason always shows for a rejected anchor.
  QTest::mouseMove(view_->viewport(), view_->visualRect(rebar.siblingAtColumn(1)).center());
  EXPECT_EQ(tree_.GetHintMode(), app::hmHint);
  QTest::mouseMove(view_->viewport(), view_->visualRect(a.siblingAtColumn(1)).center());
  EXPECT_EQ(tree_.GetHintMode(), app::hmTooltip);
}

TEST_F(DuebelTreeViewTest, AnExceptionInAHandlerEventGoesToTheMessageDialog) {
  show_view();
  // The click runs inside Qt's event handling, which an exception must not cross. It has to end up
  // as one dialog with the exception's text.
  handler_->SetOnDuebelChanged([](const void*) { throw std::runtime_error("kaputt"); });
  click_check_box(index_of("a"));
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0], "kaputt");
  // The tick itself happened before the event.
  EXPECT_FALSE(calculate_flag(anchor("a")));
}

// The tree is destroyed while the view is still alive. The model must then report no rows, and
// showing the view or clicking its header must cause no dialog. The view is a local variable, so
// it is gone before the fixture ends the application.
TEST_F(DuebelTreeViewTest, TheViewOutlivingItsTreeShowsNothing) {
  auto tree = std::make_unique<app::DuebelTree>();
  use_anchors({{.Name = "a"}});
  DuebelTreeView view(*tree, *handler_);
  handler_->BuildDuebelTree(tree.get());
  // Makes sure there was a row to lose; otherwise the 0 after the reset would prove nothing.
  ASSERT_EQ(view.model()->rowCount(), 1);
  tree.reset();
  EXPECT_EQ(view.model()->rowCount(), 0);
  view.show();
  QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(dialogs_.empty());
}

}  // namespace
}  // namespace app_ui
