#pragma once
// The windows the tray opens: the client window, the options window, the install dialog and
// the notifier that reports the service's events. The tray reaches them only through this
// factory, so that each window can be built on its own; the defaults here open nothing: the
// client and options windows stay hidden, the install dialog answers No and reports go
// nowhere.

#include <cstdint>
#include <memory>
#include <string>

#include "update_client/update_service_events.h"

namespace update_client {

class TBrimlowUpdateTray;
class TUpdateServiceInterop;

class TUpdateClientWindow {
 public:
  virtual ~TUpdateClientWindow() = default;
  virtual bool IsVisible() const { return false; }
  // Shows the window and brings it to the front.
  virtual void Show() {}
  virtual void Hide() {}
  // The service's state or progress changed.
  virtual void UpdateStatus() {}
  // What the notifier sets, also while the window is hidden.
  virtual void SetErrorText(const std::string& /*aText*/) {}
  virtual void ShowSuccessPage() {}
  // The service is back after it was unavailable: the start page again.
  virtual void RecoverFromTransientError() {}
};

class TUpdateOptionsWindow {
 public:
  virtual ~TUpdateOptionsWindow() = default;
  virtual bool IsVisible() const { return false; }
  // aShowClientOnClose: the client window was hidden for the options and comes back when
  // they close.
  virtual void Show(bool /*aShowClientOnClose*/) {}
  virtual void Hide() {}
};

class TUpdateWindowFactory {
 public:
  virtual ~TUpdateWindowFactory() = default;
  virtual std::unique_ptr<TUpdateClientWindow> CreateClientWindow(TBrimlowUpdateTray& aTray);
  virtual std::unique_ptr<TUpdateOptionsWindow> CreateOptionsWindow(TBrimlowUpdateTray& aTray);
  // Asks modally whether to install now; the modal result (objectlist::mrYes to install).
  virtual int32_t ShowInstallDialog(TBrimlowUpdateTray& aTray);
  // May keep both references; none: the reports go nowhere.
  virtual std::unique_ptr<UpdateNotifierEvents> CreateNotifier(TBrimlowUpdateTray& aTray,
                                                               TUpdateServiceInterop& aInterop);
};

}  // namespace update_client
