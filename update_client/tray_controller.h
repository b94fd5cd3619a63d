#pragma once
// The update client's controller behind its tray icon, free of widgets: it owns the
// connection to the update service and the list of running programs, acts on the command
// lines of the client's starts, and decides when to check, download, offer the install or end.
// The tray form implements TTrayWindows and forwards its events here. Everything runs on the
// main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "update_client/program_tracker.h"
#include "update_client/tray_rules.h"
#include "update_client/update_service_events.h"
#include "update_client/update_service_interop.h"

namespace update_client {

// What the controller needs of the windows.
class TTrayWindows {
 public:
  virtual ~TTrayWindows() = default;
  // The client window exists and is on screen.
  virtual bool IsClientVisible() = 0;
  // Shows the client window (unless the options window is open) and brings it to the front.
  virtual void Show() = 0;
  // Refreshes the client window; called only while it is visible.
  virtual void UpdateClientStatus() = 0;
  // The install dialog, modally; its modal result (objectlist::mrYes to install).
  virtual int32_t ShowInstallDialog() = 0;
  virtual void SetTrayIconVisible(bool aVisible) = 0;
  // Ends the program once control returns to the event loop.
  virtual void CloseMainForm() = 0;
};

// Starts a program without waiting for it; answers whether it started.
using TProgramStarter =
    std::function<bool(const std::string& aPath, const std::vector<std::string>& aArguments)>;

class TUpdateTrayController : public UpdateTrayEvents {
 public:
  // aWindows must outlive the controller. Nothing is connected before Start.
  TUpdateTrayController(TTrayWindows& aWindows, TMainThreadQueue aQueue,
                        TUpdateServiceInterop::NotifierFactory aMakeNotifier = {});
  ~TUpdateTrayController() override;
  TUpdateTrayController(const TUpdateTrayController&) = delete;
  TUpdateTrayController& operator=(const TUpdateTrayController&) = delete;

  // Connects to the service, looks for it in the background when it is not there yet, acts on
  // the process's own command line and shows the client window for a user start.
  // aCheckServiceIntervall: milliseconds between the background looks for the service.
  void Start(const std::string& aOwnCommandLine, uint32_t aCheckServiceIntervall = 5000);

  // The command line of a later client process, or the own one.
  void HandleCommandLine(const std::string& aCommandLine);
  // A later process was started by the user: from now on the client counts as started by the
  // user, and its window comes up.
  void UserStartNotified();

  TUpdateServiceInterop& GetInterop() { return *fInterop; }
  const TProgramTracker& GetProgramTracker() const { return fProgramTracker; }
  bool GetStartedByUser() const { return fStartedByUser; }
  TSettings_TrayVisible GetTrayVisible() const { return fTrayVisible; }
  // A changed value is kept and the icon updated.
  void SetTrayVisible(TSettings_TrayVisible aValue);
  bool IsServiceConnected() const { return fInterop != nullptr; }

  void UpdateTrayIcon();
  bool NeedsUserInteraction() const;

  // The install dialog, then the request to close running programs, then the install. True
  // when the install was started. A confirmation asked while one is open answers false.
  bool Install_Confirmation();
  // True when the install may begin: no tracked program runs (any more), or the user said so.
  bool Install_ClosePrograms();
  void Install_Start();

  // UpdateTrayEvents
  void UpdateStatus() override;
  bool TryProxyDetect() override;
  void Install_ClientNeedsUpdate(const std::string& aClientTempPath) override;

  // Milliseconds the install offer waits after a program started, so that the program's own
  // window comes up first; 2000 after construction.
  void SetInstallOfferDelay(uint32_t aValue) { fInstallOfferDelay = aValue; }
  void SetProgramStarter(TProgramStarter aStarter) { fStartProgram = std::move(aStarter); }
  // How the tracker looks at the running processes; the system's by default.
  void SetRunningProcessSurvey(TRunningProcessSurvey aSurvey) {
    fProgramTracker.SetRunningProcessSurvey(std::move(aSurvey));
  }

 private:
  TTrayFacts Facts();
  void ProgramStarted();
  void ProgramClosed();

  TTrayWindows& fWindows;
  const TMainThreadQueue fQueue;
  const TUpdateServiceInterop::NotifierFactory fMakeNotifier;
  std::unique_ptr<TUpdateServiceInterop> fInterop;
  TProgramTracker fProgramTracker;
  bool fStartedByUser = false;
  bool fInstallConfirmPending = false;
  TSettings_TrayVisible fTrayVisible = tvOnUserInteractionRequired;
  uint32_t fInstallOfferDelay = 2000;
  TProgramStarter fStartProgram;
};

}  // namespace update_client
