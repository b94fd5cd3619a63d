// Service administration and the installer program on a systemd machine: systemctl is a
// stand-in on PATH that records its command lines and answers as systemd does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/processes.h"
#include "update_client/service_manager.h"
#include "update_client/tests/systemctl_stand_in.h"
#include "update_installer/command_line.h"
#include "update_installer/service_admin.h"
#include "update_installer/service_updater.h"
#include "update_installer/tests/installer_test_support.h"

namespace update_installer {
namespace {

using Calls = std::vector<std::string>;
using test_support::ReadText;
using test_support::ScopedEnv;
using test_support::WriteScript;
using update_client::ssNotInstalled;
using update_client::ssRunning;
using update_client::ssStopped;

// The status query: LoadState tells whether systemd knows the unit, ActiveState whether it runs.
// It turns up among the other expected calls because the service code reads the status around its
// actions.
const std::string kShow = "show --property=LoadState --property=ActiveState svc.service";

class ServiceAdminSystemdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteScript(Path("svc"), "echo old");
    WriteScript(Path("svc.new"), "echo new");
  }
  std::string Path(const std::string& name) const { return systemctl_.Path(name); }

  update_client::test_support::SystemctlStandIn systemctl_;
};

TEST_F(ServiceAdminSystemdTest, InstallStartStopUninstallThroughSystemctl) {
  TServiceAdmin admin("svc", Path("svc"));
  EXPECT_EQ(admin.GetState(), ssNotInstalled);
  // TakeCalls returns the calls recorded so far and empties the record. This one drops the query
  // made by GetState, so that the next comparison sees Install alone.
  systemctl_.TakeCalls();

  ASSERT_TRUE(admin.Install());
  // Install first asks whether the unit exists, then has systemd read the new unit file, and only
  // then enables it for the next boot.
  EXPECT_EQ(systemctl_.TakeCalls(), (Calls{kShow, "--no-ask-password daemon-reload",
                                           "--no-ask-password --quiet enable svc.service"}));
  // The path is quoted so that one with blanks stays a single word in ExecStart. The WantedBy line
  // is what enabling acts on.
  EXPECT_EQ(ReadText(systemctl_.UnitFile("svc.service")),
            "[Unit]\nDescription=svc\n\n[Service]\nType=exec\nExecStart=\"" + Path("svc") +
                "\"\n\n[Install]\nWantedBy=multi-user.target\n");
  EXPECT_EQ(admin.GetState(), ssStopped);
  EXPECT_FALSE(admin.Install());  // EEXIST is 17
  EXPECT_EQ(admin.GetLastErrorMessageFull(),
            "TServiceAdmin.Install(): CreateService (17, File exists)");
  systemctl_.TakeCalls();

  ASSERT_TRUE(admin.Start());
  // The status is read before the start and once more after it, to tell whether the service came
  // up.
  EXPECT_EQ(systemctl_.TakeCalls(), (Calls{kShow, "--no-ask-password start svc.service", kShow}));
  EXPECT_EQ(admin.GetState(), ssRunning);
  ASSERT_TRUE(admin.Stop());
  EXPECT_EQ(systemctl_.ActiveState("svc.service"), "inactive");
  EXPECT_FALSE(admin.Stop());  // ESRCH is 3 in glibc
  EXPECT_EQ(admin.GetLastErrorMessageFull(),
            "TServiceAdmin.Stop(): ControlService (3, No such process)");

  ASSERT_TRUE(admin.Start());
  systemctl_.TakeCalls();
  ASSERT_TRUE(admin.Uninstall());  // stops it first
  // The service is stopped before it is disabled. The reload comes last, as systemd keeps what it
  // knows of a unit until it is told to read the unit files again.
  EXPECT_EQ(
      systemctl_.TakeCalls(),
      (Calls{kShow, kShow, "--no-ask-password stop svc.service", kShow, kShow,
             "--no-ask-password --quiet disable svc.service", "--no-ask-password daemon-reload"}));
  EXPECT_FALSE(test_support::Exists(systemctl_.UnitFile("svc.service")));
  EXPECT_FALSE(update_client::TServiceInfo("svc").IsInstalled());
}

TEST_F(ServiceAdminSystemdTest, RefusalsAreRecordedAndChangeNothing) {
  systemctl_.AddUnit("svc.service", "inactive");
  systemctl_.RefuseStart("svc.service");
  TServiceAdmin admin("svc", Path("svc"));
  EXPECT_FALSE(admin.Start());  // EIO is 5
  EXPECT_EQ(admin.GetLastErrorMessageFull(),
            "TServiceAdmin.Start(): ServiceStatus (5, Input/output error)");
  EXPECT_EQ(admin.GetState(), ssStopped);

  systemctl_.SetActiveState("svc.service", "activating");
  // While the unit is activating, the stop inside ReplaceExe is refused and the copy is never
  // reached; the message names Stop, the step that failed.
  EXPECT_FALSE(admin.ReplaceExe(Path("svc.new")));  // EBUSY is 16
  EXPECT_EQ(admin.GetLastErrorMessageFull(),
            "TServiceAdmin.Stop(): ControlService (16, Device or resource busy)");
  EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho old\n");

  // A unit whose file lies elsewhere came with the system: it is not removed.
  systemctl_.SetActiveState("svc.service", "inactive");
  std::filesystem::remove(systemctl_.UnitFile("svc.service"));
  EXPECT_FALSE(admin.Uninstall());  // EPERM is 1
  EXPECT_EQ(admin.GetLastErrorMessageFull(),
            "TServiceAdmin.Uninstall(): DeleteService (1, Operation not permitted)");

  systemctl_.GoDown();
  // A name without a unit, so that the error can only come from the unreachable manager and not
  // from a service already installed.
  TServiceAdmin down("other", Path("svc"));
  EXPECT_FALSE(down.Install());  // ECONNREFUSED is 111
  EXPECT_EQ(down.GetLastErrorMessageFull(),
            "TServiceAdmin.Install(): OpenSCManager (111, Connection refused)");
}

TEST_F(ServiceAdminSystemdTest, TheInstallerReplacesInstallsAndRestartsTheService) {
  const auto relvane = [](const std::vector<std::string>& parameters) {
    const platform::StartResult started = platform::StartProgram(RELVANE_PROGRAM, parameters);
    return started.Started() ? platform::WaitForProgram(started.pid) : -1;
  };
  ASSERT_EQ(relvane({"-service", "svc", Path("svc"), Path("svc.new")}), kExitDone);
  EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho new\n");
  EXPECT_EQ(systemctl_.ActiveState("svc.service"), "active");
  // There is no stop, as no service was installed yet. Of the seven calls, the first asks whether
  // there is a service, the next three are those of Install and the last three those of Start.
  EXPECT_EQ(systemctl_.TakeCalls(), (Calls{kShow, kShow, "--no-ask-password daemon-reload",
                                           "--no-ask-password --quiet enable svc.service", kShow,
                                           "--no-ask-password start svc.service", kShow}));

  WriteScript(Path("svc.new"), "echo newer");
  ASSERT_EQ(relvane({"-service", "svc", Path("svc"), Path("svc.new")}), kExitDone);
  EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho newer\n");
  EXPECT_EQ(systemctl_.ActiveState("svc.service"), "active");
  const Calls calls = systemctl_.TakeCalls();
  // Only the stop and the closing status query are pinned down here; how often the status is read
  // in between is left open.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "--no-ask-password stop svc.service"),
            calls.end());
  EXPECT_EQ(calls.back(), kShow);
}

// The service name goes into the unit file: a name that would read there as more than a name
// (a line break adding "ExecStartPre=", which systemd runs as root) is refused before anything is
// stopped or written, with a usage message that shows the name as given.
TEST_F(ServiceAdminSystemdTest, ANameAUnitFileCannotHoldAsItIsIsRefusedBeforeAnythingIsDone) {
  systemctl_.AddUnit("svc.service", "active");
  const std::string unit = ReadText(systemctl_.UnitFile("svc.service"));
  systemctl_.TakeCalls();
  // The message shows a control character or a non-ASCII byte as \x and two hex digits, byte by
  // byte, so one accented letter gives \xc3\xa9; a backslash is doubled and the rest stays as it
  // is. The name with a zero byte is built with its length, 5, as it would otherwise end at that
  // byte. The 64 dashes are refused for length: at 4 characters each they take 256, more than the
  // 255 systemd allows for a unit name, even before ".service" is added.
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"svc\nExecStartPre=/bin/sh -c id", "svc\\x0aExecStartPre=/bin/sh -c id"},
      {"svc\r", "svc\\x0d"},
      {"svc\tx", "svc\\x09x"},
      {std::string("svc\0x", 5), "svc\\x00x"},
      {"svc\x7f", "svc\\x7f"},
      {"sv\xc3\xa9", "sv\\xc3\\xa9"},
      {" svc", " svc"},
      {"svc ", "svc "},
      {"sv\\c", "sv\\\\c"},
      {"sv\"c", "sv\"c"},
      {"sv'c", "sv'c"},
      {"svc%n", "svc%n"},
      {"up/svc", "up/svc"},
      {std::string(64, '-'), std::string(64, '-')},  // each "-" is "\x2d" in the unit's name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_FALSE(update_client::IsPlainServiceName(c.name));
    std::ostringstream err;
    EXPECT_EQ(DispatchCommandLine({"-service", c.name, Path("svc"), Path("svc.new")}, err),
              kExitUsage);
    EXPECT_EQ(err.str(), "-service refuses the service name \"" + c.shown +
                             "\": a service name is printable ASCII without \\ \" ' % or /, "
                             "without a blank at either end, and at most as long as a unit's "
                             "name may be.\n");
    // Not even a status query was made: the name is checked before the manager is asked anything.
    EXPECT_TRUE(systemctl_.TakeCalls().empty());
    // The one entry is the unit added above, so nothing was written under the refused name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(systemctl_.UnitDir()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(ReadText(systemctl_.UnitFile("svc.service")), unit);
    EXPECT_EQ(systemctl_.ActiveState("svc.service"), "active");
    EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho old\n");
    EXPECT_EQ(ReadText(Path("svc.new")), "#!/bin/sh\necho new\n");
  }
  // The service manager refuses such a name too, whoever asks.
  TServiceAdmin admin("svc\nExecStartPre=/bin/sh -c id", Path("svc"));
  EXPECT_FALSE(admin.Install());  // EINVAL is 22
  EXPECT_EQ(admin.GetLastErrorMessageFull(),
            "TServiceAdmin.Install(): CreateService (22, Invalid argument)");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(systemctl_.UnitDir()),
                          std::filesystem::directory_iterator()),
            1);

  // Blanks inside, points, dashes and underscores stay possible.
  for (const char* name : {"Brimlow Update", "brimlow-update.1", "Update_Service:2"})
    EXPECT_TRUE(update_client::IsPlainServiceName(name)) << name;
}

// Without an answer from the manager, an installed service may be running the executable: it
// stays as it is, and the installer says why, both when systemd is down and when systemctl is
// not there at all.
TEST_F(ServiceAdminSystemdTest, AManagerThatCannotBeReachedLeavesTheExecutableAlone) {
  systemctl_.AddUnit("svc.service", "active");
  const std::string unit = ReadText(systemctl_.UnitFile("svc.service"));
  const std::string left_unchanged =
      "The service manager could not be reached; the executable of service \"svc\" was left "
      "unchanged. ";
  struct Case {
    const char* what;
    bool systemctl_missing;
    std::string error;
  };
  const Case cases[] = {
      {"systemd down", false,
       "TServiceInfo.IsInstalled(): OpenSCManager (111, Connection refused)"},
      {"no systemctl", true,
       "TServiceInfo.IsInstalled(): OpenSCManager (2, No such file or directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<ScopedEnv> only_an_empty_path;
    if (c.systemctl_missing) {
      std::filesystem::remove(Path("bin/systemctl"));
      only_an_empty_path.emplace("PATH", Path("bin"));
    } else {
      systemctl_.GoDown();
    }

    TServiceAdmin admin("svc", Path("svc"));
    EXPECT_FALSE(admin.IsManagerReachable());
    EXPECT_FALSE(admin.ReplaceExe(Path("svc.new")));
    EXPECT_EQ(admin.GetLastErrorMessageFull(), c.error);

    TServiceUpdater updater;
    updater.SetServiceName("svc");
    updater.SetServiceExePath(Path("svc"));
    updater.SetServiceExePathTemp(Path("svc.new"));
    EXPECT_FALSE(updater.Update());
    // The updater puts its own sentence in front of the error TServiceAdmin recorded, and the
    // program below turns the same failure into its exit code.
    EXPECT_EQ(updater.GetFailure(), left_unchanged + c.error);

    const platform::StartResult started =
        platform::StartProgram(RELVANE_PROGRAM, {"-service", "svc", Path("svc"), Path("svc.new")});
    ASSERT_TRUE(started.Started()) << started.error;
    EXPECT_EQ(platform::WaitForProgram(started.pid), kExitFailed);

    EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho old\n");
    EXPECT_EQ(ReadText(Path("svc.new")), "#!/bin/sh\necho new\n");  // kept for another try
    EXPECT_EQ(ReadText(systemctl_.UnitFile("svc.service")), unit);
    EXPECT_EQ(systemctl_.ActiveState("svc.service"), "active");
  }
}

}  // namespace
}  // namespace update_installer
