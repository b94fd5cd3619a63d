/*
 * Opens the options form through the tray's own action and checks what it shows, how its controls
 * react and what it sends when it closes. Tests that depend on stored values write the settings
 * files first and call OpenOptions afterwards, because the form fills its controls from those
 * files. Messages that go out are collected with SentUpToMarker, and the resulting state is read
 * from the interop's settings and the tray's controller. The last test does without OpenOptions,
 * since it needs the client window open before the options.
 */
#include "update_client/ui/update_options_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>

#include "update_client/ui/tests/forms_fixture.h"
#include "update_client/update_files.h"

namespace update_client {
namespace {

namespace m = messages;

class UpdateOptionsFormTest : public test_support::FormsTest {
 protected:
  // Takes the same path as a user's menu click. The form object survives being closed: the Cancel
  // test goes on using this reference after opening the options a second time.
  TUpdateOptionsForm& OpenOptions() {
    TBrimlowUpdateTray& tray = StartTray();
    tray.actShowOptions->trigger();
    auto* form = dynamic_cast<TUpdateOptionsForm*>(tray.GetOptionsForm());
    EXPECT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    return *form;
  }
  // Keeps the list's order, so one comparison covers the number of entries, their order and their
  // wording.
  static std::vector<std::string> Entries(const QComboBox* list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
    return entries;
  }
};

TEST_F(UpdateOptionsFormTest, ShowsTheStoredSettingsWithTheGermanTexts) {
  WriteUpdateFile(kSettingsFileName,
                  R"({"AllowCheckForUpdates":2,"IntervalCheckForUpdates":2,"AllowDownload":1,)"
                  R"("AskInstall":[1,3],"TrayVisible":3})");
  WriteUpdateFile(
      kProxySettingsFileName,
      ProxySettingsToJson({true, "proxy.example", 3128, false, "anna", "geheim"}).dump());
  TUpdateOptionsForm& form = OpenOptions();
  EXPECT_EQ(form.windowTitle().toStdString(), "Brimlow Update - Optionen");
  EXPECT_EQ(form.pgcMain->currentWidget(), form.tsSettings);
  EXPECT_EQ(form.pgcMain->tabText(0).toStdString(), "Allgemein");
  EXPECT_EQ(form.pgcMain->tabText(1).toStdString(), "Proxy");
  EXPECT_EQ(Entries(form.cbAllowCheckForUpdates),
            (std::vector<std::string>{"Manuell", "Automatisch beim Programmstart",
                                      "Automatisch beim Systemstart"}));
  EXPECT_EQ(Entries(form.cbIntervalCheckForUpdates),
            (std::vector<std::string>{"Bei jedem Start", "Täglich", "Wöchentlich", "Monatlich"}));
  EXPECT_EQ(form.cbAllowCheckForUpdates->currentIndex(), 2);
  // The stored interval 2 selects the entry at index 1, so the stored number is not the list
  // position here, whereas AllowCheckForUpdates 2 really is index 2.
  EXPECT_EQ(form.cbIntervalCheckForUpdates->currentText().toStdString(), "Täglich");
  EXPECT_EQ(form.cbAllowDownload->currentText().toStdString(),
            "Automatisch (während das Programm aktiv ist)");
  EXPECT_EQ(form.cbTrayVisible->currentText().toStdString(), "Im Fehlerfall");
  // AskInstall holds the numbers of the ticked boxes: [1,3] ticks boxes 1 and 3 and leaves box 0
  // empty.
  EXPECT_FALSE(form.cbAskInstall[0]->isChecked());
  EXPECT_TRUE(form.cbAskInstall[1]->isChecked());
  EXPECT_TRUE(form.cbAskInstall[3]->isChecked());
  EXPECT_FALSE(form.cbNotificationStyle->isVisible());
  EXPECT_FALSE(form.cbClientAutoStart->isChecked());
  // Checking at system start is selected while the autostart box is empty, and that combination
  // brings up the hint.
  EXPECT_EQ(form.lblAutoStartHint->text().toStdString(),
            "Die von Ihnen gewählten Einstellungen erfordern, dass die Option ''Autostart'' "
            "aktiviert wird.");

  EXPECT_TRUE(form.cbUseProxy->isChecked());
  EXPECT_EQ(form.edtProxyAddress->text().toStdString(), "proxy.example");
  EXPECT_EQ(form.veProxyPort->text().toStdString(), "3128");
  EXPECT_TRUE(form.edtProxyAddress->isEnabled());
  // A stored user name is not enough: authentication is off in the file, so the field stays
  // disabled although the proxy itself is on.
  EXPECT_FALSE(form.edtProxyUsername->isEnabled());
  EXPECT_EQ(form.edtProxyPassword->echoMode(), QLineEdit::Password);
}

TEST_F(UpdateOptionsFormTest, ControlsEnableAndHintAsTheUserChangesThem) {
  WriteUpdateFile(kSettingsFileName, R"({"AllowCheckForUpdates":0,"TrayVisible":0})");
  TUpdateOptionsForm& form = OpenOptions();
  EXPECT_FALSE(form.cbIntervalCheckForUpdates->isEnabled());
  EXPECT_EQ(form.lblAutoStartHint->text().toStdString(), "");

  // Index 2 is the check at system start. It unlocks the interval and raises the hint, which goes
  // away again once autostart is ticked.
  form.cbAllowCheckForUpdates->setCurrentIndex(2);
  EXPECT_TRUE(form.cbIntervalCheckForUpdates->isEnabled());
  EXPECT_TRUE(form.lblIntervalCheckForUpdates->isEnabled());
  EXPECT_NE(form.lblAutoStartHint->text().toStdString(), "");
  form.cbClientAutoStart->click();
  EXPECT_EQ(form.lblAutoStartHint->text().toStdString(), "");

  // Index 4 is the choice that the OK test sees arrive as tvNever; the notification style cannot
  // be chosen with it.
  form.cbTrayVisible->setCurrentIndex(4);
  EXPECT_FALSE(form.cbNotificationStyle->isEnabled());

  form.cbUseProxyAuth->setEnabled(true);  // ticked although the proxy is off
  // A click() on a disabled button does nothing, hence the setEnabled before it. The user name
  // needs both boxes: authentication alone leaves it disabled, and ticking the proxy as well frees
  // it.
  form.cbUseProxyAuth->click();
  EXPECT_FALSE(form.edtProxyUsername->isEnabled());
  form.cbUseProxy->click();
  EXPECT_TRUE(form.edtProxyUsername->isEnabled());
  EXPECT_TRUE(form.veProxyPort->isEnabled());

  // The port edit takes no letters and nothing past 65535.
  form.veProxyPort->clear();
  // Of the six keys only 8, 0, 8 and 0 get through. A further 9 would make 80809, so it is refused
  // and the text stays 8080.
  QTest::keyClicks(form.veProxyPort, "8a0x80");
  EXPECT_EQ(form.veProxyPort->text().toStdString(), "8080");
  QTest::keyClicks(form.veProxyPort, "9");
  EXPECT_EQ(form.veProxyPort->text().toStdString(), "8080");
  EXPECT_EQ(form.Model().ProxySettingsFromControls().Port, 8080);

  // Enter moves on to the next proxy control.
  form.pgcMain->setCurrentWidget(form.tsProxy);
  form.edtProxyAddress->setFocus();
  QTest::keyClick(form.edtProxyAddress, Qt::Key_Return);
  // focusWidget() names the child that holds the focus within this window, so the check does not
  // need the window to be the active one.
  EXPECT_EQ(form.focusWidget(), form.veProxyPort);
}

// Makes the same change twice, closing once with Cancel and once with OK, so the button alone
// accounts for the different outcome.
TEST_F(UpdateOptionsFormTest, OkSendsAndTakesTheSettingsCancelSendsNothing) {
  WriteUpdateFile(kSettingsFileName, R"({"AllowCheckForUpdates":1,"TrayVisible":0})");
  TUpdateOptionsForm& form = OpenOptions();
  // Empties the record, so that the next call returns only what the button caused.
  SentUpToMarker(Interop());  // what the start sent
  form.cbTrayVisible->setCurrentIndex(4);
  QTest::mouseClick(form.btnCancel, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(SentUpToMarker(Interop()), std::vector<int32_t>{});
  EXPECT_EQ(tray_window_->GetController().GetTrayVisible(), tvAlways);

  tray_window_->actShowOptions->trigger();  // the file's values again
  // Index 0 shows that the cancelled choice of 4 was dropped and the controls were filled anew on
  // opening.
  EXPECT_EQ(form.cbTrayVisible->currentIndex(), 0);
  form.cbTrayVisible->setCurrentIndex(4);
  QTest::mouseClick(form.btnOK, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  // The comparison is ordered: the settings have to go out before the job.
  EXPECT_EQ(SentUpToMarker(Interop()), (std::vector<int32_t>{m::Set_Settings, m::Set_Job}));
  EXPECT_EQ(Interop().GetSettings().TrayVisible, tvNever);
  EXPECT_EQ(tray_window_->GetController().GetTrayVisible(), tvNever);
  EXPECT_FALSE(tray_window_->tiTrayIcon->isVisible());
}

// Opening the options over a visible client hides the client and notes that it should return when
// the options close. Exit closes the options too, but must ignore that note, or the client would
// pop up while the program is ending.
TEST_F(UpdateOptionsFormTest, ExitClosesTheOptionsWithoutBringingTheClientBack) {
  TBrimlowUpdateTray& tray = StartTray();
  tray.actShow->trigger();
  tray.actShowOptions->trigger();
  auto* form = dynamic_cast<TUpdateOptionsForm*>(tray.GetOptionsForm());
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->GetRestoreClientForm());
  EXPECT_FALSE(tray.ClientForm().IsVisible());
  tray.actExit->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(tray.ClientForm().IsVisible());
}

}  // namespace
}  // namespace update_client
