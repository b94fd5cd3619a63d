/*
 * Ties the tray icon, its menu, the two windows and the update controller together. User actions
 * arrive as Qt signals and end in ShowClient, ShowOptions or Exit, while the controller drives the
 * same windows through the private TTrayWindows overrides. Work from the service's threads crosses
 * to the main thread through a queue built in the constructor. Both windows are created on first
 * use and then kept, so code that merely asks about them has to allow for null. Construct the tray
 * first, then call Start.
 */
#include "update_client/ui/update_tray.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QStyle>
#include <QSystemTrayIcon>

#include "language/text_ids.h"
#include "platform/ui/guarded_call.h"
#include "program_base/language_manager.h"

namespace update_client {

namespace {

// Without a language manager the result is an empty text, so the tray can still be built.
QString Text(int32_t id) {
  program_base::TGetResources* resources = program_base::LanguageManager();
  return QString::fromStdString(resources != nullptr ? resources->GetGetRes()(id) : "");
}

// bfNone leaves the switch by break and shares the final return with a value outside the
// enumeration.
QSystemTrayIcon::MessageIcon BalloonIcon(TBalloonFlags flags) {
  switch (flags) {
    case bfInfo:
      return QSystemTrayIcon::Information;
    case bfWarning:
      return QSystemTrayIcon::Warning;
    case bfError:
      return QSystemTrayIcon::Critical;
    case bfNone:
      break;
  }
  return QSystemTrayIcon::NoIcon;
}

}  // namespace

// A null aWindows is replaced by the default factory, so fWindows can be used without a check from
// here on.
TBrimlowUpdateTray::TBrimlowUpdateTray(TSingleInstance* aInstance,
                                       std::shared_ptr<TUpdateWindowFactory> aWindows)
    : fWindows(aWindows ? std::move(aWindows) : std::make_shared<TUpdateWindowFactory>()),
      fInstance(aInstance) {
  setObjectName("TBrimlowUpdateTray");
  setWindowTitle(Text(text_id::kUpdateTitle));

  // Work of the service's threads runs here, and is dropped with the window.
  QPointer<TBrimlowUpdateTray> self(this);
  // Queued even when the caller is already on the main thread, so the work does not run inside the
  // call that posted it.
  const TMainThreadQueue queue = [self](std::function<void()> work) {
    if (self.isNull()) return;
    QMetaObject::invokeMethod(
        self.data(), [work = std::move(work)] { platform::ui::RunGuarded(work); },
        Qt::QueuedConnection);
  };
  // The cast to the private base compiles only inside this class; outside code cannot reach the
  // TTrayWindows side of the tray.
  fController = std::make_unique<TUpdateTrayController>(
      static_cast<TTrayWindows&>(*this), queue,
      [this](TUpdateServiceInterop& interop) { return fWindows->CreateNotifier(*this, interop); });

  actShow = new QAction(Text(text_id::kUpdateShow), this);
  actShowOptions = new QAction(Text(text_id::kUpdateOptions), this);
  actExit = new QAction(Text(text_id::kUpdateExit), this);
  connect(actShow, &QAction::triggered, this,
          [this] { platform::ui::RunGuarded([this] { ShowClient(); }); });
  connect(actShowOptions, &QAction::triggered, this,
          [this] { platform::ui::RunGuarded([this] { ShowOptions(); }); });
  connect(actExit, &QAction::triggered, this,
          [this] { platform::ui::RunGuarded([this] { Exit(); }); });

  // QSystemTrayIcon does not take ownership of its context menu, so the menu is a child of this
  // window, which deletes it.
  pmTrayMenu = new QMenu(this);
  pmTrayMenu->addAction(actShow);
  pmTrayMenu->addAction(actShowOptions);
  pmTrayMenu->addAction(actExit);
  pmTrayMenu->setDefaultAction(actShow);

  tiTrayIcon = new QSystemTrayIcon(this);
  tiTrayIcon->setIcon(QApplication::style()->standardIcon(QStyle::SP_BrowserReload));
  tiTrayIcon->setToolTip(Text(text_id::kUpdateTitle));
  tiTrayIcon->setContextMenu(pmTrayMenu);
  // The icon starts hidden and appears when SetTrayIconVisible is called with true.
  tiTrayIcon->hide();
  connect(tiTrayIcon, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            // The activated signal also comes for other reasons, such as Context when the menu is
            // requested; reacting to those would open the client window behind the menu.
            if (reason == QSystemTrayIcon::Trigger)
              platform::ui::RunGuarded([this] { ShowClient(); });
          });
  connect(tiTrayIcon, &QSystemTrayIcon::messageClicked, this,
          [this] { platform::ui::RunGuarded([this] { ShowClient(); }); });

  // A negative handle means there is no socket to watch; ReceiveHandOvers then has no caller,
  // which is why it uses fInstance unchecked.
  if (fInstance != nullptr && fInstance->GetHandle() >= 0) {
    fHandOvers = new QSocketNotifier(fInstance->GetHandle(), QSocketNotifier::Read, this);
    connect(fHandOvers, &QSocketNotifier::activated, this,
            [this] { platform::ui::RunGuarded([this] { ReceiveHandOvers(); }); });
  }
}

TBrimlowUpdateTray::~TBrimlowUpdateTray() {
  // The windows and the notifier may call back into the connection: they go first.
  fClientForm.reset();
  fOptionsForm.reset();
  // unique_ptr::reset clears the pointer before it deletes, so the controller must not be needed
  // by anything destroyed from here on.
  fController.reset();
}

void TBrimlowUpdateTray::Start(const std::string& aOwnCommandLine,
                               uint32_t aCheckServiceIntervall) {
  fController->Start(aOwnCommandLine, aCheckServiceIntervall);
}

// The factory must return a window, because the result is dereferenced unchecked.
TUpdateClientWindow& TBrimlowUpdateTray::ClientForm() {
  if (!fClientForm) fClientForm = fWindows->CreateClientWindow(*this);
  return *fClientForm;
}

void TBrimlowUpdateTray::BalloonHint(const QString& aHeading, const QString& aText,
                                     TBalloonFlags aFlags) {
  tiTrayIcon->showMessage(aHeading, aText, BalloonIcon(aFlags), kBalloonTimeout);
}

void TBrimlowUpdateTray::UpdateStatus() {
  fController->UpdateStatus();
}

// The menu, a click on the icon, a click on a balloon and the controller's Show all come here.
// While the options window is visible the request is dropped, which keeps the client window from
// appearing beside it.
void TBrimlowUpdateTray::ShowClient() {
  if (fOptionsForm && fOptionsForm->IsVisible()) return;
  ClientForm().Show();
}

void TBrimlowUpdateTray::ShowOptions() {
  // Read before hiding, since afterwards the answer would be false and the client window would not
  // come back when the options close. A true answer also proves that fClientForm is set.
  const bool show_client_again = IsClientVisible();
  if (show_client_again) fClientForm->Hide();
  if (!fOptionsForm) fOptionsForm = fWindows->CreateOptionsWindow(*this);
  fOptionsForm->Show(show_client_again);
}

// Windows that were not opened are skipped instead of being created just to be hidden.
void TBrimlowUpdateTray::Exit() {
  tiTrayIcon->hide();
  if (fClientForm) fClientForm->Hide();
  if (fOptionsForm) fOptionsForm->Hide();
  CloseMainForm();
}

void TBrimlowUpdateTray::ReceiveHandOvers() {
  fInstance->Receive(
      [this](const std::string& line) {
        platform::ui::RunGuarded([&] { fController->HandleCommandLine(line); });
      },
      [this] { platform::ui::RunGuarded([this] { fController->UserStartNotified(); }); });
}

// Asks without creating: a client window that was not opened yet counts as not visible.
bool TBrimlowUpdateTray::IsClientVisible() {
  return fClientForm && fClientForm->IsVisible();
}

// Also reaches a client window that exists but is hidden.
void TBrimlowUpdateTray::UpdateClientStatus() {
  if (fClientForm) fClientForm->UpdateStatus();
}

int32_t TBrimlowUpdateTray::ShowInstallDialog() {
  return fWindows->ShowInstallDialog(*this);
}

void TBrimlowUpdateTray::SetTrayIconVisible(bool aVisible) {
  tiTrayIcon->setVisible(aVisible);
}

// The flag is set at once while the exit waits in the event queue, so GetCloseRequested already
// answers true in between.
void TBrimlowUpdateTray::CloseMainForm() {
  fCloseRequested = true;
  // Queued, so that a close asked before the event loop runs is not lost.
  QMetaObject::invokeMethod(
      qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace update_client
