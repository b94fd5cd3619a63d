#pragma once
// The records that travel between the update client and the update service, with their JSON
// forms. Settings, proxy settings and job are also the service's configuration files; state and
// progress only ever come from the service's messages.
//
// Readers first set the record's defaults, then, when a JSON object is given, read every
// member. A missing member (or null) reads as 0, false or the empty text, not as the default.
// A member of the wrong type, a number outside its field's range or an ordinal outside its
// enumeration is a read error, and any read error restores the defaults, so a partly read
// object never yields a mixed record. Writers start from "{}" and add the members in the
// order of the record's fields.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/date_time.h"
#include "update_client/json_object.h"

namespace update_client {

// --- Update settings ---

enum TSettings_AllowCheckForUpdates : uint8_t {
  acOnRequest,
  acAutoOnProgramStart,
  acAutoOnSystemStart,
};
enum TSettings_IntervalCheckForUpdates : uint8_t { icWeekly, icMonthly, icDaily, icAlways };
enum TSettings_AllowDownload : uint8_t {
  adOnRequest,
  adAutoWhileProgramRunning,
  adAutoAlways,
};
enum TSettings_AskInstallOption : uint8_t {
  aiOnSystemStart,
  aiOnProgramStart,
  aiOnProgramEnd,
  aiWhenAvailable,
};
enum TSettings_NotificationStyle : uint8_t { nsBalloonHint, nsMessageBox };
enum TSettings_TrayVisible : uint8_t {
  tvAlways,
  tvOnActivity,
  tvOnUserInteractionRequired,
  tvOnError,
  tvNever,
};

// A set of TSettings_AskInstallOption: bit n stands for ordinal n.
class TSettings_AskInstall {
 public:
  constexpr TSettings_AskInstall() = default;
  constexpr TSettings_AskInstall(std::initializer_list<TSettings_AskInstallOption> Options) {
    for (TSettings_AskInstallOption option : Options) Include(option);
  }
  constexpr bool Contains(TSettings_AskInstallOption Option) const {
    return (fBits >> Option) & 1u;
  }
  constexpr void Include(TSettings_AskInstallOption Option) {
    fBits = static_cast<uint8_t>(fBits | (1u << Option));
  }
  constexpr void Exclude(TSettings_AskInstallOption Option) {
    fBits = static_cast<uint8_t>(fBits & ~(1u << Option));
  }
  constexpr bool IsEmpty() const { return fBits == 0; }
  constexpr uint8_t Bits() const { return fBits; }
  friend constexpr bool operator==(TSettings_AskInstall, TSettings_AskInstall) = default;

 private:
  uint8_t fBits = 0;
};

struct TUpdateSettings {
  TSettings_AllowCheckForUpdates AllowCheckForUpdates = acAutoOnSystemStart;
  TSettings_IntervalCheckForUpdates IntervalCheckForUpdates = icWeekly;
  TSettings_AllowDownload AllowDownload = adAutoAlways;
  TSettings_AskInstall AskInstall = {aiOnProgramStart, aiOnProgramEnd};
  TSettings_NotificationStyle NotificationStyle = nsBalloonHint;
  TSettings_TrayVisible TrayVisible = tvOnUserInteractionRequired;
  bool ClientAutoStart = true;

  friend bool operator==(const TUpdateSettings&, const TUpdateSettings&) = default;
};

// "AskInstall" is an array of ordinals: the low byte of each entry adds that member when it
// names one; other entries add nothing. It is written as the ascending list of the members.
void SettingsFromJson(const JsonObject* Json, TUpdateSettings& Settings);
JsonObject SettingsToJson(const TUpdateSettings& Settings);

// --- Proxy settings ---

// Address, Username and Password are held in clear here; in JSON they stand only in the
// credential encoding (credential_cipher.h).
struct TProxySettings {
  bool UseProxy = false;
  std::string Address;
  int32_t Port = 0;
  bool UseProxyAuth = false;
  std::string Username;
  std::string Password;

  friend bool operator==(const TProxySettings&, const TProxySettings&) = default;
};

void ProxySettingsFromJson(const JsonObject* Json, TProxySettings& ProxySettings);
JsonObject ProxySettingsToJson(const TProxySettings& ProxySettings);
// All six fields equal, texts compared exactly.
bool ProxySettingsEqual(const TProxySettings& A, const TProxySettings& B);

// --- Update job ---

// The maker's update server, contacted under the path "/brimlow".
inline constexpr const char* kDefaultUpdateServer = "updates.brimlow.example";

struct TUpdateJob {
  std::string IPAddress = std::string(kDefaultUpdateServer) + "/brimlow";  // host and path
  std::string Programs = "Brimlow_Anchor,";  // program identifiers, each followed by a comma
  std::string LicensePacked = "Licence_rtf.zlf";
  std::string LicenseUnpacked = "Licence.rtf";

  friend bool operator==(const TUpdateJob&, const TUpdateJob&) = default;
};

void JobFromJson(const JsonObject* Json, TUpdateJob& Job);
JsonObject JobToJson(const TUpdateJob& Job);

// --- Progress and state of the service's work ---

enum TUpdateStatus : int32_t {
  usIdle,
  usFileChecking,
  usDownloading,
  usInstalling,
  usError,
  usErrorTransient,
};

struct TUpdateProgress {
  TUpdateStatus CurrentAction = usIdle;
  int32_t FilesDone = 0;
  int32_t FilesTotal = 0;
  int64_t BytesDone = 0;
  int64_t BytesTotal = 0;

  friend bool operator==(const TUpdateProgress&, const TUpdateProgress&) = default;
};

void ProgressFromJson(const JsonObject* Json, TUpdateProgress& Progress);

// One step of the service's work (file check, download, install). Times are local date-times,
// 0 meaning "never".
struct TUpdateStateItem {
  platform::TDateTime StartTime = 0;
  platform::TDateTime EndTime = 0;
  bool Error = false;

  bool IsStarted() const { return StartTime > 0; }
  bool IsFinished() const { return !Error && EndTime > 0; }
  // The end time of a finished step, else the start time of a started one, lies more than
  // 36 hours before now (platform::Now). A step never started is not stale.
  bool IsStale() const;
  bool IsFinishedRecently() const { return IsFinished() && !IsStale(); }

  friend bool operator==(const TUpdateStateItem&, const TUpdateStateItem&) = default;
};

class TUpdateState {
 public:
  TUpdateState() { Reset(); }

  const TUpdateStateItem& GetFileCheck() const { return fFileCheck; }
  const TUpdateStateItem& GetDownload() const { return fDownload; }
  const TUpdateStateItem& GetInstall() const { return fInstall; }
  // An update is ready to download.
  bool GetCanDownload() const { return fCanDownload; }
  void SetCanDownload(bool Value) { fCanDownload = Value; }
  // A downloaded update is ready to install.
  bool GetCanInstall() const { return fCanInstall; }
  void SetCanInstall(bool Value) { fCanInstall = Value; }

  // Zeroes the three items and both flags.
  void Reset();
  // Starts with Reset, then reads "fFileCheck", "fDownload", "fInstall" (objects with
  // "StartTime", "EndTime", "Error") and "fCanDownload", "fCanInstall".
  void LoadFromSuperObject(const JsonObject* aSuperObject);
  JsonObject SaveToSuperObject() const;

 private:
  TUpdateStateItem fFileCheck;
  TUpdateStateItem fDownload;
  TUpdateStateItem fInstall;
  bool fCanDownload = false;
  bool fCanInstall = false;
};

}  // namespace update_client
