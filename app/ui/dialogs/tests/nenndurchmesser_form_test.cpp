/*
 * Tests the dialog that chooses the nominal diameters to filter by. Its list of tick boxes and the
 * box for all of them keep each other in step; the set is loaded from the project and written back
 * only on OK. The helpers fill and read the set in the project and click exactly on the tick
 * marks. In the project, diameter 0 stands for all diameters.
 */
#include "app/ui/dialogs/nenndurchmesser_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>
#include <vector>

#include "app/ui/tests/dialog_test_fixture.h"

namespace app {
namespace {

class NenndurchmesserFormTest : public app_test::DialogTest {
 protected:
  void set_diameters(const std::vector<double>& Values) {
    // Existing diameters are removed first, including the 0 for all, so that afterwards the set
    // holds just the given values.
    for (int32_t d : kNenndurchmesser) params_->DeleteDurchmesser(d);
    params_->DeleteDurchmesser(0);
    for (double d : Values) params_->AddDurchmesser(d);
  }
  std::vector<double> diameters() {
    std::vector<double> values;
    // Reads 0 first and then the sizes in the order of the list, so the result does not depend on
    // the order in which they were added.
    if (params_->IsDurchmesserEnabled(0)) values.push_back(0);
    for (int32_t d : kNenndurchmesser)
      if (params_->IsDurchmesserEnabled(d)) values.push_back(d);
    return values;
  }
  static std::vector<bool> ticks(const TNenndurchmesserForm& Form) {
    std::vector<bool> entries;
    for (int i = 0; i < Form.chblstDurchmesser->count(); ++i)
      entries.push_back(Form.chblstDurchmesser->item(i)->checkState() == Qt::Checked);
    return entries;
  }
  // A click on the all box's tick box.
  static void click_all(TNenndurchmesserForm& Form) {
    // The style is asked where it draws the tick mark, since its place and size differ between
    // platforms.
    QStyleOptionButton option;
    option.initFrom(Form.chbAlle);
    const QRect box =
        Form.chbAlle->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, Form.chbAlle);
    QTest::mouseClick(Form.chbAlle, Qt::LeftButton, {}, box.center());
  }
  // Ticks or unticks an entry by a click on its tick box.
  static void click_entry(TNenndurchmesserForm& Form, int Row) {
    QListWidget* list = Form.chblstDurchmesser;
    const QRect item = list->visualItemRect(list->item(Row));
    QStyleOptionViewItem option;
    option.rect = item;
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    // Item rectangles are given in coordinates of the viewport, so the click goes there and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
  }
};

TEST_F(NenndurchmesserFormTest, ListsTheNominalDiametersWithTheirTexts) {
  TNenndurchmesserForm form;
  EXPECT_EQ(form.chbAlle->text(), "Alle");
  EXPECT_EQ(form.btnOK->text(), "OK");
  EXPECT_TRUE(form.btnOK->isDefault());
  ASSERT_EQ(form.chblstDurchmesser->count(), 12);
  EXPECT_EQ(form.chblstDurchmesser->item(0)->text(), "8 mm");
  EXPECT_EQ(form.chblstDurchmesser->item(11)->text(), "32 mm");
  // The form grows with its rows plus a fixed 88 pixels: with rows 17 pixels high it would be 12 *
  // 17 + 88 = 292.
  EXPECT_EQ(form.height(), 12 * form.chblstDurchmesser->sizeHintForRow(0) + 88);
  form.show();
  QListWidget* list = form.chblstDurchmesser;
  EXPECT_LE(list->visualItemRect(list->item(11)).bottom(), list->viewport()->height())
      << "every entry shows without scrolling";
}

TEST_F(NenndurchmesserFormTest, TheAllBoxAndTheEntriesFollowEachOther) {
  TNenndurchmesserForm form;
  form.show();
  click_all(form);
  EXPECT_EQ(ticks(form), std::vector<bool>(12, true));

  // Taking one entry away clears the box for all but must leave the other eleven ticks alone.
  click_entry(form, 4);
  EXPECT_FALSE(form.chbAlle->isChecked());
  std::vector<bool> expected(12, true);
  expected[4] = false;
  EXPECT_EQ(ticks(form), expected);

  // With the last missing entry back, the box for all ticks itself.
  click_entry(form, 4);
  EXPECT_TRUE(form.chbAlle->isChecked());

  click_all(form);
  EXPECT_EQ(ticks(form), std::vector<bool>(12, false));
}

TEST_F(NenndurchmesserFormTest, OpensAboveTheFilterPanelWithTheProjectsSet) {
  QWidget window;
  window.setGeometry(100, 100, 400, 500);
  auto* panel = new QFrame(&window);
  panel->setGeometry(20, 400, 250, 40);
  window.show();
  set_diameters({12, 16});

  TNenndurchmesserForm form;
  form.PlaceAbove(panel);
  form.LoadFrom(*params_);
  const QPoint panel_top_left = panel->mapToGlobal(QPoint(0, 0));
  // The bottom of the form meets the top of the panel, so its y is the top of the panel on the
  // screen minus its own height. The width is taken from the panel.
  EXPECT_EQ(form.pos(), QPoint(panel_top_left.x(), panel_top_left.y() - form.height()));
  EXPECT_EQ(form.width(), 250);
  EXPECT_FALSE(form.chbAlle->isChecked());
  // The entries at index 2 and 4 are 12 mm and 16 mm, the two diameters set above.
  EXPECT_EQ(ticks(form), (std::vector<bool>{false, false, true, false, true, false, false, false,
                                            false, false, false, false}));

  // The single 0 must open with every entry ticked, not with none.
  set_diameters({0});
  TNenndurchmesserForm all;
  all.LoadFrom(*params_);
  EXPECT_TRUE(all.chbAlle->isChecked());
  EXPECT_EQ(ticks(all), std::vector<bool>(12, true));
}

TEST_F(NenndurchmesserFormTest, OkStoresTheTicksAndClosingLeavesTheSet) {
  QFrame panel;
  panel.setGeometry(50, 600, 250, 40);
  panel.show();
  set_diameters({12, 16});

  WhenModal([](QWidget* shown) {
    auto* form = dynamic_cast<TNenndurchmesserForm*>(shown);
    ASSERT_NE(form, nullptr);
    // Ticks 8 mm and then leaves with Escape; the set must still be 12 and 16.
    click_entry(*form, 0);
    QTest::keyClick(form, Qt::Key_Escape);
  });
  EXPECT_FALSE(ShowNenndurchmesserDialog(&panel, *params_));
  EXPECT_EQ(diameters(), (std::vector<double>{12, 16}));

  WhenModal([](QWidget* shown) {
    auto* form = dynamic_cast<TNenndurchmesserForm*>(shown);
    ASSERT_NE(form, nullptr);
    click_entry(*form, 0);  // 8 mm on
    click_entry(*form, 2);  // 12 mm off
    QTest::mouseClick(form->btnOK, Qt::LeftButton);
  });
  EXPECT_TRUE(ShowNenndurchmesserDialog(&panel, *params_));
  EXPECT_EQ(diameters(), (std::vector<double>{8, 16}));

  // The set is now 8 and 16, so the box for all opens unticked and one click ticks everything. OK
  // then stores this as the 0 for all, which the project shows as "Alle".
  WhenModal([](QWidget* shown) {
    auto* form = dynamic_cast<TNenndurchmesserForm*>(shown);
    ASSERT_NE(form, nullptr);
    click_all(*form);
    QTest::mouseClick(form->btnOK, Qt::LeftButton);
  });
  EXPECT_TRUE(ShowNenndurchmesserDialog(&panel, *params_));
  EXPECT_TRUE(params_->IsDurchmesserEnabled(0));
  EXPECT_EQ(params_->GetSelectedDurchmesserText(), "Alle");
}

}  // namespace
}  // namespace app
