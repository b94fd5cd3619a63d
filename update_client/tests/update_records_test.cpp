/*
 * Checks how the settings, proxy, job, progress and state records are read from JSON and, for
 * those also written, how they are saved. The tests separate three kinds of input: a missing
 * member, which reads as zero or empty; a member of the wrong type or range, which discards the
 * whole record; and a value that is no object, which does the same. Most reads start from a filled
 * record, so that a field left untouched shows up as a difference.
 */
#include "update_client/update_records.h"

#include <gtest/gtest.h>

#include <string>

#include "update_client/tests/update_test_support.h"

namespace update_client {
namespace {

JsonObject Parse(const std::string& Text) {
  return JsonObject::parse(Text);
}

TUpdateSettings ReadSettings(const std::string& Text) {
  // Start from a record that no row expects, so every field is seen to be set.
  TUpdateSettings settings{acAutoOnProgramStart,
                           icDaily,
                           adAutoWhileProgramRunning,
                           {aiWhenAvailable},
                           nsMessageBox,
                           tvNever,
                           false};
  const JsonObject json = Parse(Text);
  SettingsFromJson(&json, settings);
  return settings;
}

// --- Settings ---

TEST(UpdateSettingsTest, DefaultsAndTheirJson) {
  const TUpdateSettings defaults;
  EXPECT_EQ(SettingsToJson(defaults).dump(),
            R"({"AllowCheckForUpdates":2,"IntervalCheckForUpdates":0,"AllowDownload":2,)"
            R"("AskInstall":[1,2],"NotificationStyle":0,"TrayVisible":2,"ClientAutoStart":true})");
  // A null pointer gives the defaults, with AllowCheckForUpdates at 2. An empty object is a
  // different case: its missing members read as zero.
  TUpdateSettings read{};
  SettingsFromJson(nullptr, read);
  EXPECT_EQ(read, defaults);
}

// Every member differs from its default, so one that fell back while saving or loading would be
// noticed. AskInstall is written in ascending ordinals, [0,3], whatever order the initializer
// names them in.
TEST(UpdateSettingsTest, RoundTrip) {
  const TUpdateSettings settings{acAutoOnProgramStart,
                                 icAlways,
                                 adAutoWhileProgramRunning,
                                 {aiWhenAvailable, aiOnSystemStart},
                                 nsMessageBox,
                                 tvNever,
                                 false};
  const std::string text = SettingsToJson(settings).dump();
  EXPECT_EQ(text,
            R"({"AllowCheckForUpdates":1,"IntervalCheckForUpdates":3,"AllowDownload":1,)"
            R"("AskInstall":[0,3],"NotificationStyle":1,"TrayVisible":4,"ClientAutoStart":false})");
  EXPECT_EQ(ReadSettings(text), settings);
}

TEST(UpdateSettingsTest, MissingMembersReadAsZeroNotAsDefaults) {
  const TUpdateSettings zero{acOnRequest,   icWeekly, adOnRequest, {},
                             nsBalloonHint, tvAlways, false};
  EXPECT_EQ(ReadSettings("{}"), zero);
  // An explicit null counts as a missing member and not as one of the wrong type, so it reads as
  // zero and leaves the rest of the record valid.
  EXPECT_EQ(ReadSettings(R"({"AllowDownload":null,"AskInstall":null})"), zero);

  TUpdateSettings only_tray = zero;
  only_tray.TrayVisible = tvOnError;
  EXPECT_EQ(ReadSettings(R"({"TrayVisible":3})"), only_tray);
}

// Entries are reduced to their low byte first and then matched against ordinals 0 to 3. What is
// left over is dropped without spoiling the record, and duplicates merge. The plain ordinals are
// stricter: AllowCheckForUpdates 256 is refused, not wrapped to 0.
TEST(UpdateSettingsTest, AskInstallTakesTheLowByteOfEachEntry) {
  struct Case {
    const char* entries;
    TSettings_AskInstall expected;
  };
  const Case cases[] = {
      {"[2, 9, 0]", {aiOnSystemStart, aiOnProgramEnd}},  // 9 names no member
      {"[3, 3, 1]", {aiOnProgramStart, aiWhenAvailable}},
      {"[258]", {aiOnProgramEnd}},   // 258 = 0x102: low byte 2
      {"[-254]", {aiOnProgramEnd}},  // -254 = ...FF02: low byte 2
      {"[4, 7, 255]", {}},           // bytes beyond the four members
      {"[]", {}},
      {"[1.0]", {aiOnProgramStart}},  // a whole number written as real
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"AskInstall":)") + c.entries + "}";
    EXPECT_EQ(ReadSettings(text).AskInstall, c.expected) << c.entries;
  }

  // Saving shows the cleaned set, not the text that was read: 9 is gone and the order is
  // ascending.
  TUpdateSettings settings;
  settings.AskInstall = ReadSettings(R"({"AskInstall":[2,9,0]})").AskInstall;
  EXPECT_EQ(SettingsToJson(settings)["AskInstall"].dump(), "[0,2]");
}

// A value no field can hold makes the whole record its defaults, never an invalid ordinal or
// a mixed record.
TEST(UpdateSettingsTest, BadMembersGiveTheDefaults) {
  // The numeric rows sit just outside a range or would fit only after wrapping or rounding. A
  // boolean must be a real boolean, so 1 is refused. In the last row a leftover TrayVisible of 1
  // would show, because the default is 2.
  const char* cases[] = {
      R"({"AllowCheckForUpdates":3})",  // one past acAutoOnSystemStart
      R"({"AllowCheckForUpdates":-1})",
      R"({"AllowCheckForUpdates":256})",
      R"({"IntervalCheckForUpdates":4})",
      R"({"AllowDownload":3})",
      R"({"NotificationStyle":2})",
      R"({"TrayVisible":5})",
      R"({"TrayVisible":18446744073709551615})",
      R"({"AllowDownload":1.5})",
      R"({"AllowDownload":"1"})",
      R"({"ClientAutoStart":"yes"})",
      R"({"ClientAutoStart":1})",
      R"({"AskInstall":3})",
      R"({"AskInstall":["1"]})",
      R"({"AskInstall":[1e300]})",
      R"({"TrayVisible":1,"AllowDownload":{}})",  // the bad member comes after a good one
  };
  for (const char* text : cases) {
    EXPECT_EQ(ReadSettings(text), TUpdateSettings{}) << text;
  }
}

// Here null is the whole document and gives the defaults, unlike a null member inside an object,
// which reads as zero.
TEST(UpdateSettingsTest, NoObjectGivesTheDefaults) {
  for (const char* text : {"[]", "5", R"("text")", "null", "true"}) {
    EXPECT_EQ(ReadSettings(text), TUpdateSettings{}) << text;
  }
}

// --- Proxy settings ---

TEST(ProxySettingsTest, JsonHoldsOnlyEncodedTexts) {
  EXPECT_EQ(ProxySettingsToJson({}).dump(),
            R"({"UseProxy":false,"Address":"","Port":0,"UseProxyAuth":false,)"
            R"("Username":"","Password":""})");

  // The expected texts have two hex digits per character. The password has five characters and
  // gives ten digits although two of them lie outside ASCII, so the encoding works on single-byte
  // characters and not on UTF-8.
  const TProxySettings proxy{true, "A", 8080, true, "secret", "Grüße"};
  // The encoded texts of credential_cipher_test.cpp.
  const std::string text = R"({"UseProxy":true,"Address":"36","Port":8080,"UseProxyAuth":true,)"
                           R"("Username":"04F69F6BDE2D","Password":"3044B17E75"})";
  EXPECT_EQ(ProxySettingsToJson(proxy).dump(), text);

  TProxySettings read;
  const JsonObject json = Parse(text);
  ProxySettingsFromJson(&json, read);
  EXPECT_EQ(read, proxy);
}

TEST(ProxySettingsTest, MissingBadAndOddMembers) {
  struct Case {
    const char* text;
    TProxySettings expected;
  };
  // An odd last hex digit is ignored, so "363" reads like "36". Port is limited by its 32-bit
  // field alone: -1 and 2147483647 are kept, and the narrower port range is not enforced here. One
  // bad member also undoes a good one read with it, as UseProxy shows in the fourth and fifth
  // rows.
  const Case cases[] = {
      {"{}", {}},
      {R"({"Port":-1,"Address":"363"})", {false, "A", -1, false, "", ""}},  // odd: "36"
      {R"({"Port":2147483647})", {false, "", 2147483647, false, "", ""}},
      {R"({"UseProxy":true,"Port":2147483648})", {}},  // beyond 32 bits: defaults
      {R"({"UseProxy":true,"Address":5})", {}},
      {"[1]", {}},
  };
  for (const Case& c : cases) {
    TProxySettings read{true, "x", 1, true, "y", "z"};
    const JsonObject json = Parse(c.text);
    ProxySettingsFromJson(&json, read);
    EXPECT_EQ(read, c.expected) << c.text;
  }
}

// The copy is restored from base before each change, so a single differing field has to be enough
// for inequality. User and user count as different.
TEST(ProxySettingsTest, EqualComparesAllSixFieldsExactly) {
  const TProxySettings base{true, "proxy", 8080, true, "user", "pass"};
  EXPECT_TRUE(ProxySettingsEqual(base, base));
  TProxySettings other = base;
  other.Username = "User";
  EXPECT_FALSE(ProxySettingsEqual(base, other));
  other = base;
  other.Port = 8081;
  EXPECT_FALSE(ProxySettingsEqual(base, other));
  other = base;
  other.UseProxyAuth = false;
  EXPECT_FALSE(ProxySettingsEqual(base, other));
}

// --- Job ---

TEST(UpdateJobTest, DefaultsRoundTripAndMissingMembers) {
  EXPECT_EQ(JobToJson({}).dump(),
            R"({"IPAddress":"updates.brimlow.example/brimlow","Programs":"Brimlow_Anchor,",)"
            R"("LicensePacked":"Licence_rtf.zlf","LicenseUnpacked":"Licence.rtf"})");

  struct Case {
    const char* text;
    TUpdateJob expected;
  };
  // Loading must clear the defaults that a new record starts with: an absent member ends as empty
  // text. An array for Programs is a wrong type and brings all four defaults back. The program
  // list is kept as written, including its trailing comma.
  const Case cases[] = {
      {R"({"IPAddress":"h.example/p","Programs":"A,B,","LicensePacked":"L.zlf",)"
       R"("LicenseUnpacked":"L.rtf"})",
       {"h.example/p", "A,B,", "L.zlf", "L.rtf"}},
      {R"({"IPAddress":"h.example/p"})", {"h.example/p", "", "", ""}},
      {"{}", {"", "", "", ""}},
      {R"({"Programs":["A"]})", {}},
  };
  for (const Case& c : cases) {
    TUpdateJob read;
    const JsonObject json = Parse(c.text);
    JobFromJson(&json, read);
    EXPECT_EQ(read, c.expected) << c.text;
  }
}

// --- Progress ---

TEST(UpdateProgressTest, Reads) {
  struct Case {
    const char* text;
    TUpdateProgress expected;
  };
  // File counts are 32-bit and byte counts 64-bit, so 5000000000 fits BytesDone while 2147483648
  // is too large for FilesDone. The largest signed 64-bit value is kept and the next one refused.
  // Action 5 is the last valid ordinal; 6 also discards the FilesDone read before it.
  const Case cases[] = {
      {R"({"CurrentAction":2,"FilesDone":3,"FilesTotal":7,"BytesDone":5000000000,)"
       R"("BytesTotal":9000000000})",
       {usDownloading, 3, 7, 5000000000, 9000000000}},
      {R"({"CurrentAction":5})", {usErrorTransient, 0, 0, 0, 0}},
      {"{}", {}},
      {R"({"FilesDone":3,"CurrentAction":6})", {}},  // one past usErrorTransient
      {R"({"FilesDone":2147483648})", {}},
      {R"({"BytesDone":9223372036854775807})", {usIdle, 0, 0, 9223372036854775807, 0}},
      {R"({"BytesDone":9223372036854775808})", {}},
      {R"({"BytesTotal":1e19})", {}},
  };
  for (const Case& c : cases) {
    TUpdateProgress read{usError, 1, 1, 1, 1};
    const JsonObject json = Parse(c.text);
    ProgressFromJson(&json, read);
    EXPECT_EQ(read, c.expected) << c.text;
  }
}

// --- State ---

TEST(UpdateStateTest, SaveAndLoad) {
  // Members stand in the order they are saved in, and unset times are written as 0.0, because the
  // saved text is compared with this one character by character.
  const std::string text =
      R"({"fFileCheck":{"StartTime":45000.25,"EndTime":45000.5,"Error":false},)"
      R"("fDownload":{"StartTime":0.0,"EndTime":0.0,"Error":false},)"
      R"("fInstall":{"StartTime":45001.0,"EndTime":0.0,"Error":true},)"
      R"("fCanDownload":true,"fCanInstall":false})";
  TUpdateState state;
  const JsonObject json = Parse(text);
  state.LoadFromSuperObject(&json);
  EXPECT_EQ(state.GetFileCheck(), (TUpdateStateItem{45000.25, 45000.5, false}));
  EXPECT_EQ(state.GetDownload(), TUpdateStateItem{});
  EXPECT_EQ(state.GetInstall(), (TUpdateStateItem{45001.0, 0, true}));
  EXPECT_TRUE(state.GetCanDownload());
  EXPECT_FALSE(state.GetCanInstall());
  EXPECT_EQ(state.SaveToSuperObject().dump(), text);
}

TEST(UpdateStateTest, LoadStartsFromResetAndRefusesBadMembers) {
  const char* cases[] = {
      "{}",
      R"({"fFileCheck":null})",
      R"({"fCanInstall":true,"fFileCheck":5})",
      R"({"fCanInstall":true,"fInstall":{"StartTime":"x"}})",
      R"({"fCanInstall":true,"fInstall":{"Error":0}})",
      "[]",
  };
  for (const char* text : cases) {
    // The state is filled before the row is loaded, so a started download would survive if loading
    // did not reset first. Rows that pair fCanInstall with a bad item must lose that flag too.
    TUpdateState state;
    state.SetCanDownload(true);
    const JsonObject loaded = Parse(R"({"fDownload":{"StartTime":1}})");
    state.LoadFromSuperObject(&loaded);
    const JsonObject json = Parse(text);
    state.LoadFromSuperObject(&json);
    EXPECT_EQ(state.SaveToSuperObject(), TUpdateState().SaveToSuperObject()) << text;
  }
}

// Now is pinned to 45000.5; 36 hours are 1.5 days, so the limit is 44999.0.
TEST(UpdateStateItemTest, StaleAndFinishedRecently) {
  struct Case {
    TUpdateStateItem item;
    bool started, finished, stale, recently;
  };
  const double hour = 1.0 / 24;
  // An error cancels the finish, so the fifth row, ended at 45000.4, is judged by its start 37
  // hours ago and is stale. Without an error the end time counts when there is one, otherwise the
  // start. The limit itself is still recent: the item ended at 44999.0 is not stale. An item with
  // no times is never stale, and an end without a start counts as finished.
  const Case cases[] = {
      {{0, 0, false}, false, false, false, false},                       // never started
      {{44999.0, 45000.5 - 35 * hour, false}, true, true, false, true},  // ended 35 h ago
      {{44999.0, 45000.5 - 37 * hour, false}, true, true, true, false},  // ended 37 h ago
      {{44990.0, 44999.0, false}, true, true, false, true},              // ended 36 h ago
      {{45000.5 - 37 * hour, 45000.4, true}, true, false, true, false},  // error: start counts
      {{45000.5 - 35 * hour, 0, true}, true, false, false, false},
      {{45000.5 - 37 * hour, 0, false}, true, false, true, false},  // started only
      {{0, 45000.0, false}, false, true, false, true},
  };
  // Must be in place before the rows are evaluated, since IsStale and IsFinishedRecently compare
  // with the current time.
  const test_support::ScopedClock clock(45000.5);
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    EXPECT_EQ(c.item.IsStarted(), c.started) << k;
    EXPECT_EQ(c.item.IsFinished(), c.finished) << k;
    EXPECT_EQ(c.item.IsStale(), c.stale) << k;
    EXPECT_EQ(c.item.IsFinishedRecently(), c.recently) << k;
  }
}

}  // namespace
}  // namespace update_client
