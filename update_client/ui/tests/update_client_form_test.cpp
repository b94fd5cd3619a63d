/*
 * Drives the real client window through the tray and checks its pages, texts, timers and the
 * requests that reach the fake service. Settings and registry values are written before the tray
 * starts, so that the window opens with them. Progress is fed to the interop and then shown by an
 * explicit UpdateStatus, which spares the tests from waiting for a timer. The expected texts are
 * the German ones the fixture loads.
 */
#include "update_client/ui/update_client_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "update_client/ui/link_label.h"
#include "update_client/ui/tests/forms_fixture.h"
#include "update_client/ui/update_options_form.h"

namespace update_client {
namespace {

namespace m = messages;

class UpdateClientFormTest : public test_support::FormsTest {
 protected:
  // The fixture starts the tray as a main program would, so the window appears only through the
  // action. The cast to a reference throws if the tray made another form. EXPECT is used because
  // ASSERT cannot return from a function with a result.
  TUpdateClientForm& OpenClient() {
    TBrimlowUpdateTray& tray = StartTray();
    tray.actShow->trigger();
    auto& form = dynamic_cast<TUpdateClientForm&>(tray.ClientForm());
    EXPECT_TRUE(form.isVisible());
    return form;
  }
  static std::string Shown(const QLabel* label) { return label->text().toStdString(); }
};

TEST_F(UpdateClientFormTest, OpensOnTheStartPageWithTheGermanTexts) {
  // An empty object sets nothing, so the disabled automatic updates expected below come from the
  // defaults.
  WriteUpdateFile(kSettingsFileName, "{}");
  TUpdateClientForm& form = OpenClient();
  EXPECT_EQ(form.windowTitle().toStdString(), "Brimlow Update");
  EXPECT_EQ(form.size(), QSize(569, 349));
  EXPECT_EQ(form.pgcMain->currentWidget(), form.Pages[tsStart]);
  EXPECT_EQ(Shown(form.lblStart_Caption), "Brimlow Update");
  EXPECT_EQ(Shown(form.lblStart_Info),
            "Suchen Sie nach Updates um Ihre Software auf den neuesten Stand zu bringen.");
  EXPECT_FALSE(form.btnStart_DoIt->isVisible());
  EXPECT_EQ(form.Buttons[btnStart_Check]->text().toStdString(), "Nach Updates suchen");
  EXPECT_EQ(form.Buttons[btnDownload_Cancel]->text().toStdString(), "Abbrechen");
  EXPECT_EQ(Shown(form.lblLastUpdateCheckLabel), "Zuletzt nach Updates gesucht");
  EXPECT_EQ(Shown(form.lblLastUpdateCheck), "(keine Angabe)");
  EXPECT_EQ(Shown(form.lblAutoUpdateStatus), "Automatische Updates sind deaktiviert.");
  EXPECT_TRUE(form.imgAutoUpdateDisabled->isVisible());
  EXPECT_FALSE(form.imgAutoUpdateEnabled->isVisible());
  EXPECT_EQ(Shown(form.lblOptions), "Optionen");
  // On the start page only the status timer runs; the progress timer is expected during a download
  // alone.
  EXPECT_TRUE(form.tmrQueryStatus->isActive());
  EXPECT_FALSE(form.tmrQueryProgress->isActive());

  form.Hide();
  EXPECT_FALSE(form.tmrQueryStatus->isActive());
  // Hiding must stop the status polling and, as its last request, take the download out of the
  // foreground.
  EXPECT_EQ(SentUpToMarker(Interop()).back(), m::Set_DownloadForeground);
  // Asserted first, because the next line dereferences the result.
  ASSERT_TRUE(SentPayload(m::Set_DownloadForeground));
  EXPECT_EQ(*SentPayload(m::Set_DownloadForeground), BoolPayload(false));
}

TEST_F(UpdateClientFormTest, TheDatesAreReadableWhole) {
  // Two dates long ago, with the seconds of a time format that shows them: the longest texts.
  WriteRegistry(R"({"Software\\Brimlow":{"LastUpdateCheck":12345.67,"LastUpdateInstalled":1.5}})");
  TUpdateClientForm& form = OpenClient();
  for (const QLabel* label : {form.lblLastUpdateCheck, form.lblLastUpdateInstalled}) {
    SCOPED_TRACE(Shown(label));
    // Makes sure a real date is shown: the short "(keine Angabe)" would fit and let the size
    // checks pass without testing anything.
    ASSERT_NE(Shown(label).find("Tagen)"), std::string::npos);
    // The label's rectangle is mapped to form coordinates, since its own position is relative to
    // its parent.
    EXPECT_TRUE(form.rect().contains(QRect(label->mapTo(&form, QPoint(0, 0)), label->size())));
    // A wrapped label is cut off at the bottom, so its height is compared with what its width
    // requires; an unwrapped one is cut off at the side, so its width counts.
    if (label->wordWrap())
      EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    else
      EXPECT_GE(label->width(), label->sizeHint().width());
  }
}

TEST_F(UpdateClientFormTest, FollowsTheServicesProgressAndSearchesOnRequest) {
  TUpdateClientForm& form = OpenClient();
  // One of four files and 1.5 of 5 MB, given in bytes: 3 * 1024 * 1024 / 2 is 1572864.
  ReceiveProgress(Interop(), {usDownloading, 1, 4, 3 * 1024 * 1024 / 2, 5 * 1024 * 1024});
  tray_window_->UpdateStatus();
  EXPECT_EQ(form.pgcMain->currentWidget(), form.Pages[tsDownload]);
  // The bar counts in units of 1024 bytes: 5242880 / 1024 is 5120, and 1572864 / 1024 is 1536.
  EXPECT_EQ(form.pbDownload->maximum(), 5120);
  EXPECT_EQ(form.pbDownload->value(), 1536);
  EXPECT_EQ(Shown(form.lblDownload_Progress), "1 von 4 Dateien heruntergeladen (1,50 / 5,00 MB)");
  EXPECT_TRUE(form.tmrQueryProgress->isActive());

  ReceiveProgress(Interop(), {usInstalling, 0, 0, 0, 0});
  tray_window_->UpdateStatus();
  EXPECT_EQ(form.pgcMain->currentWidget(), form.Pages[tsInstall]);
  EXPECT_EQ(form.pbInstall->maximum(), 0);  // the busy indicator
  EXPECT_EQ(Shown(form.lblInstall_Info), "Registrierung durchführen...");
  // The progress timer must stop as soon as the download gives way to the install.
  EXPECT_FALSE(form.tmrQueryProgress->isActive());

  // A default progress stands for no action and brings the start page back.
  ReceiveProgress(Interop(), {});
  tray_window_->UpdateStatus();
  EXPECT_EQ(form.pgcMain->currentWidget(), form.Pages[tsStart]);
  // Takes out the requests sent so far, so that the first one read after the click comes from the
  // click.
  SentUpToMarker(Interop());

  QTest::mouseClick(form.Buttons[btnStart_Check], Qt::LeftButton);
  // The page changes with the click itself; no progress has come from the service yet. The button
  // is disabled at the same time, which keeps a second click from asking again.
  EXPECT_EQ(form.pgcMain->currentWidget(), form.Pages[tsFileCheck]);
  EXPECT_FALSE(form.Buttons[btnStart_Check]->isEnabled());
  EXPECT_EQ(Shown(form.lblFileCheck_Progress), "");
  const std::vector<int32_t> sent = SentUpToMarker(Interop());
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), m::Start_FileCheck);
}

TEST_F(UpdateClientFormTest, TheNotifierFillsTheErrorPageAndReportsOnce) {
  // With this style the notification goes through ShowMessageBox, which the recording forms keep
  // in their list.
  WriteUpdateFile(kSettingsFileName, R"({"NotificationStyle":1})");
  TUpdateClientForm& form = OpenClient();
  Receive(Interop(), m::Error_Download);
  // The same error a second time: the whole list is compared below, so a repeated message would
  // fail the test.
  Receive(Interop(), m::Error_Download);
  tray_window_->UpdateStatus();
  EXPECT_EQ(form.pgcMain->currentWidget(), form.Pages[tsError]);
  EXPECT_EQ(Shown(form.lblError_Caption), "Fehler");
  EXPECT_EQ(Shown(form.lblError_Text),
            "Es ist ein Fehler aufgetreten.\n\nFehlerdetails:\n"
            "Beim Download ist ein Fehler aufgetreten.");
  EXPECT_EQ(forms_->shown,
            (std::vector<std::string>{"message 3 Brimlow Update - Brimlow Update: Es ist ein "
                                      "Fehler aufgetreten. Klicken Sie hier für weitere "
                                      "Informationen."}));
  form.Hide();  // the overview is refreshed when the window shows
  form.Show();
  EXPECT_FALSE(form.lblAutoUpdateStatus->isVisible());
  // Showing the window again must not lose the error; only the new check below leaves this page.
  EXPECT_EQ(form.pgcMain->currentWidget(), form.Pages[tsError]);

  QTest::mouseClick(form.Buttons[btnError_Check], Qt::LeftButton);
  EXPECT_EQ(form.pgcMain->currentWidget(), form.Pages[tsFileCheck]);
}

// Loss and return of the service are reported by calling the notifier directly, so the test does
// not depend on the connection's timing.
TEST_F(UpdateClientFormTest, TheOptionsLinkFollowsTheServiceAndOpensTheOptions) {
  TUpdateClientForm& form = OpenClient();
  TBrimlowUpdateTray& tray = *tray_window_;
  ASSERT_TRUE(form.lblOptions->isEnabled());

  // The service goes away: the options cannot be opened; it comes back: they can again.
  tray.GetController().GetInterop().GetNotify().Error_ServiceUnavailable();
  // Action and link are checked separately, because the link has to follow the action's state.
  EXPECT_FALSE(tray.actShowOptions->isEnabled());
  EXPECT_FALSE(form.lblOptions->isEnabled());
  tray.GetController().GetInterop().GetNotify().ServiceAvailable();
  EXPECT_TRUE(form.lblOptions->isEnabled());
  EXPECT_EQ(form.pgcMain->currentWidget(), form.Pages[tsStart]);

  QTest::mouseClick(form.lblOptions, Qt::LeftButton);
  auto* options = dynamic_cast<TUpdateOptionsForm*>(tray.GetOptionsForm());
  // Null when no options window was made or it has another type; the lines below use the pointer.
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  // The two windows take turns: opening the options hides the client window, and cancelling brings
  // it back.
  EXPECT_FALSE(form.isVisible());
  QTest::mouseClick(options->btnCancel, Qt::LeftButton);
  EXPECT_FALSE(options->isVisible());
  EXPECT_TRUE(form.isVisible());
}

// No client window is opened here, so the question must come from the service's message alone. The
// recording forms answer mrNo, which ends the matter before any program is asked to close.
TEST_F(UpdateClientFormTest, AnUpdateInstallableWhenAvailableAsksAtOnce) {
  WriteUpdateFile(kSettingsFileName, R"({"AskInstall":[3]})");
  StartTray();
  Receive(Interop(), m::UpdateInstallable);
  EXPECT_EQ(forms_->shown, std::vector<std::string>{"install question"});
}

}  // namespace
}  // namespace update_client
