// The input trees' widget driven like a user does, offscreen: what the rows show, clicks on
// check boxes, radio buttons and picture cells, the space key, hidden rows following the
// project, the pointer, the painted value boxes and lines, the focus frame, and a failing dialog
// shown rather than thrown.

#include "app/ui/trees/input_tree_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "anchormodel/ui/tests/application_fixture.h"
#include "app/trees/input_tree_paint.h"
#include "app/trees/tests/input_tree_fixture.h"
#include "app/ui/trees/input_tree_model.h"

namespace app_ui {
namespace {

namespace row = app::input_row;

// Shows the two input trees as separate top-level views and drives them by row id. The helpers
// turn an id into a view, a model index and a rectangle; the tests click there and then read the
// outcome from the model's data roles, the project, the lists the base fixture records callbacks
// in, or the pixels of a grabbed viewport. Both views exist before build() fills the trees, so
// they have to pick up rows that arrive later. They are destroyed before the application.
class InputTreeViewTest : public app::test_support::InputTreeFixture {
 protected:
  InputTreeViewTest() {
    // QApplication refers to argc and argv as long as it lives, hence the statics.
    static int argc = 1;
    static char name[] = "app_ui_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
    geometrie_view_ = std::make_unique<InputTreeView>(geometrie_, *handler_);
    belastung_view_ = std::make_unique<InputTreeView>(belastung_, *handler_);
    build();
    // Side by side: on an X server the pointer reaches only the window on top.
    int left = 0;
    for (InputTreeView* view : {geometrie_view_.get(), belastung_view_.get()}) {
      // The first view covers x from 0 to 359 and the second starts at 400, so neither hides the
      // other.
      view->setGeometry(left, 0, 360, 900);
      left += 400;
      view->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    }
  }
  ~InputTreeViewTest() override {
    geometrie_view_.reset();
    belastung_view_.reset();
    anchormodel_test::EndApplication(application_);
  }

  InputTreeView& view_of(int32_t RowId) {
    return &tree_of(RowId) == &geometrie_ ? *geometrie_view_ : *belastung_view_;
  }
  QModelIndex index_of(int32_t RowId, int Column = 0) {
    // Falls back to the caption column; the index also carries the row's parent, which row_hidden
    // needs.
    return view_of(RowId).inputModel()->indexOf(row(RowId), Column);
  }
  QString shown_text(int32_t RowId, int Column) {
    return index_of(RowId, Column).data().toString();
  }
  bool row_hidden(int32_t RowId) {
    const QModelIndex index = index_of(RowId);
    // Row numbers count within a parent, so the row alone would not identify the node.
    return view_of(RowId).isRowHidden(index.row(), index.parent());
  }
  void click_check(int32_t RowId) {
    InputTreeView& view = view_of(RowId);
    const QRect box = view.checkRect(index_of(RowId));
    // A failed ASSERT leaves just this helper, and the calling test runs on. An empty rectangle
    // means the row shows no box to click.
    ASSERT_FALSE(box.isEmpty()) << RowId;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box.center());
  }
  void click_cell(int32_t RowId, int Column) {
    InputTreeView& view = view_of(RowId);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(index_of(RowId, Column)).center());
  }
  QColor pixel(int32_t RowId, int Column, QPoint Offset) {
    InputTreeView& view = view_of(RowId);
    // The grab and visualRect share the viewport's origin, so a cell offset can be used as an
    // image position, given one image pixel per logical pixel.
    const QImage image = view.viewport()->grab().toImage();
    const QRect rect = view.visualRect(index_of(RowId, Column));
    return image.pixelColor(rect.topLeft() + Offset);
  }

  std::unique_ptr<QApplication> application_;
  std::unique_ptr<InputTreeView> geometrie_view_;
  std::unique_ptr<InputTreeView> belastung_view_;
};

TEST_F(InputTreeViewTest, ShowsTheRowsWithTheirTextsAndTheTreesSettings) {
  InputTreeView& view = *geometrie_view_;
  EXPECT_TRUE(view.isHeaderHidden());
  EXPECT_EQ(view.columnWidth(1), 99);
  EXPECT_EQ(view.columnWidth(2), 33);
  EXPECT_EQ(view.indentation(), 14);
  EXPECT_EQ(view.inputModel()->rowCount(), 4);  // the top rows
  struct Case {
    int32_t id;
    const char* caption;
    const char* value;
    const char* unit;
  };
  // The rows come from both trees. A unit of one blank differs from an empty one: 10002 keeps its
  // three columns, while 10001, with neither value nor unit, is spanned.
  const Case cases[] = {{10001, "Beton", "", ""},
                        {10002, "Betongüte", "C20/25", " "},
                        {10046, "Achsabstand sy1", "100", "mm"},
                        {10026, "Dicke der Ankerplatte", "10", "mm"},
                        {10034, "Nd", "0,000", "kN"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(shown_text(c.id, 0), QString::fromUtf8(c.caption));
    EXPECT_EQ(shown_text(c.id, 1), QString::fromUtf8(c.value));
    EXPECT_EQ(shown_text(c.id, 2), QString::fromUtf8(c.unit));
    const QModelIndex parent = index_of(c.id).parent();
    // Top rows have no valid parent and so nothing that would have to be expanded.
    if (parent.isValid()) {
      EXPECT_TRUE(view_of(c.id).isExpanded(parent));
    }
  }
  // The role holds a combination of flags; the mask leaves out the vertical part.
  EXPECT_EQ(index_of(10002, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
            Qt::AlignRight);
  EXPECT_EQ(index_of(10040).data(Qt::SizeHintRole).toSize().height(), 40);
  // A missing check state would convert to Unchecked, so comparing with Checked also proves that
  // the row has a box.
  EXPECT_EQ(index_of(10005).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  EXPECT_TRUE(index_of(10001).data(Qt::FontRole).value<QFont>().bold());
  // A group without value or unit runs over the whole width.
  EXPECT_TRUE(view.isFirstColumnSpanned(index_of(10001).row(), {}));
  EXPECT_FALSE(view.isFirstColumnSpanned(index_of(10002).row(), index_of(10001)));
}

TEST_F(InputTreeViewTest, ClickingAnEdgeBoxTicksItAndShowsItsDistance) {
  // The distance is set while the edge is still off; the row shows it once the box is ticked.
  geometrie().Setc1(175);
  click_check(row::RandLinks);
  EXPECT_TRUE(geometrie().GetisRandLinks());
  EXPECT_EQ(shown_text(row::RandLinks, 1), "175");
  EXPECT_EQ(shown_text(row::RandLinks, 2), "mm");
  EXPECT_EQ(index_of(row::RandLinks).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  EXPECT_EQ(project_->GetLastChangedItem(), row::RandLinks);
  EXPECT_TRUE(project_->GetChanged());

  click_check(row::RandLinks);
  EXPECT_FALSE(geometrie().GetisRandLinks());
  EXPECT_EQ(shown_text(row::RandLinks, 1), "");
  // The unit goes back to one blank, not to an empty text.
  EXPECT_EQ(shown_text(row::RandLinks, 2), " ");
}

TEST_F(InputTreeViewTest, ClickingARadioButtonSwitchesTheConcreteAndItsPartner) {
  click_check(row::Gerissen);
  EXPECT_TRUE(material().GetGerissen());
  EXPECT_TRUE(ticked(row::Gerissen));
  EXPECT_FALSE(ticked(row::Ungerissen));
  // Cleared so that anything recorded from here on belongs to the second click.
  selected_.clear();
  click_check(row::Gerissen);  // already ticked: nothing
  EXPECT_TRUE(material().GetGerissen());
  EXPECT_TRUE(selected_.empty());
  // The counter is not reset between the clicks: the one change is the first click's, and the
  // second adds none.
  EXPECT_EQ(data_changed_, 1);
}

TEST_F(InputTreeViewTest, SwitchingDesignValuesOffShowsThePermanentAndVariableLoads) {
  // Design values are on at the start; the two load groups replace each other, so exactly one of
  // them is hidden before and after the click.
  EXPECT_FALSE(row_hidden(row::Bemessungslasten));
  EXPECT_TRUE(row_hidden(row::AeussereLasten));
  click_check(row::Bemessungswerte);
  EXPECT_TRUE(row_hidden(row::Bemessungslasten));
  EXPECT_FALSE(row_hidden(row::AeussereLasten));
  EXPECT_FALSE(belastung().GetBemessungswerte());
}

TEST_F(InputTreeViewTest, TheSpaceKeyOperatesTheFocusedRow) {
  handler_->FocusNode(&geometrie_, row(row::FloodedBoreHole), 0);
  // Focusing through the handler must also move the view's current index, because the space key
  // acts on that row.
  EXPECT_EQ(geometrie_view_->currentIndex(), index_of(row::FloodedBoreHole, 0));
  QTest::keyClick(geometrie_view_.get(), Qt::Key_Space);
  EXPECT_TRUE(geometrie().GetFloodedBoreHole());
  EXPECT_TRUE(ticked(row::FloodedBoreHole));
}

// A check-box row opens no editor: its first cell is framed while the tree has the keyboard
// focus, and the frame goes with the focus.
TEST_F(InputTreeViewTest, TheFocusedCheckBoxRowIsFramed) {
  InputTreeView& view = view_of(row::FloodedBoreHole);
  handler_->FocusNode(&geometrie_, row(row::FloodedBoreHole), 0);
  ASSERT_EQ(view.currentIndex(), index_of(row::FloodedBoreHole, 0));
  const QRect cell = view.visualRect(index_of(row::FloodedBoreHole));
  // Takes a fresh picture at each call and cuts out the first cell, so that two states can be
  // compared pixel by pixel.
  const auto shown = [&] { return view.viewport()->grab().toImage().copy(cell); };
  const auto focus_on = [&](InputTreeView& View) {
    View.activateWindow();
    View.setFocus();
    // Activating a window is asynchronous on some platforms, so the focus is waited for, up to two
    // seconds.
    return QTest::qWaitFor([&] { return View.hasFocus(); }, 2000);
  };
  // The focus goes to the other tree first, to get a picture of the same current row without the
  // frame.
  ASSERT_TRUE(focus_on(*belastung_view_));
  const QImage unfocused = shown();
  ASSERT_TRUE(focus_on(view));
  const QImage focused = shown();
  // Not the cell's text or box: the frame lies along the cell's edge.
  EXPECT_NE(focused.pixelColor(1, cell.height() / 2), unfocused.pixelColor(1, cell.height() / 2));
  ASSERT_TRUE(focus_on(*belastung_view_));
  // Compares the whole cell, so no trace of the frame may stay behind.
  EXPECT_EQ(shown(), unfocused);
}

TEST_F(InputTreeViewTest, ClickingAPictureAsksForTheLayoutDialogAndLeavesNoFocus) {
  click_cell(row::Langloecher, 1);
  EXPECT_EQ(layout_dialogs_, std::vector<bool>{true});
  // The click on a picture acts as a button: neither the view nor the tree keeps the row as its
  // current one.
  EXPECT_FALSE(geometrie_view_->currentIndex().isValid());
  EXPECT_EQ(geometrie_.GetFocusedNode(), nullptr);
  click_cell(row::DuebelAnordnung, 1);
  // The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(layout_dialogs_, (std::vector<bool>{true, false}));
}

TEST_F(InputTreeViewTest, ClickingAValueCellTellsTheWindowAndStartsItsEdit) {
  click_cell(10025, 1);
  ASSERT_FALSE(selected_.empty());
  // Only the last report is compared, so earlier ones during the same click do no harm.
  EXPECT_EQ(selected_.back(), (app::test_support::NodeSelected{10025, true, false}));
  EXPECT_EQ(belastung_.GetEditNode(), row(10025));
  EXPECT_EQ(belastung_.GetEditColumn(), 1);
  EXPECT_EQ(belastung_view_->currentIndex(), index_of(10025, 1));
}

TEST_F(InputTreeViewTest, ThePointerTurnsToAHandOverAPicture) {
  InputTreeView& view = *geometrie_view_;
  // On an X server the pointer moves for real and its motion arrives later.
  const auto pointer_shows = [&](Qt::CursorShape Shape) {
    return QTest::qWaitFor([&] { return view.viewport()->cursor().shape() == Shape; }, 2000);
  };
  QTest::mouseMove(view.viewport(), view.visualRect(index_of(row::DuebelAnordnung, 1)).center());
  EXPECT_TRUE(pointer_shows(Qt::PointingHandCursor));
  // Moving on to a caption cell checks that the hand does not stay once the picture is left.
  QTest::mouseMove(view.viewport(), view.visualRect(index_of(row::Dicke, 0)).center());
  EXPECT_TRUE(pointer_shows(Qt::ArrowCursor));
}

TEST_F(InputTreeViewTest, ValueCellsAreBoxedAndTopRowsUnderlined) {
  // The three offsets step inward along the diagonal: (0,0) is still the cell, (1,1) the outline
  // and (2,2) the inside of the box.
  const QColor box = pixel(row::Dicke, 1, {2, 2});
  // rgb() sets the alpha byte to 0xFF; the mask removes it, since the constants hold the colour
  // alone.
  EXPECT_EQ(box.rgb() & 0xFFFFFF, app::kInputValueBoxFill);
  EXPECT_EQ(pixel(row::Dicke, 1, {1, 1}).rgb() & 0xFFFFFF, app::kInputValueBoxOutline);
  EXPECT_EQ(pixel(row::Dicke, 1, {0, 0}).rgb() & 0xFFFFFF, app::kInputCellFill);
  // An unticked edge has no value box.
  EXPECT_EQ(pixel(row::RandLinks, 1, {2, 2}).rgb() & 0xFFFFFF, app::kInputCellFill);
  const QRect top = geometrie_view_->visualRect(index_of(row::Beton, 0));
  // The line lies on the last pixel row of the cell: with a height of 20 that is offset 19.
  EXPECT_EQ(pixel(row::Beton, 0, {top.width() / 2, top.height() - 1}).rgb() & 0xFFFFFF,
            app::kInputGroupLineColour);
}

// The cells draw no selection, and neither does the indent beside them: the selected row's
// indent shows the tree's background.
TEST_F(InputTreeViewTest, TheSelectedRowsIndentShowsNoSelection) {
  InputTreeView& view = view_of(row::Dicke);
  const QModelIndex selected = index_of(row::Dicke);
  // Selects the whole row, as a click could; without a selection the background check below would
  // prove nothing.
  view.selectionModel()->setCurrentIndex(
      selected, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  ASSERT_TRUE(view.selectionModel()->isSelected(selected));
  const QImage image = view.viewport()->grab().toImage();
  // The first cell begins after the indent, so half its left edge lies inside the indent: a cell
  // starting at 28 is sampled at 14.
  const int indent = view.visualRect(selected).left() / 2;
  // Zero would mean there is no indent, and the sample could fall on the cell itself.
  ASSERT_GT(indent, 0);
  const int y = view.visualRect(selected).center().y();
  EXPECT_EQ(image.pixelColor(indent, y), view.palette().color(QPalette::Base));
}

TEST_F(InputTreeViewTest, AFailingDialogIsShownNotThrown) {
  app::TInputConditionDialogs dialogs;
  // The return type has to be written out, because a body that only throws would be deduced as
  // void.
  dialogs.Duebelbiegung = [](QWidget*, anchormodel::TParameters&) -> bool {
    throw std::runtime_error("bending dialog failed");
  };
  handler_->SetConditionDialogs(dialogs);
  dialogs_.clear();
  click_check(row::Duebelbiegung);
  // The exception's text arrives in the recorded dialogs, which shows that it was caught on the
  // way out of the click.
  EXPECT_EQ(dialogs_, std::vector<std::string>{"bending dialog failed"});
  // The dialog never returned, so the tick it should have confirmed is not set.
  EXPECT_FALSE(ticked(row::Duebelbiegung));
}

}  // namespace
}  // namespace app_ui
