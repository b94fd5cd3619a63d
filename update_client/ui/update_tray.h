#pragma once
// The update client's main window: never shown, it owns the tray icon with its menu and the
// client and options windows, and forwards everything to the tray controller, which holds the
// rules. Hand-overs from later client processes arrive through the single-instance socket.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "update_client/single_instance.h"
#include "update_client/tray_controller.h"
#include "update_client/ui/update_windows.h"

class QAction;
class QMenu;
class QSocketNotifier;
class QSystemTrayIcon;

namespace update_client {

enum TBalloonFlags { bfNone, bfInfo, bfWarning, bfError };

class TBrimlowUpdateTray : public QWidget, private TTrayWindows {
 public:
  static constexpr int kBalloonTimeout = 3000;  // milliseconds

  // aInstance: the first instance's socket, kept by the caller; nullptr when there is none.
  // aWindows: the factory of the windows the tray opens.
  TBrimlowUpdateTray(TSingleInstance* aInstance, std::shared_ptr<TUpdateWindowFactory> aWindows);
  ~TBrimlowUpdateTray() override;

  // Connects to the service and acts on the process's own command line.
  void Start(const std::string& aOwnCommandLine, uint32_t aCheckServiceIntervall = 5000);

  TUpdateTrayController& GetController() { return *fController; }
  TUpdateServiceInterop& GetInterop() { return fController->GetInterop(); }
  // The client window, created on first use.
  TUpdateClientWindow& ClientForm();
  // The options window, when it was opened.
  TUpdateOptionsWindow* GetOptionsForm() const { return fOptionsForm.get(); }

  void BalloonHint(const QString& aHeading, const QString& aText, TBalloonFlags aFlags);
  // Refreshes the icon and a visible client window.
  void UpdateStatus();
  // The main window was asked to close: the program ends when the event loop runs again.
  bool GetCloseRequested() const { return fCloseRequested; }

  QSystemTrayIcon* tiTrayIcon = nullptr;
  QMenu* pmTrayMenu = nullptr;
  QAction* actShow = nullptr;
  QAction* actShowOptions = nullptr;
  QAction* actExit = nullptr;

 private:
  void ShowClient();
  void ShowOptions();
  void Exit();
  void ReceiveHandOvers();

  // TTrayWindows
  bool IsClientVisible() override;
  void Show() override { ShowClient(); }
  void UpdateClientStatus() override;
  int32_t ShowInstallDialog() override;
  void SetTrayIconVisible(bool aVisible) override;
  void CloseMainForm() override;

  std::shared_ptr<TUpdateWindowFactory> fWindows;
  std::unique_ptr<TUpdateTrayController> fController;
  std::unique_ptr<TUpdateClientWindow> fClientForm;
  std::unique_ptr<TUpdateOptionsWindow> fOptionsForm;
  TSingleInstance* fInstance = nullptr;
  QSocketNotifier* fHandOvers = nullptr;
  bool fCloseRequested = false;
};

}  // namespace update_client
