/*
 * Creates the update windows for the tray and links the notifier to them. The factory methods
 * return new objects that belong to the caller, while the install dialog lives only for the length
 * of its call. The notifier is given an adapter, which passes balloons and status to the tray,
 * messages back to the factory and page changes to the client window.
 */
#include "update_client/ui/update_forms.h"

#include <QAction>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include "update_client/client_language.h"
#include "update_client/ui/update_client_form.h"
#include "update_client/ui/update_install_dialog.h"
#include "update_client/ui/update_options_form.h"
#include "update_client/ui/update_tray.h"

namespace update_client {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// nkPlain and a value outside the enumeration both end at bfNone.
TBalloonFlags BalloonFlags(TNotifyKind kind) {
  switch (kind) {
    case nkInformation:
      return bfInfo;
    case nkWarning:
      return bfWarning;
    case nkError:
      return bfError;
    case nkPlain:
      break;
  }
  return bfNone;
}

// The notifier's view of the tray and its client window.
class TTrayNotifierWindows : public TUpdateNotifierWindows {
 public:
  // Holds references only, so the tray and the factory must outlive the notifier that takes over
  // this object.
  TTrayNotifierWindows(TBrimlowUpdateTray& aTray, TUpdateForms& aForms)
      : fTray(aTray), fForms(aForms) {}

  bool IsTrayIconVisible() override { return fTray.tiTrayIcon->isVisible(); }
  void BalloonHint(const std::string& aHeading, const std::string& aText,
                   TNotifyKind aKind) override {
    fTray.BalloonHint(Q(aHeading), Q(aText), BalloonFlags(aKind));
  }
  // Goes through a virtual method of the factory, so a class derived from TUpdateForms can replace
  // the modal box.
  void MessageBox(const std::string& aTitle, const std::string& aText, TNotifyKind aKind) override {
    fForms.ShowMessageBox(aTitle, aText, aKind);
  }
  // The client window's link follows the action.
  void SetOptionsEnabled(bool aEnabled) override { fTray.actShowOptions->setEnabled(aEnabled); }
  void SetErrorText(const std::string& aText) override { fTray.ClientForm().SetErrorText(aText); }
  void ShowSuccessPage() override { fTray.ClientForm().ShowSuccessPage(); }
  void RecoverFromTransientError() override { fTray.ClientForm().RecoverFromTransientError(); }
  bool Install_Confirmation() override { return fTray.GetController().Install_Confirmation(); }
  void UpdateStatus() override { fTray.UpdateStatus(); }

 private:
  TBrimlowUpdateTray& fTray;
  TUpdateForms& fForms;
};

}  // namespace

// Only builds the box; the caller owns it and decides when to run it. nkError, for example, gives
// the Critical icon, while nkPlain keeps NoIcon.
std::unique_ptr<QMessageBox> MakeNotifyMessageBox(const std::string& aTitle,
                                                  const std::string& aText, TNotifyKind aKind) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (aKind) {
    case nkInformation:
      icon = QMessageBox::Information;
      break;
    case nkWarning:
      icon = QMessageBox::Warning;
      break;
    case nkError:
      icon = QMessageBox::Critical;
      break;
    case nkPlain:
      break;
  }
  // Without a parent the box is centred on the screen.
  return std::make_unique<QMessageBox>(icon, Q(aTitle), Q(aText), QMessageBox::Ok);
}

TUpdateForms::TUpdateForms(platform::TFormatSettings aFormat) : fFormat(std::move(aFormat)) {}

std::unique_ptr<TUpdateClientWindow> TUpdateForms::CreateClientWindow(TBrimlowUpdateTray& aTray) {
  return std::make_unique<TUpdateClientForm>(aTray, fFormat);
}

std::unique_ptr<TUpdateOptionsWindow> TUpdateForms::CreateOptionsWindow(TBrimlowUpdateTray& aTray) {
  return std::make_unique<TUpdateOptionsForm>(aTray);
}

// exec() runs its own event loop, so timers and tray events are still handled while the question
// is open.
int32_t TUpdateForms::ShowInstallDialog(TBrimlowUpdateTray& /*aTray*/) {
  TUpdateInstallDialog dialog;
  return dialog.exec();
}

std::unique_ptr<UpdateNotifierEvents> TUpdateForms::CreateNotifier(
    TBrimlowUpdateTray& aTray, TUpdateServiceInterop& aInterop) {
  return std::make_unique<TUpdateNotifier>(
      aInterop, std::make_unique<TTrayNotifierWindows>(aTray, *this), ClientText);
}

// The temporary box lives until exec() returns, so the call blocks until the user has closed it.
void TUpdateForms::ShowMessageBox(const std::string& aTitle, const std::string& aText,
                                  TNotifyKind aKind) {
  MakeNotifyMessageBox(aTitle, aText, aKind)->exec();
}

}  // namespace update_client
