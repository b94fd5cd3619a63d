// The result trees' widgets driven like a user does, offscreen, over real calculations of the
// sample installation: rows and reasons, header clicks, focusing and double-clicking a row,
// column widths, the short result's groups and its article radio buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "app/trees/tests/result_tree_fixture.h"
#include "app/ui/trees/result_tree_overview_view.h"
#include "app/ui/trees/result_tree_short_view.h"

namespace app_ui {
namespace {

using objectlist::TUniversalObject;

// Runs real calculations and shows their outcome in one of two views. The constructor makes just
// the application; a test first calls show_overview or show_short_result, which tick the anchors,
// calculate, create the view and wait until it is on screen. Until then the view pointers are
// null, and the index and click helpers must not be used. Overview rows are found by their text,
// since sorting moves them; short result rows are reached through the model or the tree's nodes.
// Results are read from the models, the trees, the project and recorded callbacks.
class ResultTreeViewTest : public app::test_support::ResultTreeFixture {
 protected:
  ResultTreeViewTest() {
    // These must outlive the constructor, because QApplication holds on to them.
    static int argc = 1;
    static char name[] = "app_ui_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
  }
  ~ResultTreeViewTest() override {
    // Both views go before the application; resetting the one a test did not create does nothing.
    overview_view_.reset();
    short_view_.reset();
    anchormodel_test::EndApplication(application_);
  }

  // EU M12 and TR M8 calculated, EU M20 rejected; the overview shown.
  void show_overview() {
    tick({"SAMPLE-EU M12 5.8", "SAMPLE-TR M8 8.8", "SAMPLE-EU M20 5.8"});
    // The view is created before the calculation, so the rows reach it while it is already
    // attached to the tree.
    overview_view_ = std::make_unique<ResultOverviewView>(overview_, *handler_);
    // Plain coloured squares stand for the verdict pictures, so the test needs no image files.
    overview_view_->overviewModel()->setImageList([](int32_t Index) {
      QPixmap pixmap(16, 16);
      pixmap.fill(Index == app::kImageAdmissible ? Qt::green : Qt::red);
      return QIcon(pixmap);
    });
    overview_view_->resize(1000, 300);
    calculate_and_build();
    overview_view_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overview_view_.get()));
  }
  ResultOverviewModel& overview_model() { return *overview_view_->overviewModel(); }
  // Columns 0 and 1 of the rows the view shows, top to bottom.
  std::vector<std::string> view_order() {
    std::vector<std::string> names;
    for (int row = 0; row < overview_model().rowCount(); ++row) {
      // Joins the two columns with one blank, giving names such as "SAMPLE-TR M8 8.8 (sample)".
      // Reasons below a row are not visited, since the loop runs over the top level.
      names.push_back(overview_model().index(row, 0).data().toString().toStdString() + " " +
                      overview_model().index(row, 1).data().toString().toStdString());
    }
    return names;
  }
  QModelIndex overview_index(const std::string& Name, int Column = 0) {
    for (int row = 0; row < overview_model().rowCount(); ++row) {
      const QModelIndex index = overview_model().index(row, 0);
      // Must join the columns in the same way as view_order, so that a name from there can be
      // looked up here.
      if (index.data().toString().toStdString() + " " +
              overview_model().index(row, 1).data().toString().toStdString() ==
          Name) {
        // The match is made on column 0, and the caller gets the cell of the same row that it
        // asked for.
        return index.siblingAtColumn(Column);
      }
    }
    // An unknown name gives an invalid index, whose data is empty.
    return {};
  }
  void click_header(int Column) {
    QHeaderView& header = *overview_view_->header();
    // The position already accounts for horizontal scrolling. A section starting at 200 with a
    // width of 100 is clicked at x = 250.
    const QPoint middle(header.sectionViewportPosition(Column) + header.sectionSize(Column) / 2,
                        header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
  }
  void click_row(const QModelIndex& Index) {
    QTest::mouseClick(overview_view_->viewport(), Qt::LeftButton, {},
                      overview_view_->visualRect(Index).center());
  }
  void double_click_row(const QModelIndex& Index) {
    QTest::mouseDClick(overview_view_->viewport(), Qt::LeftButton, {},
                       overview_view_->visualRect(Index).center());
  }

  // The short result of EU M12 5.8, shown.
  void show_short_result() {
    tick({"SAMPLE-EU M12 5.8"});
    calculate_and_build();
    // The current anchor is set after the calculation and before the tree is built, because the
    // short result shown is meant to be that of this anchor.
    project_->SetCurDuebel(anchor("SAMPLE-EU M12 5.8"));
    // Registered before the tree is built, so reports made while building are recorded too; a test
    // that counts clears the list first.
    handler_->SetOnShortResultChanged([this](const void* Sender, TUniversalObject* Artikel) {
      changes_.push_back({Sender, Artikel});
    });
    short_view_ = std::make_unique<ShortResultView>(short_result_, *handler_);
    short_view_->resize(900, 500);
    handler_->BuildShortResultTree(&short_result_);
    short_view_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(short_view_.get()));
  }
  void click_radio_button(const QModelIndex& Index) {
    QStyleOptionViewItem option;
    // Takes font, palette and state from the view, so that the style measures as it would for this
    // widget.
    option.initFrom(short_view_.get());
    option.rect = short_view_->visualRect(Index);
    // The style reserves room for the indicator only when the option says there is one; without
    // the flag there would be no box to aim at.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = short_view_->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                           &option, short_view_.get());
    // The box's position comes from the style and not from fixed numbers, so the click finds it
    // under whichever style is active.
    QTest::mouseClick(short_view_->viewport(), Qt::LeftButton, {}, box.center());
  }

  // One report of a chosen article. Both pointers are kept for comparison and own nothing.
  struct Change {
    const void* sender;
    TUniversalObject* artikel;
  };
  std::vector<Change> changes_;
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<ResultOverviewView> overview_view_;
  std::unique_ptr<ShortResultView> short_view_;
};

TEST_F(ResultTreeViewTest, OverviewShowsRowsVerdictColoursAndCollapsedReasons) {
  show_overview();
  // Fatal, because the index lookups below depend on these three rows. The rejected anchor comes
  // last.
  ASSERT_EQ(view_order(),
            (std::vector<std::string>{"SAMPLE-TR M8 8.8 (sample)", "SAMPLE-EU M12 5.8 (sample)",
                                      "SAMPLE-EU M20 5.8 (sample)"}));
  const QModelIndex admissible = overview_index("SAMPLE-EU M12 5.8 (sample)");
  const QModelIndex rejected = overview_index("SAMPLE-EU M20 5.8 (sample)");
  EXPECT_EQ(admissible.siblingAtColumn(6).data().toString().toStdString(), text(50032));
  EXPECT_EQ(admissible.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0x80, 0));
  EXPECT_EQ(rejected.data(Qt::ForegroundRole).value<QColor>(), QColor(0xFF, 0, 0));
  EXPECT_EQ(admissible.siblingAtColumn(2).data(Qt::BackgroundRole).value<QColor>(), Qt::white);
  EXPECT_TRUE(admissible.data(Qt::DecorationRole).isValid());
  // The verdict picture belongs to the first column; column 7 is checked as one that must not
  // carry it.
  EXPECT_FALSE(admissible.siblingAtColumn(7).data(Qt::DecorationRole).isValid());

  // The reasons hang below the rejected row, collapsed until the user opens it.
  ASSERT_EQ(overview_model().rowCount(rejected), 1);
  const QModelIndex reason = overview_model().index(0, 6, rejected);
  EXPECT_EQ(reason.data().toString().toStdString(), "ungültige Bauteildicke; h < 218 mm");
  EXPECT_EQ(reason.parent(), rejected);
  EXPECT_FALSE(overview_view_->isExpanded(rejected));
  overview_view_->expand(rejected);
  // Opening the row in the view must be written back to the node, so that the tree knows its state
  // too.
  EXPECT_TRUE(overview_.GetExpanded(overview_model().nodeAt(rejected)));
  // A row below a collapsed parent has an empty rectangle, so the height can be measured only
  // after the expand.
  EXPECT_EQ(overview_view_->visualRect(reason).height(), ResultOverviewView::kRowHeight);
}

TEST_F(ResultTreeViewTest, HeaderClicksSortAndRejectedRowsStayLast) {
  show_overview();
  // One header click with the sort order and the row order expected after it.
  struct Click {
    int column;
    Qt::SortOrder order;
    std::vector<std::string> rows;
  };
  // The clicks build on one another: the first on column 5 sorts ascending, the second on the same
  // column reverses it, and the one on column 2 starts ascending again. Descending swaps the two
  // admissible rows, while the rejected EU M20 stays at the end.
  const Click clicks[] = {
      {5,
       Qt::AscendingOrder,
       {"SAMPLE-TR M8 8.8 (sample)", "SAMPLE-EU M12 5.8 (sample)", "SAMPLE-EU M20 5.8 (sample)"}},
      {5,
       Qt::DescendingOrder,
       {"SAMPLE-EU M12 5.8 (sample)", "SAMPLE-TR M8 8.8 (sample)", "SAMPLE-EU M20 5.8 (sample)"}},
      {2,
       Qt::AscendingOrder,
       {"SAMPLE-TR M8 8.8 (sample)", "SAMPLE-EU M12 5.8 (sample)", "SAMPLE-EU M20 5.8 (sample)"}},
  };
  for (const Click& click : clicks) {
    click_header(click.column);
    EXPECT_EQ(view_order(), click.rows) << click.column;
    EXPECT_EQ(overview_view_->header()->sortIndicatorSection(), click.column);
    EXPECT_EQ(overview_view_->header()->sortIndicatorOrder(), click.order);
  }
}

TEST_F(ResultTreeViewTest, ClickingARowMakesItsItemTheProjectAndDoubleClickOpensIt) {
  // The anchor tree needs its nodes first, since the click on a result row is expected to focus
  // the matching one.
  handler_->BuildDuebelTree(&tree_);
  // The handler asks for the tree when it needs it and receives the pointer through the reference
  // parameter.
  handler_->SetOnGetVSTDuebel([this](app::DuebelTree*& Tree) { Tree = &tree_; });
  std::vector<TUniversalObject*> shown;
  // Captures the local list by reference; the callback is replaced further down by one that
  // captures nothing.
  handler_->SetOnShowErgebnis([&](TUniversalObject* Row) { shown.push_back(Row); });
  show_overview();

  // Column 3 is used to show that a click anywhere in the row counts, not just one on its name.
  const QModelIndex tr = overview_index("SAMPLE-TR M8 8.8 (sample)", 3);
  click_row(tr);
  app::ResultOverviewNode* node = overview_model().nodeAt(tr);
  EXPECT_EQ(overview_.GetFocusedNode(), node);
  EXPECT_EQ(project_->GetCurDuebel(), anchor("SAMPLE-TR M8 8.8"));
  // The other tree follows the click and focuses the same anchor.
  EXPECT_EQ(tree_.GetFocusedNode()->Data.Duebel, anchor("SAMPLE-TR M8 8.8"));
  double auslastung = 0;
  node->Data.Row->GetShortPropValue_Double(app::kPropSortAuslastung, auslastung);
  // Compared exactly and not within a tolerance: the project must hold the very result the row was
  // made from, not a similar one.
  EXPECT_EQ(project_->GetErgebnis()->GetMaxAuslastung(), auslastung);
  // A single click selects without opening the result.
  EXPECT_TRUE(shown.empty());

  double_click_row(tr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], node->Data.Row.get());

  // A failure behind the double click is shown, not passed to the event loop.
  handler_->SetOnShowErgebnis([](TUniversalObject*) { throw std::runtime_error("no page"); });
  dialogs_.clear();
  double_click_row(tr);
  // The parentheses make the braced list a single macro argument.
  EXPECT_EQ(dialogs_, (std::vector<std::string>{"no page"}));
}

TEST_F(ResultTreeViewTest, NoColumnGetsNarrowerThanItsTitle) {
  show_overview();
  QStringList captions;
  // The ids are in column order, so captions[5] is the text of 20049, the title of column 5.
  for (int32_t id : {50031, 210002, 50038, 130006, 140001, 20049, 50032, 50062}) {
    captions << QString::fromStdString(text(id));
  }
  overview_view_->setColumnCaptions(captions);
  EXPECT_EQ(overview_model().headerData(5, Qt::Horizontal).toString(), captions[5]);
  for (int column = 0; column < app::kOverviewColumnCount; ++column) {
    SCOPED_TRACE(column);
    // Rules out a minimum of nearly nothing, with which the comparison in the next line would hold
    // for any width.
    EXPECT_GT(overview_view_->minimumColumnWidth(column), 10);
    EXPECT_GE(overview_view_->columnWidth(column), overview_view_->minimumColumnWidth(column));
  }
  // The width of 5 lies below the minimum, which was just found to be above 10, so the view has to
  // raise it.
  overview_view_->setColumnWidth(3, 5);
  EXPECT_EQ(overview_view_->columnWidth(3), overview_view_->minimumColumnWidth(3));
}

TEST_F(ResultTreeViewTest, ShortResultShowsEveryGroupOpenWithBoldTitles) {
  show_short_result();
  ShortResultModel& model = *short_view_->shortResultModel();
  EXPECT_TRUE(short_view_->isHeaderHidden());
  // Fatal, because the loop and the lookups below address the groups by number.
  ASSERT_EQ(model.rowCount(), 3);
  for (int row = 0; row < 3; ++row) {
    const QModelIndex group = model.index(row, 0);
    EXPECT_TRUE(short_view_->isExpanded(group)) << row;
    // A title such as the method's name is longer than the first column.
    EXPECT_TRUE(short_view_->isFirstColumnSpanned(row, QModelIndex())) << row;
    EXPECT_TRUE(group.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(group.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 80, 231));
    // The first row inside the group serves as the counterpart: bold is for the titles.
    EXPECT_FALSE(model.index(0, 0, group).data(Qt::FontRole).value<QFont>().bold());
  }
  const QModelIndex forces = model.index(1, 0);
  EXPECT_EQ(model.rowCount(forces), 5);
  EXPECT_EQ(model.index(1, 1, forces).data().toString(), "2.50");
  // The first row of the third group; its column 4 holds a percentage, with two blanks before the
  // sign.
  const QModelIndex steel = model.index(0, 0, model.index(2, 0));
  EXPECT_TRUE(steel.siblingAtColumn(4).data().toString().endsWith("  %"));
  EXPECT_FALSE(short_view_->grab().isNull());  // paints radio buttons and lines without failing
}

TEST_F(ResultTreeViewTest, ClickingAnotherArticlesRadioButtonChoosesIt) {
  show_short_result();
  ShortResultModel& model = *short_view_->shortResultModel();
  // The null parent stands for the top level, so this is the first group, the one that holds the
  // articles.
  app::ShortResultNode* group = short_result_.ChildrenOf(nullptr)[0].get();
  // at() throws on an empty group, so the test fails there and does not read past the end.
  app::ShortResultNode* first = group->Children.at(0).get();
  ASSERT_NE(first->Data.Artikel, nullptr);
  // A second article beside the sample's one.
  app::TShortResultNodeData second_data;
  second_data.Caption = "second";
  // A copy made through the article list gives the second row an article object of its own, so the
  // reported pointer tells the two apart.
  second_data.Artikel =
      short_result_.GetArticleList()->CopyItem(first->Data.Artikel, true, true, 0);
  app::ShortResultNode* second = short_result_.AddChild(group, std::move(second_data));
  // Added nodes need the check type set, or the row would have no radio button to click.
  short_result_.SetCheckType(second, app::ctRadioButton);
  // Makes sure the new row is visible, since a hidden one has an empty rectangle and the click
  // would miss it.
  short_view_->expandAll();
  // Drops the reports made while the tree was built, so that the count below covers the clicks
  // alone.
  changes_.clear();

  click_radio_button(model.indexOf(second));
  EXPECT_EQ(second->CheckState, app::csCheckedNormal);
  // Nothing unticks the first article explicitly; ticking one radio button has to release the
  // other in the same group.
  EXPECT_EQ(first->CheckState, app::csUncheckedNormal);
  ASSERT_EQ(changes_.size(), 1u);
  // The sender is the tree and not the view, so a receiver compares it with the tree's address.
  EXPECT_EQ(changes_[0].sender, &short_result_);
  EXPECT_EQ(changes_[0].artikel, second->Data.Artikel);

  // Clicking the ticked one again keeps it ticked and chooses nothing new.
  click_radio_button(model.indexOf(second));
  EXPECT_EQ(second->CheckState, app::csCheckedNormal);
  // The count is still that of the first click, so the repeated click sent no report.
  EXPECT_EQ(changes_.size(), 1u);
}

}  // namespace
}  // namespace app_ui
