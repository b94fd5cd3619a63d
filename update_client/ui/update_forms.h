#pragma once
// The tray's real windows: the client window, the options window, the install dialog and the
// notifier, which reports through the tray icon, message boxes and the client window.

#include <QString>
#include <memory>
#include <string>

#include "platform/format_settings.h"
#include "update_client/ui/update_windows.h"
#include "update_client/update_notifier.h"

class QMessageBox;

namespace update_client {

class TUpdateForms : public TUpdateWindowFactory {
 public:
  // aFormat: the user's date, time and number formats for the client window.
  explicit TUpdateForms(platform::TFormatSettings aFormat);

  std::unique_ptr<TUpdateClientWindow> CreateClientWindow(TBrimlowUpdateTray& aTray) override;
  std::unique_ptr<TUpdateOptionsWindow> CreateOptionsWindow(TBrimlowUpdateTray& aTray) override;
  int32_t ShowInstallDialog(TBrimlowUpdateTray& aTray) override;
  std::unique_ptr<UpdateNotifierEvents> CreateNotifier(TBrimlowUpdateTray& aTray,
                                                       TUpdateServiceInterop& aInterop) override;

  // The notifier's modal message (MakeNotifyMessageBox, run modally).
  virtual void ShowMessageBox(const std::string& aTitle, const std::string& aText,
                              TNotifyKind aKind);

 private:
  platform::TFormatSettings fFormat;
};

// The notifier's message: the title line, the text, the icon of its kind and one OK button.
std::unique_ptr<QMessageBox> MakeNotifyMessageBox(const std::string& aTitle,
                                                  const std::string& aText, TNotifyKind aKind);

}  // namespace update_client
