/*
 * Turns the update client's records into JSON and back. Settings, proxy settings, job and progress
 * are read by a lambda that ReadRecord runs over a MemberReader, filling a scratch record that
 * reaches the caller if nothing was raised. TUpdateState fills its own private fields instead and
 * keeps the same rule with Reset. Type and range errors start in MemberReader and travel as
 * exceptions up to those two places. A reader and its writer must use the same key strings, since
 * a misspelt key reads as missing and raises nothing.
 */
#include "update_client/update_records.h"

#include <cmath>
#include <limits>

#include "platform/exception.h"
#include "update_client/credential_cipher.h"

namespace update_client {

namespace {

// Raised inside the readers only; every reader turns it into the record's defaults.
BRIMLOW_DECLARE_EXCEPTION(EJsonMemberError, platform::Exception);

// The members of one JSON object, read by name. A missing or null member reads as 0, false or
// the empty text; any other mismatch raises EJsonMemberError.
class MemberReader {
 public:
  explicit MemberReader(const JsonObject& Object) : object_(Object) {}

  int64_t Integer(const char* Name, int64_t Min, int64_t Max) const {
    const JsonObject* value = Find(Name);
    return value == nullptr ? 0 : IntegerValue(*value, Name, Min, Max);
  }
  // Last must be the enumeration's highest member. The range is checked before the cast, so no
  // value outside the enumeration is produced: with adAutoAlways (2) as Last, 2 is taken and 3
  // raises. A missing member gives the first enumerator, which may differ from the record's
  // default.
  template <typename Enum>
  Enum Ordinal(const char* Name, Enum Last) const {
    return static_cast<Enum>(Integer(Name, 0, static_cast<int64_t>(Last)));
  }
  double Number(const char* Name) const {
    const JsonObject* value = Find(Name);
    if (value == nullptr) return 0;
    // is_number stands first so that get<double> is not tried on another type; whole numbers pass
    // too and are converted.
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
      Fail(Name, "is not a finite number");
    }
    return value->get<double>();
  }
  bool Boolean(const char* Name) const {
    const JsonObject* value = Find(Name);
    if (value == nullptr) return false;
    if (!value->is_boolean()) Fail(Name, "is not a boolean");
    return value->get<bool>();
  }
  std::string Text(const char* Name) const {
    const JsonObject* value = Find(Name);
    if (value == nullptr) return {};
    if (!value->is_string()) Fail(Name, "is not a string");
    return value->get<std::string>();
  }
  // Nullptr when missing.
  const JsonObject* Object(const char* Name) const {
    const JsonObject* value = Find(Name);
    if (value != nullptr && !value->is_object()) Fail(Name, "is not an object");
    return value;
  }
  // Empty when missing.
  const JsonObject& Array(const char* Name) const {
    // Static because a reference to it is returned and must outlive the call.
    static const JsonObject empty = JsonObject::array();
    const JsonObject* value = Find(Name);
    if (value == nullptr) return empty;
    if (!value->is_array()) Fail(Name, "is not an array");
    return *value;
  }

  // A whole number; a number with a fraction, or outside Min..Max, is refused.
  static int64_t IntegerValue(const JsonObject& Value, const char* Name, int64_t Min, int64_t Max) {
    int64_t number = 0;
    if (Value.is_number_unsigned()) {
      const uint64_t unsigned_number = Value.get<uint64_t>();
      // Compared while still unsigned: 18446744073709551615 would become -1 after the cast and
      // then pass a range that allows negatives. This needs Max to be zero or more. Unsigned is
      // asked first because is_number_integer is true for unsigned numbers as well.
      if (unsigned_number > static_cast<uint64_t>(Max)) Fail(Name, "is out of range");
      number = static_cast<int64_t>(unsigned_number);
    } else if (Value.is_number_integer()) {
      number = Value.get<int64_t>();
    } else if (Value.is_number_float()) {
      // The tests below come before the cast because converting a double outside int64_t is
      // undefined. The range test is negated so that NaN, which fails both comparisons, is refused
      // too. 3.0 gives 3, while 3.5 is refused.
      const double real = Value.get<double>();
      // 2^63 is the first double beyond int64_t.
      if (!(real >= -9223372036854775808.0 && real < 9223372036854775808.0) ||
          std::trunc(real) != real) {
        Fail(Name, "is not a whole number");
      }
      number = static_cast<int64_t>(real);
    } else {
      Fail(Name, "is not a number");
    }
    if (number < Min || number > Max) Fail(Name, "is out of range");
    return number;
  }

 private:
  // Treats null like an absent key, which is what gives the callers their 0, false or empty
  // result. The pointer leads into the JSON object and holds only while that object is alive and
  // unchanged.
  const JsonObject* Find(const char* Name) const {
    auto it = object_.find(Name);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
  }
  [[noreturn]] static void Fail(const char* Name, const char* Why) {
    throw EJsonMemberError(std::string("JSON member \"") + Name + "\" " + Why);
  }

  // Held by reference, so the JSON object must outlive the reader.
  const JsonObject& object_;
};

// Sets the defaults, then reads the members when Json is an object; any read error restores
// the defaults.
template <typename Record, typename ReadMembers>
void ReadRecord(const JsonObject* Json, Record& Out, ReadMembers Read) {
  // Set before anything can fail, so the early return and an exception of another type raised by
  // Read both leave the defaults. Read works on a separate record, which keeps half-read members
  // out of Out. An empty object still counts as read: for settings it gives ClientAutoStart false,
  // whereas no object gives true.
  Out = Record{};
  if (Json == nullptr || !Json->is_object()) return;
  try {
    Record record{};
    Read(MemberReader(*Json), record);
    Out = record;
  } catch (const platform::Exception&) {
    Out = Record{};
  }
}

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

// Bounds both the reading and the writing of the set, so it must move when an option is added at
// the end. The set keeps its bits in a uint8_t, which leaves room for ordinals 0 to 7.
constexpr TSettings_AskInstallOption kLastAskInstallOption = aiWhenAvailable;

TSettings_AskInstall AskInstallFromJson(const JsonObject& Entries) {
  TSettings_AskInstall set;
  for (const JsonObject& entry : Entries) {
    // With the full int64_t range, what raises here is an entry that is no whole number or does
    // not fit; that costs the whole settings record. Null raises as well, because entries do not
    // pass through Find.
    const int64_t ordinal = MemberReader::IntegerValue(entry, "AskInstall", kInt64Min, kInt64Max);
    // The mask leaves 0 to 255 even for negative numbers, so one upper bound is enough. 259
    // (0x103) gives 3, aiWhenAvailable; -1 gives 255 and is ignored. A repeated ordinal sets the
    // same bit again.
    const int64_t low_byte = ordinal & 0xFF;
    if (low_byte <= kLastAskInstallOption) {
      set.Include(static_cast<TSettings_AskInstallOption>(low_byte));
    }
  }
  return set;
}

JsonObject AskInstallToJson(TSettings_AskInstall Set) {
  JsonObject entries = JsonObject::array();
  for (int ordinal = 0; ordinal <= kLastAskInstallOption; ++ordinal) {
    if (Set.Contains(static_cast<TSettings_AskInstallOption>(ordinal))) entries.push_back(ordinal);
  }
  return entries;
}

// Does not catch: a wrong member here must reach LoadFromSuperObject, which then drops the whole
// state. Checking for null is enough because MemberReader::Object has already refused other types.
void StateItemFromJson(const JsonObject* Json, TUpdateStateItem& Item) {
  Item = TUpdateStateItem{};
  if (Json == nullptr) return;
  MemberReader members(*Json);
  Item.StartTime = members.Number("StartTime");
  Item.EndTime = members.Number("EndTime");
  Item.Error = members.Boolean("Error");
}

JsonObject StateItemToJson(const TUpdateStateItem& Item) {
  JsonObject json = JsonObject::object();
  json["StartTime"] = Item.StartTime;
  json["EndTime"] = Item.EndTime;
  json["Error"] = Item.Error;
  return json;
}

}  // namespace

void SettingsFromJson(const JsonObject* Json, TUpdateSettings& Settings) {
  ReadRecord(Json, Settings, [](const MemberReader& members, TUpdateSettings& s) {
    // Each second argument is the last member of its enumeration and must follow when one is
    // added. A single ordinal beyond it, such as TrayVisible 5, puts all the settings back to
    // their defaults.
    s.AllowCheckForUpdates = members.Ordinal("AllowCheckForUpdates", acAutoOnSystemStart);
    s.IntervalCheckForUpdates = members.Ordinal("IntervalCheckForUpdates", icAlways);
    s.AllowDownload = members.Ordinal("AllowDownload", adAutoAlways);
    s.AskInstall = AskInstallFromJson(members.Array("AskInstall"));
    s.NotificationStyle = members.Ordinal("NotificationStyle", nsMessageBox);
    s.TrayVisible = members.Ordinal("TrayVisible", tvNever);
    s.ClientAutoStart = members.Boolean("ClientAutoStart");
  });
}

JsonObject SettingsToJson(const TUpdateSettings& Settings) {
  JsonObject json = JsonObject::object();
  json["AllowCheckForUpdates"] = static_cast<int>(Settings.AllowCheckForUpdates);
  json["IntervalCheckForUpdates"] = static_cast<int>(Settings.IntervalCheckForUpdates);
  json["AllowDownload"] = static_cast<int>(Settings.AllowDownload);
  json["AskInstall"] = AskInstallToJson(Settings.AskInstall);
  json["NotificationStyle"] = static_cast<int>(Settings.NotificationStyle);
  json["TrayVisible"] = static_cast<int>(Settings.TrayVisible);
  json["ClientAutoStart"] = Settings.ClientAutoStart;
  return json;
}

void ProxySettingsFromJson(const JsonObject* Json, TProxySettings& ProxySettings) {
  ReadRecord(Json, ProxySettings, [](const MemberReader& members, TProxySettings& p) {
    p.UseProxy = members.Boolean("UseProxy");
    // If decoding raises a platform::Exception, ReadRecord discards the other proxy members too.
    p.Address = DecodeCredential(members.Text("Address"));
    // The int32_t limits make the narrowing cast lossless; a larger number raises instead of
    // wrapping.
    p.Port = static_cast<int32_t>(members.Integer("Port", kInt32Min, kInt32Max));
    p.UseProxyAuth = members.Boolean("UseProxyAuth");
    p.Username = DecodeCredential(members.Text("Username"));
    p.Password = DecodeCredential(members.Text("Password"));
  });
}

JsonObject ProxySettingsToJson(const TProxySettings& ProxySettings) {
  JsonObject json = JsonObject::object();
  json["UseProxy"] = ProxySettings.UseProxy;
  json["Address"] = EncodeCredential(ProxySettings.Address);
  json["Port"] = ProxySettings.Port;
  json["UseProxyAuth"] = ProxySettings.UseProxyAuth;
  json["Username"] = EncodeCredential(ProxySettings.Username);
  json["Password"] = EncodeCredential(ProxySettings.Password);
  return json;
}

bool ProxySettingsEqual(const TProxySettings& A, const TProxySettings& B) {
  return A == B;
}

// Without an object the job names the default server, but an object that lacks "IPAddress" gives
// an empty address.
void JobFromJson(const JsonObject* Json, TUpdateJob& Job) {
  ReadRecord(Json, Job, [](const MemberReader& members, TUpdateJob& j) {
    j.IPAddress = members.Text("IPAddress");
    j.Programs = members.Text("Programs");
    j.LicensePacked = members.Text("LicensePacked");
    j.LicenseUnpacked = members.Text("LicenseUnpacked");
  });
}

JsonObject JobToJson(const TUpdateJob& Job) {
  JsonObject json = JsonObject::object();
  json["IPAddress"] = Job.IPAddress;
  json["Programs"] = Job.Programs;
  json["LicensePacked"] = Job.LicensePacked;
  json["LicenseUnpacked"] = Job.LicenseUnpacked;
  return json;
}

void ProgressFromJson(const JsonObject* Json, TUpdateProgress& Progress) {
  ReadRecord(Json, Progress, [](const MemberReader& members, TUpdateProgress& p) {
    p.CurrentAction = members.Ordinal("CurrentAction", usErrorTransient);
    p.FilesDone = static_cast<int32_t>(members.Integer("FilesDone", kInt32Min, kInt32Max));
    p.FilesTotal = static_cast<int32_t>(members.Integer("FilesTotal", kInt32Min, kInt32Max));
    p.BytesDone = members.Integer("BytesDone", kInt64Min, kInt64Max);
    p.BytesTotal = members.Integer("BytesTotal", kInt64Min, kInt64Max);
  });
}

bool TUpdateStateItem::IsStale() const {
  // Date-times count in days, so this is 1.5. With now at 45000.75 the limit is 44999.25: a step
  // that ended at 44999.0 is stale, one that ended exactly at the limit is not.
  constexpr double kStaleAfterDays = 129600.0 / 86400.0;  // 36 hours
  platform::TDateTime reference;
  // A step with Error set does not count as finished, so its age is taken from StartTime even when
  // it has an EndTime.
  if (IsFinished()) {
    reference = EndTime;
  } else if (IsStarted()) {
    reference = StartTime;
  } else {
    return false;
  }
  return reference < platform::Now() - kStaleAfterDays;
}

void TUpdateState::Reset() {
  fFileCheck = {};
  fDownload = {};
  fInstall = {};
  fCanDownload = false;
  fCanInstall = false;
}

void TUpdateState::LoadFromSuperObject(const JsonObject* aSuperObject) {
  Reset();
  if (aSuperObject == nullptr || !aSuperObject->is_object()) return;
  try {
    MemberReader members(*aSuperObject);
    StateItemFromJson(members.Object("fFileCheck"), fFileCheck);
    StateItemFromJson(members.Object("fDownload"), fDownload);
    StateItemFromJson(members.Object("fInstall"), fInstall);
    fCanDownload = members.Boolean("fCanDownload");
    fCanInstall = members.Boolean("fCanInstall");
  } catch (const platform::Exception&) {
    // The items are read straight into the fields, so a bad "fInstall" is met when the file check
    // and download are already loaded; Reset clears them again.
    Reset();
  }
}

JsonObject TUpdateState::SaveToSuperObject() const {
  JsonObject json = JsonObject::object();
  json["fFileCheck"] = StateItemToJson(fFileCheck);
  json["fDownload"] = StateItemToJson(fDownload);
  json["fInstall"] = StateItemToJson(fInstall);
  json["fCanDownload"] = fCanDownload;
  json["fCanInstall"] = fCanInstall;
  return json;
}

}  // namespace update_client
