// The update notification: which settings want the update client told, and what a stand-in
// client in a temporary install folder receives.

#include "app/session/update_tracking.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/processes.h"
#include "platform/tests/test_support.h"
#include "update_client/tests/update_test_support.h"

namespace app {
namespace {

using namespace update_client;

TEST(UpdateTrackingRulesTest, AnyAutomaticBehaviourOrTheAutostartWantsIt) {
  TUpdateSettings off;
  off.AllowCheckForUpdates = acOnRequest;
  off.AllowDownload = adOnRequest;
  off.AskInstall = {};
  off.ClientAutoStart = false;
  EXPECT_FALSE(IsUpdateTrackingWanted(off));

  struct Case {
    const char* what;
    void (*turn_on)(TUpdateSettings&);
  };
  const Case cases[] = {
      {"check on system start",
       [](TUpdateSettings& s) { s.AllowCheckForUpdates = acAutoOnSystemStart; }},
      {"check on program start",
       [](TUpdateSettings& s) { s.AllowCheckForUpdates = acAutoOnProgramStart; }},
      {"download always", [](TUpdateSettings& s) { s.AllowDownload = adAutoAlways; }},
      {"download while running",
       [](TUpdateSettings& s) { s.AllowDownload = adAutoWhileProgramRunning; }},
      {"ask on system start", [](TUpdateSettings& s) { s.AskInstall = {aiOnSystemStart}; }},
      {"ask on program start", [](TUpdateSettings& s) { s.AskInstall = {aiOnProgramStart}; }},
      {"ask on program end", [](TUpdateSettings& s) { s.AskInstall = {aiOnProgramEnd}; }},
      {"ask when available", [](TUpdateSettings& s) { s.AskInstall = {aiWhenAvailable}; }},
      {"autostart", [](TUpdateSettings& s) { s.ClientAutoStart = true; }},
  };
  for (const Case& c : cases) {
    TUpdateSettings settings = off;
    c.turn_on(settings);
    EXPECT_TRUE(IsUpdateTrackingWanted(settings)) << c.what;
  }
  EXPECT_TRUE(IsUpdateTrackingWanted(TUpdateSettings{}));  // the defaults
}

TEST(UpdateTrackingRulesTest, ThePathStaysOneArgumentWithItsBlanks) {
  EXPECT_EQ(UpdateClientArguments("-started", "/opt/my programs/Fastenra"),
            (std::vector<std::string>{"-started", "/opt/my programs/Fastenra"}));
}

// The install folder is registered once per test program (the update paths are read once);
// each test puts or leaves out the stand-in client there.
class UpdateTrackingTest : public update_client::test_support::UpdateFolderTest {
 protected:
  UpdateTrackingTest() {
    std::filesystem::remove_all(InstallDir());
    std::filesystem::create_directories(InstallDir());
    WriteRegistry(R"({"Software\\Brimlow": {"InstallDir": ")" + InstallDir() + R"("}})");
  }

  static std::string InstallDir() { return Root() + "/install"; }
  static std::string OwnPath() { return platform::ProcessExecutablePath(getpid()).value_or(""); }
  // A client that writes its two arguments into the report pipe in one piece.
  void InstallClient() {
    const std::string client = InstallDir() + "/Updora";
    std::ofstream(client) << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > '"
                          << report_.path().string() << "'\n";
    chmod(client.c_str(), 0755);
  }

  platform_test::TempFolder pipe_folder_;
  platform_test::ReportPipe report_{pipe_folder_.path() / "report"};
};

TEST_F(UpdateTrackingTest, OnlyAskingAtProgramEndSendsStartedAndClosed) {
  InstallClient();
  WriteUpdateFile("Settings.json",
                  R"({"AllowCheckForUpdates":0,"AllowDownload":0,"AskInstall":[2]})");
  StartUpdateTracking();
  EXPECT_TRUE(IsUpdateTrackingStarted());
  EXPECT_EQ(report_.Read(), "-started|" + OwnPath());
  StopUpdateTracking();
  EXPECT_EQ(report_.Read(), "-closed|" + OwnPath());
}

TEST_F(UpdateTrackingTest, WithoutSettingsTheDefaultsSendStarted) {
  InstallClient();
  StartUpdateTracking();
  EXPECT_TRUE(IsUpdateTrackingStarted());
  EXPECT_EQ(report_.Read(), "-started|" + OwnPath());
}

TEST_F(UpdateTrackingTest, EverythingOffAndNoAutostartSendsNothing) {
  InstallClient();
  WriteUpdateFile("Settings.json",
                  R"({"AllowCheckForUpdates":0,"AllowDownload":0,"AskInstall":[]})");
  StartUpdateTracking();
  EXPECT_FALSE(IsUpdateTrackingStarted());
  StopUpdateTracking();
  // The client's first message is the one sent by hand, so neither start nor stop sent one.
  NotifyUpdateClient("-probe", "x");
  EXPECT_EQ(report_.Read(), "-probe|x");
}

TEST_F(UpdateTrackingTest, TheAutostartEntryAloneSendsStarted) {
  InstallClient();
  WriteUpdateFile("Settings.json",
                  R"({"AllowCheckForUpdates":0,"AllowDownload":0,"AskInstall":[]})");
  const std::string client = InstallDir() + "/Updora";
  WriteRegistry(
      R"({"Software\\Brimlow": {"InstallDir": ")" + InstallDir() +
      R"("}, "Software\\Microsoft\\Windows\\CurrentVersion\\Run": {"Brimlow Update": "\")" +
      client + R"(\" -autostart"}})");
  StartUpdateTracking();
  EXPECT_TRUE(IsUpdateTrackingStarted());
  EXPECT_EQ(report_.Read(), "-started|" + OwnPath());
}

TEST_F(UpdateTrackingTest, APathWithBlanksArrivesAsOneArgument) {
  InstallClient();
  NotifyUpdateClient("-started", "/opt/my programs/Fastenra");
  EXPECT_EQ(report_.Read(), "-started|/opt/my programs/Fastenra");
}

TEST_F(UpdateTrackingTest, WithoutTheClientNothingIsStartedAndTheProgramRunsOn) {
  StartUpdateTracking();
  EXPECT_TRUE(IsUpdateTrackingStarted());
  StopUpdateTracking();
  EXPECT_FALSE(std::filesystem::exists(InstallDir() + "/Updora"));
}

}  // namespace
}  // namespace app
