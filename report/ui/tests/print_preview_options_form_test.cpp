/*
 * Checks the print options dialog against a project: what it shows when opened, what OK stores and
 * that every tested way of cancelling stores nothing. The fixture pins the clock, puts known
 * options into the project and records message dialogs, which count as failures at the end of each
 * test. Tests of OK show the dialog without a modal loop and click its controls. The cancel test
 * goes through ShowPrintPreviewOptions, so its clicks are queued first and run inside the dialog's
 * own loop.
 */
#include "report/ui/print_preview_options_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "platform/date_time.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace report {
namespace {

// The whole part counts days and the fraction is the time of day: 0.75 × 24 = 18 hours, 0.3125 ×
// 24 = 7.5 hours. Both fractions are exact in binary, so the tests may compare stored dates with
// EXPECT_EQ. The two values differ in day and time, which shows which of them was stored.
constexpr platform::TDateTime kNow = 45123.75;       // 2023-07-16 18:00
constexpr platform::TDateTime kStored = 44927.3125;  // 2023-01-01 07:30

// A check box or radio button reacts to clicks on its indicator and text only; the centre of a
// wide layout cell may lie beyond both.
void ClickIndicator(QAbstractButton* Button) {
  // Six pixels from the left edge falls on the indicator, at half the height of the button: one 20
  // pixels high is clicked at (6, 10).
  QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
}

// The German library of the build, a project of the test's own, "now" pinned and messages
// recorded instead of shown.
class PrintPreviewOptionsFormTest : public anchormodel_test::ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    // Set before any dialog exists, so choosing the current date gives the same day and time in
    // every run.
    platform::SetClock([] { return kNow; });
    std::filesystem::copy_file(GERMAN_LANGUAGE_LIBRARY, folder_.path() / "Brimlow.de_DE.so");
    program_base::CreateLanguageManager(program_base::lng_deu,
                                        {folder_.str(), folder_.str(), folder_.str()});
    Messages().clear();
    // Answers OK at once, so a message cannot stop the test by waiting for a click; its text is
    // kept for the check in TearDown.
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& request) {
      Messages().push_back(request.Msg);
      return int32_t{objectlist::mrOk};
    });
    params_ = std::make_unique<anchormodel::TParameters>();
    // These are the values ExpectProjectUntouched compares with, so the two must be changed
    // together.
    Store(false, 3, kPrintDateSpecific, kStored);
  }
  void TearDown() override {
    params_.reset();
    program_base::SetMessageDlgProc(nullptr);
    program_base::FreeLanguageManager();
    // The captions are global variables, emptied so that German button texts do not reach tests
    // that run later in the process.
    program_base::MsgDlgCaptions = {};
    program_base::MsgDlgButtonCaptions = {};
    platform::SetClock(nullptr);
    // Applies to every test of the fixture: none of them may cause a message, even if its own
    // checks pass.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ApplicationTest::TearDown();
  }

  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }
  anchormodel::TProjektParameter& options() { return *params_->GetProjektParameter(); }
  void Store(bool print, int32_t start, int32_t type, platform::TDateTime date) {
    options().SetPrintProjektdaten(print);
    options().SetStartPage(start);
    options().SetPrintDateType(type);
    options().SetAufstellerDatum(date);
  }
  void ExpectProjectUntouched() {
    EXPECT_FALSE(options().GetPrintProjektdaten());
    EXPECT_EQ(options().GetStartPage(), 3);
    EXPECT_EQ(options().GetPrintDateType(), kPrintDateSpecific);
    EXPECT_EQ(options().GetAufstellerDatum(), kStored);
    // The changed flag is part of the promise: cancelling must not mark the project as modified.
    // Store writes to the options directly and is expected to leave the flag down too.
    EXPECT_FALSE(params_->GetChanged());
  }

  // Runs Act on the modal dialog as soon as its loop runs; Act must close it.
  static void WhenModal(std::function<void(TFormPrintPreviewOptions&)> Act) {
    // A timer of 0 ms fires when an event loop next runs, which is the loop of the modal dialog.
    // WhenModal must therefore be called before the dialog is shown, as that call does not return
    // until the dialog closes.
    QTimer::singleShot(0, [Act = std::move(Act)] {
      auto* dialog = dynamic_cast<TFormPrintPreviewOptions*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no print options dialog is shown";
        return;
      }
      Act(*dialog);
    });
  }

  platform_test::TempFolder folder_;
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  std::unique_ptr<anchormodel::TParameters> params_;
};

TEST_F(PrintPreviewOptionsFormTest, ShowsTheTextsAndTheProjectsOptions) {
  TFormPrintPreviewOptions dialog(nullptr, params_.get());
  const std::pair<QString, std::string> texts[] = {
      {dialog.windowTitle(), "Druckoptionen"},
      {dialog.gbAllgemein->title(), "Allgemein"},
      {dialog.cbShowProjectData->text(), "Projektdaten drucken"},
      {dialog.lblStartPage->text(), "Ausdruck beginnen mit Seitennummer:"},
      {dialog.gbDate->title(), "Datum"},
      {dialog.rbDateNone->text(), "ohne"},
      {dialog.rbDateNow->text(), "Aktuelles Datum"},
      {dialog.rbDateSpecific->text(), "verwende"},
      {dialog.btnOk->text(), "OK"},
      {dialog.btnCancel->text(), "Abbrechen"},
  };
  for (const auto& [shown, expected] : texts) EXPECT_EQ(shown.toStdString(), expected);
  EXPECT_TRUE(dialog.btnOk->isDefault());
  EXPECT_TRUE(dialog.gbAllgemein->font().bold());
  // A child widget normally takes over the font of its group box, so the bold caption has to be
  // kept from spreading to the controls inside.
  EXPECT_FALSE(dialog.cbShowProjectData->font().bold()) << "only the captions are bold";
  EXPECT_GE(dialog.width(), 337);
  EXPECT_GE(dialog.height(), 284);

  EXPECT_FALSE(dialog.cbShowProjectData->isChecked());
  EXPECT_EQ(dialog.edStartPage->value(), 3);
  EXPECT_EQ(dialog.edStartPage->maximum(), 10000);
  EXPECT_FALSE(dialog.rbDateNone->isChecked());
  EXPECT_FALSE(dialog.rbDateNow->isChecked());
  EXPECT_TRUE(dialog.rbDateSpecific->isChecked());
  EXPECT_EQ(dialog.dtpSpecificDate->date(), QDate(2023, 1, 1));
}

TEST_F(PrintPreviewOptionsFormTest, AnUnknownDateTypeChecksNoneAndOkKeepsIt) {
  // Type 0 belongs to none of the three radio buttons. The dialog must show that by checking none,
  // and OK must write the 0 back rather than turn it into one of the known types.
  Store(true, 1, 0, kStored);
  TFormPrintPreviewOptions dialog(nullptr, params_.get());
  dialog.show();
  for (const QRadioButton* button : {dialog.rbDateNone, dialog.rbDateNow, dialog.rbDateSpecific})
    EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
  QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(options().GetPrintDateType(), 0);
  EXPECT_EQ(options().GetAufstellerDatum(), kStored);
}

TEST_F(PrintPreviewOptionsFormTest, CurrentDateThenOkStoresNowWithItsType) {
  TFormPrintPreviewOptions dialog(nullptr, params_.get());
  dialog.show();
  ClickIndicator(dialog.rbDateNow);
  EXPECT_TRUE(dialog.rbDateNow->isChecked());
  // Choosing the current date also moves the picker, here from the stored 1 January to the pinned
  // 16 July.
  EXPECT_EQ(dialog.dtpSpecificDate->date(), QDate(2023, 7, 16));
  QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(options().GetPrintDateType(), kPrintDateNow);
  // The whole value is stored, including the time 18:00, although the picker was checked for its
  // day alone.
  EXPECT_EQ(options().GetAufstellerDatum(), kNow);
}

TEST_F(PrintPreviewOptionsFormTest, NoDateThenOkStillStoresThePickersDayWithItsTime) {
  TFormPrintPreviewOptions dialog(nullptr, params_.get());
  dialog.show();
  dialog.dtpSpecificDate->setDate(QDate(2021, 3, 4));
  ClickIndicator(dialog.rbDateNone);
  ClickIndicator(dialog.cbShowProjectData);
  // Selecting the old 3 first makes the typed digits replace it, giving 25.
  dialog.edStartPage->selectAll();
  QTest::keyClicks(dialog.edStartPage, "25");
  QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(options().GetPrintProjektdaten());
  EXPECT_EQ(options().GetStartPage(), 25);
  EXPECT_EQ(options().GetPrintDateType(), kPrintDateNone);
  // The picker changes the day and keeps the time of the stored date, so 4 March 2021 is joined
  // with 07:30 from kStored. The date is written even though the type says that none is printed.
  EXPECT_EQ(options().GetAufstellerDatum(), platform::EncodeDateTime(2021, 3, 4, 7, 30, 0, 0));
}

TEST_F(PrintPreviewOptionsFormTest, TheStartPageEditTakesOnlyItsRange) {
  TFormPrintPreviewOptions dialog(nullptr, params_.get());
  dialog.show();
  dialog.edStartPage->selectAll();
  // A sign and more digits than the maximum of 10000 has. Which keys the field accepts is left
  // open; the stored number just has to lie within the limits.
  QTest::keyClicks(dialog.edStartPage, "-1234567");
  QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
  const int32_t stored = options().GetStartPage();
  EXPECT_GE(stored, kMinStartPage);
  EXPECT_LE(stored, kMaxStartPage);
}

TEST_F(PrintPreviewOptionsFormTest, CancelAndTheCloseBoxLeaveTheProject) {
  using Close = std::function<void(TFormPrintPreviewOptions&)>;
  const std::pair<const char*, Close> closes[] = {
      {"cancel",
       [](TFormPrintPreviewOptions& d) { QTest::mouseClick(d.btnCancel, Qt::LeftButton); }},
      {"escape", [](TFormPrintPreviewOptions& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close box", [](TFormPrintPreviewOptions& d) { d.close(); }},
  };
  for (const auto& [what, close] : closes) {
    // The way of closing is captured by value because the lambda runs later, from the timer. All
    // three ways make the same changes first, so there is something to discard each time.
    WhenModal([close](TFormPrintPreviewOptions& dialog) {
      ClickIndicator(dialog.cbShowProjectData);
      dialog.edStartPage->setValue(9);
      ClickIndicator(dialog.rbDateNow);
      // The dialog took every change; only closing it decides.
      EXPECT_TRUE(dialog.State().PrintProjektdaten);
      EXPECT_EQ(dialog.State().StartPage, 9);
      EXPECT_EQ(dialog.State().PrintDateType, kPrintDateNow);
      EXPECT_EQ(dialog.State().AufstellerDatum, kNow);
      close(dialog);
    });
    EXPECT_FALSE(ShowPrintPreviewOptions(nullptr, *params_)) << what;
    // Names the way of closing in any failure reported from inside the helper, which does not know
    // it.
    SCOPED_TRACE(what);
    ExpectProjectUntouched();
  }

  // The counterpart to the loop: the same call closed with OK does store the 9, so the untouched
  // project above is due to cancelling and not to a dialog that stores nothing.
  WhenModal([](TFormPrintPreviewOptions& dialog) {
    dialog.edStartPage->setValue(9);
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
  });
  EXPECT_TRUE(ShowPrintPreviewOptions(nullptr, *params_));
  EXPECT_EQ(options().GetStartPage(), 9);
}

}  // namespace
}  // namespace report
