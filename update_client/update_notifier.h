#pragma once
// The notifier: turns the update service's events into what the user sees outside the client
// window (a balloon at the tray icon or a message box), the text of the client window's error
// page, the enabling of the options entry points and the install question. An error is
// reported once; the next error is reported again only after something else was reported.

#include <cstdint>
#include <memory>
#include <string>

#include "update_client/tray_rules.h"
#include "update_client/update_records.h"
#include "update_client/update_service_events.h"

namespace update_client {

class TUpdateServiceInterop;

// The kind of a report: its icon in a balloon or a message box.
enum TNotifyKind : int32_t { nkPlain = 0, nkInformation = 1, nkWarning = 2, nkError = 3 };

// What the notifier shows through the tray and its windows.
class TUpdateNotifierWindows {
 public:
  virtual ~TUpdateNotifierWindows() = default;
  virtual bool IsTrayIconVisible() = 0;
  virtual void BalloonHint(const std::string& aHeading, const std::string& aText,
                           TNotifyKind aKind) = 0;
  // A modal message with a single OK button, centred on the screen.
  virtual void MessageBox(const std::string& aTitle, const std::string& aText,
                          TNotifyKind aKind) = 0;
  // The tray's options action and the client window's options link.
  virtual void SetOptionsEnabled(bool aEnabled) = 0;
  // The client window's error page text; the window is created when needed, not shown.
  virtual void SetErrorText(const std::string& aText) = 0;
  // Turns the client window to its success page; created when needed, not shown.
  virtual void ShowSuccessPage() = 0;
  virtual void RecoverFromTransientError() = 0;
  // The tray's install question; true when the install was started.
  virtual bool Install_Confirmation() = 0;
  virtual void UpdateStatus() = 0;
};

class TUpdateNotifier : public UpdateNotifierEvents {
 public:
  // Takes the notification style from the stored settings. aInterop must outlive the
  // notifier (the connection owns it).
  TUpdateNotifier(TUpdateServiceInterop& aInterop, std::unique_ptr<TUpdateNotifierWindows> aWindows,
                  TTextLookup aText);

  TSettings_NotificationStyle GetNotificationStyle() const { return fNotificationStyle; }
  void SetNotificationStyle(TSettings_NotificationStyle aValue) { fNotificationStyle = aValue; }
  // An error was reported and nothing else since.
  bool GetErrorShown() const { return fErrorShown; }
  // The last error was the unavailable service.
  bool GetTransientError() const { return fTransientError; }

  void Complete_Install() override;
  void UpdateDownloadable() override;
  void UpdateInstallable() override;

  void Error_Busy() override;
  void Error_FileCheck() override;
  void Error_Download() override;
  void Error_Install() override;
  void Error_NoInternetConnection() override;
  void Error_BITSUnavailabe() override;
  void Error_BITSVersion() override;
  void Error_ProxyAuthRequired() override;
  void Error_ServiceUnavailable() override;
  void ServiceAvailable() override;

  void StateChanged(const TUpdateState& aState) override;
  void ProgressChanged(const TUpdateProgress& aProgress) override;

 private:
  void ReportError(int32_t aDetailText, bool aBlocking, bool aTransient);
  void SetErrorDetails(const std::string& aText, bool aBlocking);
  void NotifyErrorOnce();
  void Notify(const std::string& aHeading, const std::string& aText, TNotifyKind aKind);

  TUpdateServiceInterop& fInterop;
  std::unique_ptr<TUpdateNotifierWindows> fWindows;
  TTextLookup fText;
  TSettings_NotificationStyle fNotificationStyle = nsBalloonHint;
  bool fErrorShown = false;
  bool fTransientError = false;
};

}  // namespace update_client
