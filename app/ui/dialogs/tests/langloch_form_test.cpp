/*
 * Tests the picker that offers anchor layouts and slotted holes as picture buttons on a grid. A
 * request with layout type, spacing and mode is set first; placing the form then decides which
 * part of the grid shows, and a click or Escape ends it with a choice to read. The last test runs
 * the whole path through ShowLanglochDialog, from the modal form to the values written into the
 * project.
 */
#include "app/ui/dialogs/langloch_form.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "app/ui/tests/dialog_test_fixture.h"
#include "platform/exception.h"

namespace app {
namespace {

class LanglochFormTest : public app_test::DialogTest {
 protected:
  // A picker for the request, placed and shown as the opener shows it (without a modal loop).
  std::unique_ptr<TLanglochForm> Open(const TLanglochRequest& Request) {
    // The request has to be set before placing, because placing works from it and throws for a
    // type it cannot show. show() returns at once, so the caller, who owns the form, can click on
    // it.
    auto form = std::make_unique<TLanglochForm>(nullptr, params_.get());
    form->SetRequest(Request);
    form->PlaceAtStart();
    form->show();
    return form;
  }
};

TEST_F(LanglochFormTest, HoldsAFlatPictureButtonPerLayoutAndSlottedHoles) {
  TLanglochForm form(nullptr, params_.get());
  // Nine columns and seven rows of 35 pixels: 9 * 35 = 315 and 7 * 35 = 245.
  EXPECT_EQ(form.size(), QSize(315, 245));
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(206, 205, 203));
  EXPECT_EQ(form.GetParams(), params_.get());
  const QList<QToolButton*> buttons = form.findChildren<QToolButton*>();
  // The grid has 63 places but only 43 buttons; a place without one, such as column 1, row 2,
  // answers null below.
  EXPECT_EQ(buttons.size(), 43);
  for (const TLanglochCell& cell : LanglochCells()) {
    QToolButton* button = form.Button(cell);
    ASSERT_NE(button, nullptr);
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_EQ(button->objectName().toStdString(), LanglochButtonName(cell));
    // Columns and rows count from 1, so the cell {6, 6} lies at 35 * 5 = 175 in both directions.
    EXPECT_EQ(button->geometry(), QRect(35 * (cell.Column - 1), 35 * (cell.Row - 1), 35, 35));
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
  }
  EXPECT_EQ(form.Button({1, 2}), nullptr);
}

TEST_F(LanglochFormTest, AClickOnAPictureChoosesAndCloses) {
  struct Case {
    TLanglochRequest request;
    TLanglochCell clicked;
    const char* caption;
    QRect shown;  // the part of the form that shows
    TLanglochChoice expected;
  } cases[] = {
      {{6, {400, 300}, true}, {6, 6}, "Langlöcher", {175, 0, 35, 245}, {true, 6, 771}},
      {{9, {400, 300}, true}, {9, 1}, "Langlöcher", {280, 0, 35, 35}, {true, 9, 0}},
      {{6, {400, 300}, false}, {4, 1}, "Dübelgruppe", {0, 0, 315, 35}, {true, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    auto form = Open(c.request);
    EXPECT_EQ(form->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(form->mask().boundingRect(), c.shown);
    QTest::mouseClick(form->Button(c.clicked), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    const TLanglochChoice choice = form->Picker().Result();
    EXPECT_TRUE(choice.Chosen);
    EXPECT_EQ(choice.Typ, c.expected.Typ);
    EXPECT_EQ(choice.Res, c.expected.Res);
  }
}

TEST_F(LanglochFormTest, EscapeClosesWithoutAChoice) {
  for (bool langloch_mode : {false, true}) {
    auto form = Open({7, {10, 10}, langloch_mode});
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    const TLanglochChoice choice = form->Picker().Result();
    EXPECT_FALSE(choice.Chosen);
    // After Escape the type is still the requested one and the result 0, so Chosen alone tells
    // that nothing was picked.
    EXPECT_EQ(choice.Typ, 7);
    EXPECT_EQ(choice.Res, 0);
  }
}

TEST_F(LanglochFormTest, SlottedHolesOfATypeWithoutColumnAreRefusedBeforeShowing) {
  TLanglochForm form(nullptr, params_.get());
  // The grid ends at column 9, so type 13 has no column to show. Placing must throw before
  // anything is visible.
  form.SetRequest({13, {10, 10}, true});
  EXPECT_THROW(form.PlaceAtStart(), platform::EAssertionFailed);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(LanglochFormTest, TheInputTreesPickerWritesTheChoiceIntoTheProject) {
  geometrie().SetTyp(6);
  geometrie().SetLanglochvalue(66);
  std::vector<std::string> calls;
  const TLayoutEditHooks hooks{[&] { calls.push_back("layout rules"); },
                               [&] { calls.push_back("current anchor"); }};

  // The real picker, chosen by a click while it runs modally.
  WhenModal([](QWidget* shown) {
    auto* picker = dynamic_cast<TLanglochForm*>(shown);
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->Button({6, 7}), Qt::LeftButton);
  });
  EXPECT_TRUE(ShowLanglochDialog(nullptr, *params_, true, hooks));
  EXPECT_EQ(geometrie().GetLanglochvalue(), 204);
  EXPECT_EQ(params_->GetLastChangedItem(), 10011);
  EXPECT_TRUE(params_->GetChanged());
  // Both hooks run once, the layout rules before the current anchor.
  EXPECT_EQ(calls, (std::vector<std::string>{"layout rules", "current anchor"}));

  // Closed without a click: the slotted holes stay.
  WhenModal([](QWidget* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
  EXPECT_FALSE(ShowLanglochDialog(nullptr, *params_, true, hooks));
  EXPECT_EQ(geometrie().GetLanglochvalue(), 204);

  // Another layout: the slotted holes go.
  const TLanglochRunner pick_layout_8 = [](QWidget*, anchormodel::TParameters*,
                                           const TLanglochRequest& request) {
    EXPECT_FALSE(request.LanglochMode);
    EXPECT_EQ(request.Typ, 6);
    return TLanglochChoice{true, 8, 0};
  };
  EXPECT_TRUE(ShowLanglochDialog(nullptr, *params_, false, hooks, pick_layout_8));
  EXPECT_EQ(geometrie().GetTyp(), 8);
  // The 204 stored above belonged to layout 6 and must not stay with layout 8.
  EXPECT_EQ(geometrie().GetLanglochvalue(), 0);
}

}  // namespace
}  // namespace app
