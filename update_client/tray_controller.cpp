/*
 * Turns client command lines and service events into calls on the windows and requests to the
 * service. Start builds the interop, then sends the own command line through the same
 * HandleCommandLine that later processes' command lines take. A program's start or end updates
 * fProgramTracker first; then a fresh TTrayFacts goes to the rules in tray_rules, and the step
 * they choose is carried out here. fInterop is null until Start, so the methods that act on
 * program starts and ends test it first.
 */
#include "update_client/tray_controller.h"

#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/file_util.h"
#include "platform/processes.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"
#include "update_client/client_command_line.h"
#include "update_client/program_processes.h"
#include "update_client/system_proxy.h"
#include "update_client/update_files.h"
#include "update_client/update_registry.h"
#include "update_client/update_rules.h"

namespace update_client {

namespace {

// Empty while there is no language manager, so a message loses its words instead of dereferencing
// null.
std::string Text(int32_t id) {
  program_base::TGetResources* resources = program_base::LanguageManager();
  return resources != nullptr ? resources->GetGetRes()(id) : std::string();
}

std::string OwnExecutablePath() {
  return platform::ProcessExecutablePath(getpid()).value_or("");
}

}  // namespace

TUpdateTrayController::TUpdateTrayController(TTrayWindows& aWindows, TMainThreadQueue aQueue,
                                             TUpdateServiceInterop::NotifierFactory aMakeNotifier)
    : fWindows(aWindows),
      fQueue(std::move(aQueue)),
      fMakeNotifier(std::move(aMakeNotifier)),
      fStartProgram([](const std::string& path, const std::vector<std::string>& arguments) {
        // The default starter, in use until SetProgramStarter replaces it.
        return platform::StartDetachedProgram(path, arguments);
      }) {}

TUpdateTrayController::~TUpdateTrayController() = default;

void TUpdateTrayController::Start(const std::string& aOwnCommandLine,
                                  uint32_t aCheckServiceIntervall) {
  // Set before HandleCommandLine, because the rules already read it there: a user start turns a
  // waiting automatic download into a foreground one.
  fStartedByUser = IsStartedByUser(aOwnCommandLine);
  fInterop = std::make_unique<TUpdateServiceInterop>(*this, fQueue, fMakeNotifier);
  fInterop->SetCheckServiceIntervall(aCheckServiceIntervall);
  fInterop->CheckServiceAvailable();
  // Assigned directly, since SetTrayVisible skips the icon when the value equals the initial one.
  // UpdateTrayIcon runs below in any case, after the command line has been acted on.
  fTrayVisible = fInterop->GetSettings().TrayVisible;
  HandleCommandLine(aOwnCommandLine);
  UpdateTrayIcon();
  if (fStartedByUser) fWindows.Show();
}

void TUpdateTrayController::HandleCommandLine(const std::string& aCommandLine) {
  std::vector<std::string> params;
  SplitParams(aCommandLine, params);
  const TClientCommand command = ParseClientCommand(params);
  switch (command.Switch) {
    case TClientSwitch::Started:
      fProgramTracker.Add(command.ExePath);
      ProgramStarted();
      break;
    case TClientSwitch::Closed:
      // The tracker is changed first, because ProgramClosed bases its last two decisions on what
      // is still counted.
      fProgramTracker.Remove(command.ExePath);
      ProgramClosed();
      break;
    case TClientSwitch::None:
      break;
  }
}

void TUpdateTrayController::UserStartNotified() {
  fStartedByUser = true;
  fWindows.Show();
}

void TUpdateTrayController::SetTrayVisible(TSettings_TrayVisible aValue) {
  if (aValue == fTrayVisible) return;
  fTrayVisible = aValue;
  UpdateTrayIcon();
}

void TUpdateTrayController::UpdateTrayIcon() {
  if (!fInterop) return;
  fWindows.SetTrayIconVisible(
      IsTrayIconVisible(fTrayVisible, fInterop->GetProgress(), fInterop->GetState()));
}

bool TUpdateTrayController::NeedsUserInteraction() const {
  // The namespace is spelled out because this member hides the free function of the same name.
  return fInterop &&
         update_client::NeedsUserInteraction(fInterop->GetProgress(), fInterop->GetState());
}

// Reads fInterop without a test, so callers must have checked it. The result is a snapshot and has
// to be taken again after a dialog.
TTrayFacts TUpdateTrayController::Facts() {
  return {fInterop->GetProgress(), fInterop->GetState(), fInterop->GetSettings(),
          fWindows.IsClientVisible(), fStartedByUser};
}

void TUpdateTrayController::ProgramStarted() {
  if (!fInterop) return;
  const TTrayFacts facts = Facts();
  switch (DecideProgramStart(facts, [&] { return IsCheckDue(facts.Settings); })) {
    case TProgramStartStep::None:
      break;
    case TProgramStartStep::ConfirmInstall:
      // The pause holds up the main thread; a delay of 0 offers the install at once.
      std::this_thread::sleep_for(std::chrono::milliseconds(fInstallOfferDelay));
      if (Install_Confirmation()) fWindows.Show();
      break;
    case TProgramStartStep::FileCheck:
      fInterop->Start_FileCheck();
      break;
    case TProgramStartStep::Download:
      fInterop->Start_Download();
      break;
    case TProgramStartStep::DownloadForeground:
      fInterop->Start_DownloadForeground();
      break;
  }
}

// The install is offered at the end of any program, while stopping the download and ending the
// client wait for the last one. With two programs tracked, the first end may bring the offer but
// then returns at the count of 1.
void TUpdateTrayController::ProgramClosed() {
  if (!fInterop) return;
  // A local copy: an accepted install keeps the client alive this time without marking it as
  // started by the user.
  bool end_afterwards = !fStartedByUser;
  if (OffersInstallOnProgramEnd(Facts()) && Install_Confirmation()) {
    fWindows.Show();
    end_afterwards = false;
  }
  if (fProgramTracker.GetCountAll() > 0) return;
  // Facts are gathered anew, since service state and window may have changed while the dialog was
  // open.
  if (StopsDownloadOnLastProgramEnd(Facts())) fInterop->Cancel_StopDownload();
  if (EndsAfterLastProgramEnd(end_afterwards, fInterop->GetSettings())) fWindows.CloseMainForm();
}

bool TUpdateTrayController::Install_Confirmation() {
  // A modal dialog keeps handling events, so another command line or service message can lead back
  // here while it is open.
  if (fInstallConfirmPending) return false;
  fInstallConfirmPending = true;
  // Clears the flag on each return and also when a dialog throws; otherwise no install could be
  // offered again.
  struct ClearPending {
    bool& pending;
    ~ClearPending() { pending = false; }
  } clear{fInstallConfirmPending};
  if (fWindows.ShowInstallDialog() != objectlist::mrYes) return false;
  const bool may_begin = Install_ClosePrograms();
  if (may_begin) Install_Start();
  return may_begin;
}

bool TUpdateTrayController::Install_ClosePrograms() {
  // Each round asks the tracker again, and only an empty list answers true. With two programs
  // running, closing one and pressing OK brings a second message that names just the other.
  for (;;) {
    std::vector<std::string> paths;
    fProgramTracker.GetRunningPaths(paths);
    if (paths.empty()) return true;
    const int32_t answer =
        program_base::MyMessageDlg(CloseProgramsMessage(paths, Text), objectlist::mtWarning,
                                   objectlist::mbOK | objectlist::mbCancel, 0);
    // Only OK looks again; a dialog closed without either answer does not replace the files
    // of programs that still run.
    if (answer != objectlist::mrOk) return false;
  }
}

void TUpdateTrayController::Install_Start() {
  if (fInterop) fInterop->Start_Install();
}

void TUpdateTrayController::UpdateStatus() {
  UpdateTrayIcon();
  if (fWindows.IsClientVisible()) fWindows.UpdateClientStatus();
}

bool TUpdateTrayController::TryProxyDetect() {
  if (!fInterop) return false;
  TProxySettings settings;
  // The stored settings are the starting point; nothing is sent to the service unless the system's
  // configuration yields usable ones.
  LoadProxySettings(settings);
  if (!ProxySettingsFromSystem(GetIEProxyConfig(), settings)) return false;
  fInterop->Set_ProxySettings(settings);
  return true;
}

void TUpdateTrayController::Install_ClientNeedsUpdate(const std::string& aClientTempPath) {
  // Without the new client file neither the installer starts nor the client ends.
  if (!platform::FileExists(aClientTempPath)) return;
  // A failed start is not reported: the client ends all the same, and the next start of a
  // main program starts the client again.
  fStartProgram(
      GetLongPath(GetInstallerExePath()),
      ClientUpdateParameters(GetLongPath(OwnExecutablePath()), aClientTempPath, fStartedByUser));
  fWindows.CloseMainForm();
}

}  // namespace update_client
