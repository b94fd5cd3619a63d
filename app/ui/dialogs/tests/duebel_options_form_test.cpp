/*
 * Tests the anchor-options dialog on its own and through ShowDuebelOptionsDialog, usually with the
 * layout picker replaced by one that returns a prepared answer. The direct tests look at the
 * dialog's working state after clicks; the modal ones register their clicks with WhenModal before
 * the call, since it does not return until the dialog closes. They then check the project, the
 * hooks that ran or the messages shown. The starting values in SetUp are what a cancelled or
 * refused edit must leave in place.
 */
#include "app/ui/dialogs/duebel_options_form.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/tests/dialog_test_fixture.h"

namespace app {
namespace {

class DuebelOptionsFormTest : public app_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // These values differ from the ones the tests enter, so an unwanted write shows up.
    geometrie().SetTyp(6);
    geometrie().SetLanglochvalue(771);
    geometrie().SetDefaulthef(false);
    geometrie().SetCustomHef(90);
    geometrie().SetFloodedBoreHole(true);
  }

  // A picker stand-in that answers Choice and records what it was asked.
  TLanglochRunner Answer(TLanglochChoice Choice) {
    // Choice is captured by value, so the runner stays valid after Answer returns; this gives
    // access to the recorded requests.
    return [this, Choice](QWidget* owner, anchormodel::TParameters* params,
                          const TLanglochRequest& request) {
      EXPECT_NE(owner, nullptr);
      EXPECT_EQ(params, params_.get());
      requests_.push_back(request);
      return Choice;
    };
  }
  static QImage Picture(const QToolButton* Button) {
    // Icons cannot be compared directly, so they are rendered at one size and compared as images.
    return Button->icon().pixmap(32, 32).toImage();
  }

  std::vector<TLanglochRequest> requests_;
};

TEST_F(DuebelOptionsFormTest, ShowsTheTextsAndTheProjectsOptions) {
  TDuebelOptions dialog(nullptr);
  dialog.SetParams(params_.get());
  const std::pair<QString, std::string> texts[] = {
      {dialog.windowTitle(), "Befestigungsoptionen"},
      {dialog.GroupBoxLangloecher->title(), "Dübel"},
      {dialog.lblAnordnung->text(), "Anordnung"},
      {dialog.lblLangloecher->text(), "Langlöcher"},
      {dialog.GroupBoxTR029->title(), "Option bei Berechnung nach TR 029"},
      {dialog.lblHef->text(), "hef"},
      {dialog.RadioButtonDefaultHef->text(), "Standardeinbindetiefe 9d"},
      {dialog.RadioButtonCustomHef->text(), "Alternative Einbindetiefe"},
      {dialog.lblHefUnit->text(), "mm"},
      {dialog.lblBorehole->text(), "Bohrloch"},
      {dialog.RadioButtonDry->text(), "Bohrloch trocken oder feucht"},
      {dialog.RadioButtonFlooded->text(), "Bohrloch wassergefüllt"},
      {dialog.btnOK->text(), "OK"},
      {dialog.btnCancel->text(), "Abbrechen"},
  };
  for (const auto& [shown, expected] : texts) EXPECT_EQ(shown.toStdString(), expected);
  EXPECT_TRUE(dialog.btnOK->isDefault());
  EXPECT_EQ(dialog.GroupBoxLangloecher->palette().color(QPalette::WindowText), QColor(0, 80, 231));

  EXPECT_TRUE(dialog.RadioButtonCustomHef->isChecked());
  EXPECT_FALSE(dialog.RadioButtonDefaultHef->isChecked());
  EXPECT_TRUE(dialog.RadioButtonFlooded->isChecked());
  EXPECT_FALSE(dialog.RadioButtonDry->isChecked());
  EXPECT_EQ(dialog.JvValidateEdit1->text(), "90");
  EXPECT_FALSE(dialog.sbAnordnung->icon().isNull());
  EXPECT_FALSE(dialog.sbLangloecher->icon().isNull());
  // Two icons that merely exist could still be the same picture.
  EXPECT_NE(Picture(dialog.sbAnordnung), Picture(dialog.sbLangloecher));
}

TEST_F(DuebelOptionsFormTest, ClickingThePicturesChoosesLayoutAndSlottedHoles) {
  TLanglochChoice answer{true, 4, 0};
  // answer is captured by reference and read at each click, so the test can change the picker's
  // reply between clicks.
  TDuebelOptions dialog(nullptr, [&](QWidget* owner, anchormodel::TParameters* params,
                                     const TLanglochRequest& request) {
    return Answer(answer)(owner, params, request);
  });
  dialog.SetParams(params_.get());
  dialog.show();
  const QImage slotted_before = Picture(dialog.sbLangloecher);

  QTest::mouseClick(dialog.sbAnordnung, Qt::LeftButton);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].Typ, 6);
  EXPECT_FALSE(requests_[0].LanglochMode);
  EXPECT_EQ(dialog.State().FGeometrieTyp, 4);
  EXPECT_EQ(dialog.State().FLanglochValue, 0) << "another layout clears the slotted holes";
  // Clearing the value must also redraw the button, not just change the state.
  EXPECT_NE(Picture(dialog.sbLangloecher), slotted_before);

  // In slotted-hole mode the third value is taken over: 6 replaces 0.
  answer = {true, 4, 6};
  QTest::mouseClick(dialog.sbLangloecher, Qt::LeftButton);
  ASSERT_EQ(requests_.size(), 2u);
  // The picker is asked with the layout chosen a moment ago, 4, although the project still holds
  // 6.
  EXPECT_EQ(requests_[1].Typ, 4);
  EXPECT_TRUE(requests_[1].LanglochMode);
  EXPECT_EQ(dialog.State().FLanglochValue, 6);

  answer = {true, 4, 0};  // the same layout again keeps the slotted holes
  QTest::mouseClick(dialog.sbAnordnung, Qt::LeftButton);
  EXPECT_EQ(dialog.State().FLanglochValue, 6);
  // Nothing reaches the project before OK.
  EXPECT_EQ(geometrie().GetTyp(), 6);
  EXPECT_EQ(geometrie().GetLanglochvalue(), 771);
}

TEST_F(DuebelOptionsFormTest, OkWritesTheProjectAndCancelLeavesIt) {
  // Each hook logs its name, so the list shows which ran and in what order.
  std::vector<std::string> calls;
  const TLayoutEditHooks hooks{[&] { calls.push_back("layout rules"); },
                               [&] { calls.push_back("current anchor"); }};

  // Cancel after choosing another layout.
  WhenModal([](QWidget* shown) {
    // The handler receives a plain QWidget; the cast and the assertion keep a wrong window from
    // being used as this dialog.
    auto* dialog = dynamic_cast<TDuebelOptions*>(shown);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->sbAnordnung, Qt::LeftButton);
    QTest::mouseClick(dialog->RadioButtonDry, Qt::LeftButton);
    QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
  });
  EXPECT_FALSE(ShowDuebelOptionsDialog(nullptr, *params_, hooks, Answer({true, 4, 0})));
  EXPECT_EQ(geometrie().GetTyp(), 6);
  EXPECT_EQ(geometrie().GetLanglochvalue(), 771);
  EXPECT_TRUE(geometrie().GetFloodedBoreHole());
  // Cancel must not run the hooks or mark the project as changed.
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(params_->GetChanged());

  // OK after choosing another layout, the standard depth with a new alternative value, and
  // a dry bore hole.
  WhenModal([](QWidget* shown) {
    auto* dialog = dynamic_cast<TDuebelOptions*>(shown);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->sbAnordnung, Qt::LeftButton);
    // Choosing the standard depth leaves the alternative field open for typing, and its value is
    // stored as well.
    QTest::mouseClick(dialog->RadioButtonDefaultHef, Qt::LeftButton);
    EXPECT_TRUE(dialog->JvValidateEdit1->isEnabled());
    dialog->JvValidateEdit1->clear();
    QTest::keyClicks(dialog->JvValidateEdit1, "-12x5");  // only digits get in
    QTest::mouseClick(dialog->RadioButtonDry, Qt::LeftButton);
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
  });
  EXPECT_TRUE(ShowDuebelOptionsDialog(nullptr, *params_, hooks, Answer({true, 4, 0})));
  EXPECT_EQ(geometrie().GetTyp(), 4);
  EXPECT_EQ(geometrie().GetLanglochvalue(), 0);
  EXPECT_TRUE(geometrie().GetDefaulthef());
  // The minus sign and the x are dropped from "-12x5", leaving 125, which is stored although the
  // standard depth is in force.
  EXPECT_EQ(geometrie().GetCustomHef(), 125);
  EXPECT_FALSE(geometrie().GetFloodedBoreHole());
  // The hooks run once each, in this order.
  EXPECT_EQ(calls, (std::vector<std::string>{"layout rules", "current anchor"}));
  EXPECT_EQ(params_->GetLastChangedItem(), 10011);
  EXPECT_TRUE(params_->GetChanged());
}

// An alternative depth the input tree's hef cell refuses is named, and nothing is written until
// the depth is one the cell holds.
TEST_F(DuebelOptionsFormTest, AnAlternativeDepthTheHefCellRefusesIsNamedAndNotWritten) {
  // The hooks are not looked at here, so they do nothing.
  const TLayoutEditHooks hooks{[] {}, [] {}};
  WhenModal([this](QWidget* shown) {
    auto* dialog = dynamic_cast<TDuebelOptions*>(shown);
    ASSERT_NE(dialog, nullptr);
    dialog->JvValidateEdit1->clear();
    QTest::keyClicks(dialog->JvValidateEdit1, "5");
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    // Checked inside the handler, while the dialog is still open after the refused OK.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Eingaben ungültig: hef"});
    EXPECT_EQ(geometrie().GetCustomHef(), 90);
    dialog->JvValidateEdit1->clear();
    // The same dialog is then corrected, which also ends the modal call; 50 is a depth the cell
    // takes.
    QTest::keyClicks(dialog->JvValidateEdit1, "50");
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
  });
  // The picker is not clicked here, so its answer does not matter.
  EXPECT_TRUE(ShowDuebelOptionsDialog(nullptr, *params_, hooks, Answer({false, 0, 0})));
  EXPECT_EQ(geometrie().GetCustomHef(), 50);
  EXPECT_FALSE(geometrie().GetDefaulthef());
}

// The depth is read as its cell reads it: a point and a comma alike, a fraction rounded.
TEST_F(DuebelOptionsFormTest, TheAlternativeDepthTakesAPointAndAComma) {
  const TLayoutEditHooks hooks{[] {}, [] {}};
  // 120,4 rounds down to 120 and 120.6 up to 121, so plain truncation would fail the second pass.
  for (const auto& [typed, depth] : {std::pair{"120,4", 120}, std::pair{"120.6", 121}}) {
    SCOPED_TRACE(typed);
    // Registered in each pass, as each opens a new dialog.
    WhenModal([typed](QWidget* shown) {
      auto* dialog = dynamic_cast<TDuebelOptions*>(shown);
      ASSERT_NE(dialog, nullptr);
      QTest::mouseClick(dialog->RadioButtonCustomHef, Qt::LeftButton);
      dialog->JvValidateEdit1->clear();
      QTest::keyClicks(dialog->JvValidateEdit1, typed);
      QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ShowDuebelOptionsDialog(nullptr, *params_, hooks, Answer({false, 0, 0})));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(geometrie().GetCustomHef(), depth);
  }
}

TEST_F(DuebelOptionsFormTest, ALayoutWithoutPicturesStillOpens) {
  geometrie().SetTyp(13);
  geometrie().SetLanglochvalue(5);
  TDuebelOptions dialog(nullptr);  // the real picker
  dialog.SetParams(params_.get());
  dialog.show();
  // A layout with no picture gives null icons instead of an error.
  EXPECT_TRUE(dialog.sbAnordnung->icon().isNull());
  EXPECT_TRUE(dialog.sbLangloecher->icon().isNull());

  // The picker has no slotted holes for this layout: the click is answered with a message.
  QTest::mouseClick(dialog.sbLangloecher, Qt::LeftButton);
  EXPECT_EQ(Messages(), std::vector<std::string>{"ungültiger Typ"});
  // The failed pick leaves the stored value of 5 and the dialog open.
  EXPECT_EQ(dialog.State().FLanglochValue, 5);
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace app
