/*
 * Takes TServiceAdmin through installing, starting, stopping, replacing and uninstalling a service
 * on script files. The fixture writes svc with the old text and svc.new with the new one, and
 * SetServiceState puts the service in states such as paused or stop-pending that a test needs as
 * its starting point. After a refused operation the tests compare the recorded message, which
 * names the method, the call and the errno, and often check that executable and state are
 * unchanged. The loops reuse one service name, so each pass ends with Uninstall().
 */
#include "update_installer/service_admin.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "update_installer/tests/installer_test_support.h"

namespace update_installer {
namespace {

using test_support::Exists;
using test_support::ReadText;
using test_support::ScopedEnv;
using test_support::WriteScript;
using update_client::seFileNotFound;
using update_client::seInvalidName;
using update_client::seNotInstalled;
using update_client::ssNotInstalled;
using update_client::ssRunning;
using update_client::ssStopped;

class ServiceAdminTest : public test_support::ServiceFolderTest {
 protected:
  void SetUp() override {
    WriteScript(Path("svc"), "echo old");
    WriteScript(Path("svc.new"), "echo new");
  }
  // An installed service "svc" running the script Path("svc") in the given state.
  void InstallService(const std::string& state) {
    // A failed ASSERT here leaves only this helper, not the test that called it. The local admin
    // is gone on return, so tests build their own and start from the state set below.
    TServiceAdmin admin("svc", Path("svc"));
    ASSERT_TRUE(admin.Install());
    SetServiceState("svc", state);
  }
};

TEST_F(ServiceAdminTest, InstallStartStopUninstall) {
  TServiceAdmin admin("svc", Path("svc"));
  EXPECT_EQ(admin.GetExePath(), Path("svc"));
  EXPECT_EQ(admin.GetState(), ssNotInstalled);
  EXPECT_FALSE(admin.Start());  // nothing to start yet

  ASSERT_TRUE(admin.Install());
  EXPECT_TRUE(admin.GetErrorState().Empty());
  EXPECT_EQ(admin.GetState(), ssStopped);
  EXPECT_FALSE(admin.Install());  // EEXIST is 17
  EXPECT_EQ(admin.GetLastErrorMessageFull(),
            "TServiceAdmin.Install(): CreateService (17, File exists)");

  ASSERT_TRUE(admin.Start());
  EXPECT_EQ(admin.GetState(), ssRunning);
  ASSERT_TRUE(admin.Stop());
  EXPECT_EQ(admin.GetState(), ssStopped);
  EXPECT_FALSE(admin.Stop());  // ESRCH is 3 in glibc
  EXPECT_EQ(admin.GetLastErrorMessageFull(),
            "TServiceAdmin.Stop(): ControlService (3, No such process)");

  ASSERT_TRUE(admin.Start());
  ASSERT_TRUE(admin.Uninstall());  // stops it first
  // The error state also describes the present condition: a successful uninstall puts
  // seNotInstalled there, just as a successful install left it empty above.
  EXPECT_TRUE(admin.GetErrorState().Contains(seNotInstalled));
  EXPECT_FALSE(Exists(StateFile("svc")));
  // A fresh object has to find the service gone too, not just the admin that removed it.
  EXPECT_FALSE(update_client::TServiceInfo("svc").IsInstalled());
}

TEST_F(ServiceAdminTest, FailuresNameTheOperationAndTheCall) {
  WriteScript(Path("broken"), "exit 1");
  TServiceAdmin broken("broken", Path("broken"));
  ASSERT_TRUE(broken.Install());
  ::chmod(Path("broken").c_str(), 0644);  // no longer a program
  // Installing worked while the script was executable. With mode 0644 the file still exists but
  // cannot be run, so the failure shows up only at the start, as EACCES (13), and the service
  // stays stopped.
  EXPECT_FALSE(broken.Start());
  EXPECT_EQ(broken.GetLastErrorMessageFull(),
            "TServiceAdmin.Start(): ServiceStatus (13, Permission denied)");
  EXPECT_EQ(broken.GetState(), ssStopped);

  InstallService("start-pending");
  TServiceAdmin starting("svc", Path("svc"));
  EXPECT_FALSE(starting.Stop());  // EBUSY is 16
  EXPECT_EQ(starting.GetLastErrorMessageFull(),
            "TServiceAdmin.Stop(): ControlService (16, Device or resource busy)");
}

TEST_F(ServiceAdminTest, BlankNameOrMissingFileAreRecordedAtOnce) {
  TServiceAdmin blank(" ", Path("svc"));
  EXPECT_TRUE(blank.GetErrorState().Contains(seInvalidName));
  // The replacement source exists, so only the invalid name can refuse this call, and it must do
  // so before svc is overwritten.
  EXPECT_FALSE(blank.ReplaceExe(Path("svc.new")));
  EXPECT_FALSE(blank.Install());
  EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho old\n");

  TServiceAdmin missing("svc", Path("absent"));
  EXPECT_TRUE(missing.GetErrorState().Contains(seFileNotFound));
  // Both conditions are held side by side: the missing file does not hide that the service is not
  // installed.
  EXPECT_TRUE(missing.GetErrorState().Contains(seNotInstalled));
  EXPECT_FALSE(missing.Install());
}

TEST_F(ServiceAdminTest, ReplaceStopsAServiceThatIsNotStopped) {
  for (const char* state : {"running", "paused", "stopped"}) {
    SCOPED_TRACE(state);
    // The pass before left the new text in svc, so the old script is written again; otherwise the
    // check for the new text would pass without a copy.
    WriteScript(Path("svc"), "echo old");
    InstallService(state);
    TServiceAdmin admin("svc", Path("svc"));
    ASSERT_TRUE(admin.ReplaceExe(Path("svc.new")));
    // ReplaceExe() leaves the service stopped after a successful copy, even if it was running
    // before. Starting it again is up to the caller.
    EXPECT_EQ(ServiceState("svc"), "stopped");
    EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho new\n");
    ASSERT_TRUE(admin.Uninstall());
  }
}

TEST_F(ServiceAdminTest, ServiceThatWillNotStopKeepsItsExecutable) {
  for (const char* state : {"start-pending", "stop-pending", "continue-pending"}) {
    SCOPED_TRACE(state);
    InstallService(state);
    TServiceAdmin admin("svc", Path("svc"));
    // A stop is refused with EBUSY while a change of state is pending, and without a stop there
    // must be no copy.
    EXPECT_FALSE(admin.ReplaceExe(Path("svc.new")));
    EXPECT_EQ(admin.GetLastError(), EBUSY);
    EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho old\n");
    EXPECT_EQ(ServiceState("svc"), state);
    // Uninstall() stops a running service first, and a pending state refuses a stop, so the state
    // is set by hand to let the cleanup succeed.
    SetServiceState("svc", "stopped");
    ASSERT_TRUE(admin.Uninstall());
  }
}

TEST_F(ServiceAdminTest, UnreadableStateKeepsTheExecutable) {
  // A state the admin cannot interpret makes the query fail with EBADMSG (74). It is then unknown
  // whether the executable is in use, so the file is left alone.
  InstallService("confused");
  TServiceAdmin admin("svc", Path("svc"));
  EXPECT_FALSE(admin.ReplaceExe(Path("svc.new")));
  EXPECT_EQ(admin.GetLastErrorMessageFull(),
            "TServiceAdmin.GetStatus(): QueryServiceStatus (74, Bad message)");
  EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho old\n");
}

TEST_F(ServiceAdminTest, FailedCopyIsRecordedAndKeepsTheOldFileAndState) {
  // A service stopped for the copy runs again on its old executable; one that was stopped
  // before stays stopped.
  for (const char* state : {"running", "stopped"}) {
    SCOPED_TRACE(state);
    InstallService(state);
    TServiceAdmin admin("svc", Path("svc"));
    EXPECT_FALSE(admin.ReplaceExe(Path("absent")));
    // In the running case a restart follows the failed copy; the message must still be that of the
    // copy.
    EXPECT_EQ(admin.GetLastErrorMessageFull(),
              "TServiceAdmin.ReplaceExe(): CopyFile (2, No such file or directory)");
    EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho old\n");
    EXPECT_EQ(ServiceState("svc"), state);
    SetServiceState("svc", "stopped");
    ASSERT_TRUE(admin.Uninstall());
  }
}

TEST_F(ServiceAdminTest, CopiedExecutableCountsAsPresent) {
  TServiceAdmin admin("svc", Path("later"));
  ASSERT_TRUE(admin.GetErrorState().Contains(seFileNotFound));
  // The copy creates the target file and clears seFileNotFound in the same object, so Install()
  // goes through without a new admin. Start() then shows that the created file can be executed.
  ASSERT_TRUE(admin.ReplaceExe(Path("svc.new")));
  EXPECT_FALSE(admin.GetErrorState().Contains(seFileNotFound));
  EXPECT_TRUE(admin.Install());
  EXPECT_TRUE(admin.Start());
}

}  // namespace
}  // namespace update_installer
