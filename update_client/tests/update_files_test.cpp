/*
 * Checks how settings, proxy data and the update job are read from JSON files in the update
 * folder, and which values come from the registry. The tests write a file or a registry given as
 * JSON text, call a loader and compare the whole struct. Two outcomes must stay apart: a missing
 * or unusable file gives the default struct, while a readable object that lacks members gives zero
 * values for them. The loaders replace what the caller's struct held before.
 */
#include "update_client/update_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "update_client/tests/update_test_support.h"
#include "update_client/update_paths.h"
#include "update_client/update_registry.h"

namespace update_client {
namespace {

using FilesTest = test_support::UpdateFolderTest;

// What "{}" loads as: the first enumerator values, an empty set and false. This is not the same as
// TUpdateSettings{}, which stands for a missing or unusable file.
const TUpdateSettings kZeroSettings{acOnRequest,   icWeekly, adOnRequest, {},
                                    nsBalloonHint, tvAlways, false};

// Loads into settings that are already filled, for instance with tvNever where "{}" must give
// tvAlways, so a field the loader leaves untouched shows up in the comparison.
TUpdateSettings LoadedSettings(bool ReadAutoStart) {
  TUpdateSettings settings{acAutoOnProgramStart, icDaily, adOnRequest, {aiWhenAvailable},
                           nsMessageBox,         tvNever, false};
  LoadSettings(ReadAutoStart, settings);
  return settings;
}

// Ties the folder the loaders read to the one the tests write. File names are appended to
// UpdateDir() directly, so it has to end in a separator.
TEST_F(FilesTest, TheFilesLieInTheUpdateFolder) {
  EXPECT_EQ(UpdatePaths().CommonAppDataUpdateDir, UpdateDir());
}

TEST_F(FilesTest, MissingFilesGiveTheDefaults) {
  EXPECT_EQ(LoadedSettings(false), TUpdateSettings{});
  // Filled beforehand, as is the job below, so the test fails if a missing file leaves the old
  // values in place.
  TProxySettings proxy{true, "a", 1, true, "b", "c"};
  LoadProxySettings(proxy);
  EXPECT_EQ(proxy, TProxySettings{});
  TUpdateJob job{"a", "b", "c", "d"};
  LoadUpdateJob(job);
  EXPECT_EQ(job, TUpdateJob{});
  EXPECT_FALSE(LoadJsonFile(UpdateDir() + "Settings.json").has_value());
}

TEST_F(FilesTest, EmptyObjectGivesZeroSettings) {
  WriteUpdateFile("Settings.json", "{}");
  EXPECT_EQ(LoadedSettings(false), kZeroSettings);
}

TEST_F(FilesTest, ReadsEachFile) {
  // Enumerations are stored as numbers and AskInstall as an array of them: [3] loads as the set
  // {aiWhenAvailable}.
  WriteUpdateFile("Settings.json",
                  R"({"AllowCheckForUpdates":1,"IntervalCheckForUpdates":2,"AllowDownload":1,)"
                  R"("AskInstall":[3],"NotificationStyle":1,"TrayVisible":0,)"
                  R"("ClientAutoStart":true})");
  // The address is not stored as plain text: "36" in the file has to load as "A", while the port
  // and the flags are read as they stand.
  WriteUpdateFile("ProxySettings.json",
                  R"({"UseProxy":true,"Address":"36","Port":3128,"UseProxyAuth":false,)"
                  R"("Username":"","Password":""})");
  // Two of the job's four members are absent and load as empty strings. The trailing comma in "A,"
  // is part of the value and is kept.
  WriteUpdateFile("UpdateJob.json", R"({"IPAddress":"h.example/p","Programs":"A,"})");

  EXPECT_EQ(LoadedSettings(false), (TUpdateSettings{acAutoOnProgramStart,
                                                    icDaily,
                                                    adAutoWhileProgramRunning,
                                                    {aiWhenAvailable},
                                                    nsMessageBox,
                                                    tvAlways,
                                                    true}));
  TProxySettings proxy;
  LoadProxySettings(proxy);
  EXPECT_EQ(proxy, (TProxySettings{true, "A", 3128, false, "", ""}));
  TUpdateJob job;
  LoadUpdateJob(job);
  EXPECT_EQ(job, (TUpdateJob{"h.example/p", "A,", "", ""}));
}

TEST_F(FilesTest, CorruptFilesGiveTheDefaults) {
  // Some rows are valid JSON and must fail for another reason: "[1, 2]" and "42" are not objects,
  // 7 is no AllowDownload value and discards the whole file, and the padded "{}" is two bytes over
  // the size limit, so only its size can reject it.
  const std::string cases[] = {
      "",
      "not json",
      R"({"AllowDownload":1)",
      "[1, 2]",
      "42",
      std::string(200000, '['),                   // deep nesting, cut off
      std::string(kMaxJsonFileSize, ' ') + "{}",  // larger than a settings file may be
      R"({"AllowDownload":7})",
  };
  for (const std::string& content : cases) {
    WriteUpdateFile("Settings.json", content);
    // The content is cut to 40 characters because some rows would fill the failure message with
    // very long text.
    EXPECT_EQ(LoadedSettings(false), TUpdateSettings{}) << content.substr(0, 40);
  }
}

TEST_F(FilesTest, AFolderInPlaceOfTheFileGivesTheDefaults) {
  // On POSIX systems a folder can often be opened for reading and fails only when it is read, so a
  // successful open is not enough for the loader.
  std::filesystem::create_directory(UpdateDir() + "Settings.json");
  EXPECT_EQ(LoadedSettings(false), TUpdateSettings{});
}

TEST_F(FilesTest, TextEncodingsByByteOrderMark) {
  struct Case {
    const char* name;
    // The UTF-16 rows need an explicit length because their zero bytes would otherwise end the
    // string: 2 bytes of mark plus 10 characters of 2 bytes make 22.
    std::string bytes;
  };
  // "ü" is FC in Windows-1252, C3 BC in UTF-8, FC 00 in UTF-16 LE and 00 FC in BE.
  const Case cases[] = {
      {"no mark: Windows-1252", "{\"Programs\":\"\xFC,\"}"},
      {"UTF-8", "\xEF\xBB\xBF{\"Programs\":\"\xC3\xBC,\"}"},
      {"UTF-16 LE", std::string("\xFF\xFE{\0\"\0P\0\"\0:\0\"\0\xFC\0,\0\"\0}\0", 22)},
      {"UTF-16 BE", std::string("\xFE\xFF\0{\0\"\0P\0\"\0:\0\"\0\xFC\0,\0\"\0}", 22)},
  };
  for (const Case& c : cases) {
    std::string text = c.bytes;
    // The UTF-16 rows name the member "P"; the others "Programs".
    WriteUpdateFile("UpdateJob.json", text);
    std::optional<JsonObject> json = LoadJsonFile(UpdateDir() + "UpdateJob.json");
    ASSERT_TRUE(json.has_value()) << c.name;
    const std::string member = json->contains("P") ? "P" : "Programs";
    // Whatever the encoding of the file, the loaded text is UTF-8, so the rows share one expected
    // value.
    EXPECT_EQ((*json)[member], "\xC3\xBC,") << c.name;
  }
}

TEST_F(FilesTest, AutoStartComesFromTheRegistryOnlyWhenAsked) {
  // The file says true and the registry does not match, then the reverse below. Because the two
  // sources disagree in both halves, each result shows which one was used.
  WriteUpdateFile("Settings.json", R"({"ClientAutoStart":true})");
  WriteRegistry(R"({"Software\\Brimlow":{"InstallDir":"/opt/brimlow"},)"
                R"("Software\\Microsoft\\Windows\\CurrentVersion\\Run":)"
                R"({"Brimlow Update":"\"/opt/brimlow/UPDORA\" -autostart"}})");
  EXPECT_TRUE(LoadedSettings(false).ClientAutoStart);
  EXPECT_FALSE(LoadedSettings(true).ClientAutoStart);  // differs in case only

  WriteUpdateFile("Settings.json", R"({"ClientAutoStart":false})");
  WriteRegistry(R"({"Software\\Brimlow":{"InstallDir":"/opt/brimlow"},)"
                R"("Software\\Microsoft\\Windows\\CurrentVersion\\Run":)"
                R"({"Brimlow Update":"\"/opt/brimlow/Updora\" -autostart"}})");
  EXPECT_FALSE(LoadedSettings(false).ClientAutoStart);
  EXPECT_TRUE(LoadedSettings(true).ClientAutoStart);
}

// --- Registry ---

TEST_F(FilesTest, InstallFolderAndProgramPaths) {
  // Without a registry entry the folder is empty and the program path is just the file name.
  EXPECT_EQ(GetInstallDir(), "");
  EXPECT_EQ(GetClientExePath(), "Updora");

  WriteRegistry(R"({"Software\\Brimlow":{"InstallDir":"/opt/brimlow"}})");
  // The separator is added when the stored folder lacks one, so paths can be built by appending
  // the name. The command line below puts the path in quotes, which keeps a folder with spaces
  // together.
  EXPECT_EQ(GetInstallDir(), "/opt/brimlow/");
  EXPECT_EQ(GetClientExePath(), "/opt/brimlow/Updora");
  EXPECT_EQ(GetInstallerExePath(), "/opt/brimlow/Relvane");
  EXPECT_EQ(GetAutoStartCommandLine(), "\"/opt/brimlow/Updora\" -autostart");
}

TEST_F(FilesTest, ClientAutoStartNeedsTheExactRunValue) {
  struct Case {
    const char* registry;
    bool expected;
  };
  // The Run value must equal the expected command line exactly: a different case in the switch or
  // missing quotes count as no auto start.
  const Case cases[] = {
      {"{}", false},
      {R"({"Software\\Microsoft\\Windows\\CurrentVersion\\Run":{}})", false},
      {R"({"Software\\Microsoft\\Windows\\CurrentVersion\\Run":)"
       R"({"Brimlow Update":"\"/b/Updora\" -autostart"}})",
       true},
      {R"({"Software\\Microsoft\\Windows\\CurrentVersion\\Run":)"
       R"({"Brimlow Update":"\"/b/Updora\" -Autostart"}})",
       false},
      {R"({"Software\\Microsoft\\Windows\\CurrentVersion\\Run":)"
       R"({"Brimlow Update":"/b/Updora -autostart"}})",
       false},
  };
  for (const Case& c : cases) {
    std::string registry = c.registry;
    // Puts the install folder right after the opening brace. A comma is needed only when other
    // members follow: "{}" has size 2 and gets none, since a trailing comma would make the JSON
    // invalid.
    registry.insert(1, R"("Software\\Brimlow":{"InstallDir":"/b/"})" +
                           std::string(registry.size() > 2 ? "," : ""));
    WriteRegistry(registry);
    TUpdateSettings settings;
    // Starts from the opposite of the expected value, so the call has to write false as well as
    // true.
    settings.ClientAutoStart = !c.expected;
    ReadClientAutoStart(settings);
    EXPECT_EQ(settings.ClientAutoStart, c.expected) << registry;
  }
}

TEST_F(FilesTest, LastCheckAndInstall) {
  EXPECT_EQ(GetLastUpdateCheck(), 0);
  EXPECT_EQ(GetLastUpdateInstalled(), 0);
  // Fractions of .75 and .5 are exact in binary, so the doubles can be compared for equality.
  WriteRegistry(R"({"Software\\Brimlow":{"LastUpdateCheck":45000.75,)"
                R"("LastUpdateInstalled":44990.5}})");
  EXPECT_EQ(GetLastUpdateCheck(), 45000.75);
  EXPECT_EQ(GetLastUpdateInstalled(), 44990.5);
  // A value of the wrong type counts as missing and gives 0.
  WriteRegistry(R"({"Software\\Brimlow":{"LastUpdateCheck":"yesterday"}})");
  EXPECT_EQ(GetLastUpdateCheck(), 0);
}

}  // namespace
}  // namespace update_client
