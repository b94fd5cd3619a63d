#pragma once
// The options window's state and rules, free of widgets: the controls of the update settings
// and the proxy settings, read from the service's files each time the window opens, which
// controls are enabled, the autostart hint, the port check, and what goes to the service on
// OK. Cancel sends nothing, and the next opening reads the files again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "update_client/tray_rules.h"
#include "update_client/update_records.h"

namespace update_client {

class TUpdateServiceInterop;

// One entry of a drop-down list: its text id and the value it stands for.
template <typename T>
struct TOptionEntry {
  int32_t TextId;
  T Value;
};

// The entries in list order.
const std::vector<TOptionEntry<TSettings_AllowCheckForUpdates>>& AllowCheckForUpdatesEntries();
const std::vector<TOptionEntry<TSettings_IntervalCheckForUpdates>>&
IntervalCheckForUpdatesEntries();
const std::vector<TOptionEntry<TSettings_AllowDownload>>& AllowDownloadEntries();
const std::vector<TOptionEntry<TSettings_NotificationStyle>>& NotificationStyleEntries();
const std::vector<TOptionEntry<TSettings_TrayVisible>>& TrayVisibleEntries();

// The four install questions in the order of their check boxes.
inline constexpr TSettings_AskInstallOption kAskInstallOptions[] = {
    aiOnSystemStart, aiOnProgramStart, aiOnProgramEnd, aiWhenAvailable};

struct TUpdateOptionsView {
  // Settings page: list indexes and boxes.
  int32_t AllowCheckForUpdates = 0;
  int32_t IntervalCheckForUpdates = 0;
  int32_t AllowDownload = 0;
  int32_t NotificationStyle = 0;
  int32_t TrayVisible = 0;
  bool AskInstall[4] = {false, false, false, false};  // by kAskInstallOptions
  bool ClientAutoStart = false;
  bool IntervalEnabled = true;           // the interval list and its label
  bool NotificationStyleEnabled = true;  // the notification list and its label
  std::string AutoStartHint;

  // Proxy page.
  bool UseProxy = false;
  std::string ProxyAddress;
  std::string ProxyPort = "0";
  bool UseProxyAuth = false;
  std::string ProxyUsername;
  std::string ProxyPassword;
  bool ProxyServerEnabled = false;       // address, port and the authentication box
  bool ProxyCredentialsEnabled = false;  // user name and password
};

inline constexpr int32_t kMaxProxyPort = 65535;

// The port as the edit may hold it: whole numbers 0 to 65535, digits only; an empty edit
// stands for 0. None for anything else.
std::optional<int32_t> ParseProxyPort(const std::string& aText);

class TUpdateOptionsModel {
 public:
  // aSettingsTaken: the tray and the notifier take the settings that were loaded or applied.
  // aInterop must outlive the model.
  TUpdateOptionsModel(TUpdateServiceInterop& aInterop,
                      std::function<void(const TUpdateSettings&)> aSettingsTaken,
                      TTextLookup aText);

  const TUpdateOptionsView& View() const { return fView; }

  // Reads the settings (with the autostart value), the proxy settings and the job from their
  // files; the connection, the tray and the notifier take the settings.
  void LoadControls();
  // Sends the proxy settings when they differ from the file's, then always the settings and
  // the default job.
  void ApplyControls();

  void SelectAllowCheckForUpdates(int32_t aIndex);
  void SelectIntervalCheckForUpdates(int32_t aIndex);
  void SelectAllowDownload(int32_t aIndex);
  void SelectNotificationStyle(int32_t aIndex);
  void SelectTrayVisible(int32_t aIndex);
  void SetAskInstall(TSettings_AskInstallOption aOption, bool aChecked);
  void SetClientAutoStart(bool aChecked);

  void SetUseProxy(bool aChecked);
  void SetUseProxyAuth(bool aChecked);
  void SetProxyAddress(const std::string& aText);
  // False, with the port unchanged, for a text that is no port.
  bool SetProxyPort(const std::string& aText);
  void SetProxyUsername(const std::string& aText);
  void SetProxyPassword(const std::string& aText);

  TUpdateSettings SettingsFromControls() const;
  TProxySettings ProxySettingsFromControls() const;

 private:
  void ShowSettings(const TUpdateSettings& aSettings);
  void UpdateSettingsControls();
  void UpdateProxyControls();

  TUpdateServiceInterop& fInterop;
  std::function<void(const TUpdateSettings&)> fSettingsTaken;
  TTextLookup fText;
  TUpdateOptionsView fView;
};

}  // namespace update_client
