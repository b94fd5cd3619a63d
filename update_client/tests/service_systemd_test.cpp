// The service manager without a service folder: systemd through systemctl, here a stand-in on
// PATH that records its command lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update_client/service_state.h"
#include "update_client/service_systemd_backend.h"
#include "update_client/tests/systemctl_stand_in.h"

namespace update_client {
namespace {

using Calls = std::vector<std::string>;
using test_support::SystemctlStandIn;

// Both properties are asked for in one command, so installation and state come from the same
// answer.
const std::string kShowSvc = "show --property=LoadState --property=ActiveState svc.service";

// A slash turns into "-", so a real "-" has to be escaped, or "a/b" and "a-b" would name the same
// unit. Unlike the state file names, unit names keep their case and use lower-case hex digits.
TEST(SystemdNamesTest, UnitNamesAndExecStartValuesAreEscaped) {
  const struct {
    const char* service;
    const char* unit;
  } units[] = {
      {"BrimlowUpdateSvc", "BrimlowUpdateSvc.service"},
      {"Brimlow Update-Svc", "Brimlow\\x20Update\\x2dSvc.service"},  // " " 0x20, "-" 0x2D
      {".x.y", "\\x2ex.y.service"},  // a leading "." would hide the file
      {"a/b", "a-b.service"},
      {"\xC3\xBC", "\\xc3\\xbc.service"},  // "ü" in UTF-8
  };
  for (const auto& c : units) EXPECT_EQ(systemd_backend::UnitName(c.service), c.unit) << c.service;

  const struct {
    const char* path;
    const char* value;
  } paths[] = {
      {"/opt/Brimlow Update/svc", R"("/opt/Brimlow Update/svc")"},
      {R"(/x/100%$HOME"\)", R"("/x/100%%$$HOME\"\\")"},
  };
  for (const auto& c : paths) EXPECT_EQ(systemd_backend::ExecStartValue(c.path), c.value) << c.path;
}

// The return value tells whether the text could be read, and installed is reported separately. An
// unknown ActiveState therefore fails but leaves the unit installed, while "not-found" is a valid
// answer without a state. The order of the two lines does not matter.
TEST(SystemdNamesTest, ShowOutputGivesInstallationAndState) {
  const struct {
    const char* text;
    bool read;
    bool installed;
    uint32_t state;
  } cases[] = {
      {"LoadState=loaded\nActiveState=active\n", true, true, 4},
      {"ActiveState=reloading\nLoadState=loaded\n", true, true, 4},
      {"LoadState=loaded\nActiveState=inactive\n", true, true, 1},
      {"LoadState=loaded\nActiveState=failed\n", true, true, 1},
      {"LoadState=loaded\nActiveState=activating\n", true, true, 2},
      {"LoadState=loaded\nActiveState=deactivating\n", true, true, 3},
      {"LoadState=masked\nActiveState=inactive", true, true, 1},
      {"LoadState=not-found\nActiveState=inactive\n", true, false, 0},
      {"LoadState=loaded\nActiveState=maintenance\n", false, true, 0},
      {"LoadState=loaded\n", false, true, 0},
      {"ActiveState=active\n", false, false, 0},
      {"LoadState=\n", false, false, 0},
      {"", false, false, 0},
  };
  for (const auto& c : cases) {
    bool installed = false;
    TServiceStatus status;
    EXPECT_EQ(systemd_backend::ReadShowOutput(c.text, installed, status), c.read) << c.text;
    EXPECT_EQ(installed, c.installed) << c.text;
    // In the other rows the 0 is only a filler and is not compared.
    if (c.read && c.installed) {
      EXPECT_EQ(status.CurrentState, c.state) << c.text;
    }
  }
}

TEST(ServiceInfoSystemdTest, TheClientSeesTheUnitsState) {
  SystemctlStandIn systemctl;
  TServiceInfo missing("svc");
  EXPECT_EQ(missing.GetState(), ssNotInstalled);
  EXPECT_EQ(missing.GetLastErrorMessageFull(),
            "TServiceInfo.IsInstalled(): OpenService (2, No such file or directory)");
  // One command served both the state and the error text; the message comes from what the object
  // has kept.
  EXPECT_EQ(systemctl.TakeCalls(), Calls{kShowSvc});

  systemctl.AddUnit("svc.service", "active");
  // A new object, since the first has already found the unit missing.
  TServiceInfo info("svc");
  EXPECT_TRUE(info.IsRunning());
  const struct {
    const char* active_state;
    TServiceState state;
  } cases[] = {
      {"active", ssRunning},          {"inactive", ssStopped},         {"failed", ssStopped},
      {"activating", ssStartPending}, {"deactivating", ssStopPending}, {"no-such-state", ssError},
  };
  for (const auto& c : cases) {
    systemctl.SetActiveState("svc.service", c.active_state);
    // The same object asks again on each call, so it follows the unit's changes. A state it does
    // not know becomes ssError.
    EXPECT_EQ(info.GetState(), c.state) << c.active_state;
  }
}

// Both failures still give ssNotInstalled; only the message tells them from a missing unit.
TEST(ServiceInfoSystemdTest, WithoutSystemdTheManagerDoesNotOpen) {
  SystemctlStandIn systemctl;
  systemctl.GoDown();
  TServiceInfo down("svc");
  EXPECT_EQ(down.GetState(), ssNotInstalled);
  // ECONNREFUSED is 111 in glibc.
  EXPECT_EQ(down.GetLastErrorMessageFull(),
            "TServiceInfo.IsInstalled(): OpenSCManager (111, Connection refused)");

  platform_test::ScopedEnv no_systemctl("PATH", systemctl.Path("nowhere"));
  TServiceInfo absent("svc");
  EXPECT_EQ(absent.GetState(), ssNotInstalled);
  EXPECT_EQ(absent.GetLastErrorMessageFull(),
            "TServiceInfo.IsInstalled(): OpenSCManager (2, No such file or directory)");
}

}  // namespace
}  // namespace update_client
