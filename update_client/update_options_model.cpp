/*
 * Holds the state of the options window as list indexes, check boxes and texts, and translates it
 * to and from the settings records. LoadControls fills the view from the files, the Select and Set
 * methods change it one control at a time, and ApplyControls builds records from it and sends them
 * through the connection. The enabled flags and the autostart hint are derived:
 * UpdateSettingsControls and UpdateProxyControls recompute them after changes to the controls they
 * depend on.
 */
#include "update_client/update_options_model.h"

#include <algorithm>
#include <utility>

#include "language/text_ids.h"
#include "update_client/update_files.h"
#include "update_client/update_rules.h"
#include "update_client/update_service_interop.h"

namespace update_client {

namespace {

// The list index of a value; the first entry for a value without one.
template <typename T>
int32_t IndexOf(const std::vector<TOptionEntry<T>>& aEntries, T aValue) {
  // A stored value that has no entry shows as entry 0, and the next ApplyControls then sends the
  // value of that entry.
  for (size_t i = 0; i < aEntries.size(); ++i)
    if (aEntries[i].Value == aValue) return static_cast<int32_t>(i);
  return 0;
}

// The value of a list index; nothing selected reads as the first entry.
template <typename T>
T ValueAt(const std::vector<TOptionEntry<T>>& aEntries, int32_t aIndex) {
  // The front entry is there to read because the lists of this file are fixed and have at least
  // two entries.
  if (aIndex < 0 || static_cast<size_t>(aIndex) >= aEntries.size()) return aEntries.front().Value;
  return aEntries[static_cast<size_t>(aIndex)].Value;
}

// A selection outside the list keeps the one before.
template <typename T>
void Select(const std::vector<TOptionEntry<T>>& aEntries, int32_t aIndex, int32_t& aSelected) {
  if (aIndex >= 0 && static_cast<size_t>(aIndex) < aEntries.size()) aSelected = aIndex;
}

}  // namespace

// The view stores positions in this list, and both directions of the translation use the same
// table, so entries can change places without changing a stored value. The first entry is also the
// fallback for an unknown value, here the manual check. The same holds for the four lists below.
const std::vector<TOptionEntry<TSettings_AllowCheckForUpdates>>& AllowCheckForUpdatesEntries() {
  static const std::vector<TOptionEntry<TSettings_AllowCheckForUpdates>> entries = {
      {text_id::kUpdateSearchManual, acOnRequest},
      {text_id::kUpdateSearchAtProgramStart, acAutoOnProgramStart},
      {text_id::kUpdateSearchAtSystemStart, acAutoOnSystemStart}};
  return entries;
}

const std::vector<TOptionEntry<TSettings_IntervalCheckForUpdates>>&
IntervalCheckForUpdatesEntries() {
  static const std::vector<TOptionEntry<TSettings_IntervalCheckForUpdates>> entries = {
      {text_id::kUpdateEveryStart, icAlways},
      {text_id::kUpdateDaily, icDaily},
      {text_id::kUpdateWeekly, icWeekly},
      {text_id::kUpdateMonthly, icMonthly}};
  return entries;
}

const std::vector<TOptionEntry<TSettings_AllowDownload>>& AllowDownloadEntries() {
  static const std::vector<TOptionEntry<TSettings_AllowDownload>> entries = {
      {text_id::kUpdateModeManual, adOnRequest},
      {text_id::kUpdateModeWhileProgramRuns, adAutoWhileProgramRunning},
      {text_id::kUpdateModeAlways, adAutoAlways}};
  return entries;
}

const std::vector<TOptionEntry<TSettings_NotificationStyle>>& NotificationStyleEntries() {
  static const std::vector<TOptionEntry<TSettings_NotificationStyle>> entries = {
      {text_id::kUpdateBalloonTip, nsBalloonHint}, {text_id::kUpdateDialogWindow, nsMessageBox}};
  return entries;
}

// With tvNever selected, UpdateSettingsControls disables the choice of notification style.
const std::vector<TOptionEntry<TSettings_TrayVisible>>& TrayVisibleEntries() {
  static const std::vector<TOptionEntry<TSettings_TrayVisible>> entries = {
      {text_id::kUpdateNotifyAlways, tvAlways},
      {text_id::kUpdateNotifyWhenRunning, tvOnActivity},
      {text_id::kUpdateNotifyWhenInteractionNeeded, tvOnUserInteractionRequired},
      {text_id::kUpdateNotifyOnError, tvOnError},
      {text_id::kUpdateNotifyNever, tvNever}};
  return entries;
}

std::optional<int32_t> ParseProxyPort(const std::string& aText) {
  if (aText.empty()) return 0;
  // Five digits give at most 99999, so the sum below cannot overflow. Leading zeros count towards
  // the length: "00080" is 80, while "000080" is refused.
  if (aText.size() > 5) return std::nullopt;
  int32_t port = 0;
  for (char c : aText) {
    // Signs, spaces and decimal points end here too. For "443" the value grows from 4 to 44 to
    // 443.
    if (c < '0' || c > '9') return std::nullopt;
    port = port * 10 + (c - '0');
  }
  // Five digits can still be too large: "70000" passes the loop and is refused here.
  if (port > kMaxProxyPort) return std::nullopt;
  return port;
}

TUpdateOptionsModel::TUpdateOptionsModel(TUpdateServiceInterop& aInterop,
                                         std::function<void(const TUpdateSettings&)> aSettingsTaken,
                                         TTextLookup aText)
    : fInterop(aInterop), fSettingsTaken(std::move(aSettingsTaken)), fText(std::move(aText)) {}

// --- Loading and applying ---

void TUpdateOptionsModel::LoadControls() {
  TUpdateSettings settings;
  LoadSettings(true, settings);
  // The connection gets the settings before the callback runs, so a receiver that asks the
  // connection already finds the new ones.
  fInterop.SetSettings(settings);
  ShowSettings(settings);
  if (fSettingsTaken) fSettingsTaken(settings);

  TProxySettings proxy;
  LoadProxySettings(proxy);
  fView.UseProxy = proxy.UseProxy;
  // A stored 70000 shows as "65535" and a stored -1 as "0", so the text in the view is one that
  // ParseProxyPort accepts.
  fView.ProxyAddress = proxy.Address;
  // The edit holds only ports; a stored value outside them shows as the nearest one.
  fView.ProxyPort = std::to_string(std::clamp(proxy.Port, 0, kMaxProxyPort));
  fView.UseProxyAuth = proxy.UseProxyAuth;
  fView.ProxyUsername = proxy.Username;
  fView.ProxyPassword = proxy.Password;
  UpdateProxyControls();

  // The job is read for the service's sake only; nothing of it is shown.
  TUpdateJob job;
  LoadUpdateJob(job);
}

void TUpdateOptionsModel::ApplyControls() {
  TProxySettings stored;
  // The file is read again, so the comparison is with what is stored now and not with what the
  // window showed when it opened.
  LoadProxySettings(stored);
  const TProxySettings proxy = ProxySettingsFromControls();
  if (!ProxySettingsEqual(proxy, stored)) fInterop.Set_ProxySettings(proxy);

  const TUpdateSettings settings = SettingsFromControls();
  // Set_Settings takes no argument, so the connection must be given the new record first.
  fInterop.SetSettings(settings);
  fInterop.Set_Settings();
  if (fSettingsTaken) fSettingsTaken(settings);

  fInterop.Set_Job(TUpdateJob{});
}

void TUpdateOptionsModel::ShowSettings(const TUpdateSettings& aSettings) {
  fView.AllowCheckForUpdates =
      IndexOf(AllowCheckForUpdatesEntries(), aSettings.AllowCheckForUpdates);
  fView.IntervalCheckForUpdates =
      IndexOf(IntervalCheckForUpdatesEntries(), aSettings.IntervalCheckForUpdates);
  fView.AllowDownload = IndexOf(AllowDownloadEntries(), aSettings.AllowDownload);
  fView.NotificationStyle = IndexOf(NotificationStyleEntries(), aSettings.NotificationStyle);
  fView.TrayVisible = IndexOf(TrayVisibleEntries(), aSettings.TrayVisible);
  // AskInstall in the view has four places, one for each entry of kAskInstallOptions; a further
  // option needs a larger array as well.
  for (size_t i = 0; i < std::size(kAskInstallOptions); ++i)
    fView.AskInstall[i] = aSettings.AskInstall.Contains(kAskInstallOptions[i]);
  fView.ClientAutoStart = aSettings.ClientAutoStart;
  // Must come last, because the flags and the hint are computed from the fields filled above.
  UpdateSettingsControls();
}

TUpdateSettings TUpdateOptionsModel::SettingsFromControls() const {
  TUpdateSettings settings;
  settings.AllowCheckForUpdates =
      ValueAt(AllowCheckForUpdatesEntries(), fView.AllowCheckForUpdates);
  settings.IntervalCheckForUpdates =
      ValueAt(IntervalCheckForUpdatesEntries(), fView.IntervalCheckForUpdates);
  settings.AllowDownload = ValueAt(AllowDownloadEntries(), fView.AllowDownload);
  settings.NotificationStyle = ValueAt(NotificationStyleEntries(), fView.NotificationStyle);
  settings.TrayVisible = ValueAt(TrayVisibleEntries(), fView.TrayVisible);
  // The loop only adds options, so the set has to start empty whatever a new record contains.
  settings.AskInstall = {};
  for (size_t i = 0; i < std::size(kAskInstallOptions); ++i)
    if (fView.AskInstall[i]) settings.AskInstall.Include(kAskInstallOptions[i]);
  settings.ClientAutoStart = fView.ClientAutoStart;
  return settings;
}

TProxySettings TUpdateOptionsModel::ProxySettingsFromControls() const {
  TProxySettings proxy;
  proxy.UseProxy = fView.UseProxy;
  proxy.Address = fView.ProxyAddress;
  // SetProxyPort and LoadControls store only texts that parse, so the 0 normally comes from an
  // empty edit or a typed zero.
  proxy.Port = ParseProxyPort(fView.ProxyPort).value_or(0);
  proxy.UseProxyAuth = fView.UseProxyAuth;
  proxy.Username = fView.ProxyUsername;
  proxy.Password = fView.ProxyPassword;
  return proxy;
}

// --- Control changes ---

void TUpdateOptionsModel::UpdateSettingsControls() {
  // The rules work on the values behind the indexes, so they do not depend on the order of the
  // lists. A disabled list keeps its selection, which is still sent on apply.
  const TUpdateSettings settings = SettingsFromControls();
  fView.IntervalEnabled = settings.AllowCheckForUpdates != acOnRequest;
  fView.NotificationStyleEnabled = settings.TrayVisible != tvNever;
  fView.AutoStartHint = RequiresAutoStart(settings) && !settings.ClientAutoStart
                            ? fText(text_id::kUpdateAutoStartHint)
                            : std::string();
}

void TUpdateOptionsModel::UpdateProxyControls() {
  fView.ProxyServerEnabled = fView.UseProxy;
  // The authentication box keeps its tick while the proxy is off, so switching the proxy on again
  // enables the credentials at once.
  fView.ProxyCredentialsEnabled = fView.UseProxy && fView.UseProxyAuth;
}

void TUpdateOptionsModel::SelectAllowCheckForUpdates(int32_t aIndex) {
  Select(AllowCheckForUpdatesEntries(), aIndex, fView.AllowCheckForUpdates);
  UpdateSettingsControls();
}
void TUpdateOptionsModel::SelectIntervalCheckForUpdates(int32_t aIndex) {
  // Neither enabled flag is derived from the interval, so they are not recomputed.
  Select(IntervalCheckForUpdatesEntries(), aIndex, fView.IntervalCheckForUpdates);
}
void TUpdateOptionsModel::SelectAllowDownload(int32_t aIndex) {
  Select(AllowDownloadEntries(), aIndex, fView.AllowDownload);
  UpdateSettingsControls();
}
void TUpdateOptionsModel::SelectNotificationStyle(int32_t aIndex) {
  Select(NotificationStyleEntries(), aIndex, fView.NotificationStyle);
}
void TUpdateOptionsModel::SelectTrayVisible(int32_t aIndex) {
  Select(TrayVisibleEntries(), aIndex, fView.TrayVisible);
  UpdateSettingsControls();
}
void TUpdateOptionsModel::SetAskInstall(TSettings_AskInstallOption aOption, bool aChecked) {
  // An option that is not in kAskInstallOptions changes no box.
  for (size_t i = 0; i < std::size(kAskInstallOptions); ++i)
    if (kAskInstallOptions[i] == aOption) fView.AskInstall[i] = aChecked;
  UpdateSettingsControls();
}
void TUpdateOptionsModel::SetClientAutoStart(bool aChecked) {
  fView.ClientAutoStart = aChecked;
  UpdateSettingsControls();
}

void TUpdateOptionsModel::SetUseProxy(bool aChecked) {
  fView.UseProxy = aChecked;
  UpdateProxyControls();
}
void TUpdateOptionsModel::SetUseProxyAuth(bool aChecked) {
  fView.UseProxyAuth = aChecked;
  UpdateProxyControls();
}
void TUpdateOptionsModel::SetProxyAddress(const std::string& aText) {
  fView.ProxyAddress = aText;
}
bool TUpdateOptionsModel::SetProxyPort(const std::string& aText) {
  if (!ParseProxyPort(aText)) return false;
  // The text is kept as typed: "0080" stays in the edit and is read as 80 on apply. "65536" is
  // refused above and leaves the old text.
  fView.ProxyPort = aText;
  return true;
}
void TUpdateOptionsModel::SetProxyUsername(const std::string& aText) {
  fView.ProxyUsername = aText;
}
void TUpdateOptionsModel::SetProxyPassword(const std::string& aText) {
  fView.ProxyPassword = aText;
}

}  // namespace update_client
