/*
 * Runs TServiceUpdater.Update() on a service whose executable is a small script and checks the
 * whole sequence: check the new file, stop the service, copy, install if absent, start, and remove
 * the new file. On failure GetFailure() gives a sentence about the step, followed by
 * TServiceAdmin's own message where an admin call failed. Up to and including the copy, a failure
 * leaves the old executable in place; a failed start comes after it and leaves the new one.
 */
#include "update_installer/service_updater.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "update_installer/service_admin.h"
#include "update_installer/tests/installer_test_support.h"

namespace update_installer {
namespace {

using test_support::Exists;
using test_support::ReadText;
using test_support::WriteScript;

using test_support::kNew;
using test_support::kOld;

class ServiceUpdaterTest : public test_support::ServiceFolderTest {
 protected:
  void SetUp() override {
    WriteScript(Path("svc"), "echo old");
    WriteScript(Path("svc.new"), "echo new");
    // Update() works from these three settings. Tests that need another new executable override
    // only the last one.
    updater_.SetServiceName("svc");
    updater_.SetServiceExePath(Path("svc"));
    updater_.SetServiceExePathTemp(Path("svc.new"));
  }
  void InstallService(const std::string& state) {
    ASSERT_TRUE(TServiceAdmin("svc", Path("svc")).Install());
    SetServiceState("svc", state);
  }
  TServiceUpdater updater_;
};

// Uses no fixture, because SetUp() there has already filled the three fields.
TEST(ServiceUpdaterFieldsTest, EmptyAfterConstruction) {
  TServiceUpdater updater;
  EXPECT_EQ(updater.GetServiceName(), "");
  EXPECT_EQ(updater.GetServiceExePath(), "");
  EXPECT_EQ(updater.GetServiceExePathTemp(), "");
}

TEST_F(ServiceUpdaterTest, RunningServiceIsStoppedReplacedAndStarted) {
  InstallService("running");
  ASSERT_TRUE(updater_.Update()) << updater_.GetFailure();
  EXPECT_EQ(ReadText(Path("svc")), kNew);
  EXPECT_FALSE(Exists(Path("svc.new")));
  EXPECT_EQ(ServiceState("svc"), "running");
}

TEST_F(ServiceUpdaterTest, AbsentServiceIsInstalledAndStarted) {
  ASSERT_TRUE(updater_.Update()) << updater_.GetFailure();
  EXPECT_EQ(ReadText(Path("svc")), kNew);
  EXPECT_EQ(ServiceState("svc"), "running");
  // A service the updater installs itself is registered with automatic start.
  EXPECT_EQ(ReadText(Path("svc.service")), "executable=" + Path("svc") + "\nstart=auto\n");
}

TEST_F(ServiceUpdaterTest, AbsentServiceAndExecutableAreBothPutInPlace) {
  ::unlink(Path("svc").c_str());
  // Neither target nor service exists now. The copy has to come before the installation, since
  // TServiceAdmin.Install() refuses a missing executable.
  ASSERT_TRUE(updater_.Update()) << updater_.GetFailure();
  EXPECT_EQ(ReadText(Path("svc")), kNew);
  EXPECT_EQ(ServiceState("svc"), "running");
}

TEST_F(ServiceUpdaterTest, NewExecutableThatIsNoProgramFileChangesNothing) {
  InstallService("running");
  test_support::WriteText(Path("cut"), "");  // a download cut off before its first byte
  ASSERT_EQ(::mkdir(Path("folder").c_str(), 0755), 0);
  // Opening a pipe for reading normally blocks until a writer appears, so it has to be recognised
  // by its type and not by trying to read it.
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
  const struct {
    const char* file;
    const char* fault;
  } cases[] = {{"absent", "does not exist."},
               {"cut", "is empty."},
               {"folder", "is not a file."},
               {"pipe", "is not a file."}};
  // All cases share one installed service with no reset between them, so each relies on the one
  // before having changed nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    updater_.SetServiceExePathTemp(Path(c.file));
    EXPECT_FALSE(updater_.Update());
    EXPECT_EQ(updater_.GetFailure(),
              "The new executable \"" + Path(c.file) + "\" " + std::string(c.fault));
    EXPECT_EQ(ReadText(Path("svc")), kOld);
    EXPECT_EQ(ServiceState("svc"), "running");
  }
}

TEST_F(ServiceUpdaterTest, ServiceThatWillNotStopKeepsEverything) {
  InstallService("stop-pending");
  EXPECT_FALSE(updater_.Update());
  EXPECT_EQ(updater_.GetFailure(),
            "The executable \"" + Path("svc") + "\" of service \"svc\" was not replaced. " +
                std::string("TServiceAdmin.Stop(): ControlService (16, Device or resource busy)"));
  EXPECT_EQ(ReadText(Path("svc")), kOld);
  EXPECT_EQ(ReadText(Path("svc.new")), kNew);  // kept for another try
  EXPECT_EQ(ServiceState("svc"), "stop-pending");
}

TEST_F(ServiceUpdaterTest, UnwritableTargetKeepsTheOldExecutable) {
  InstallService("running");
  // The script has 10 + 1 + 200000 + 1 = 200012 bytes, about twice the limit of 100000 set below,
  // so the copy cannot be completed.
  const std::string large = "#!/bin/sh\n#" + std::string(200000, 'x') + "\n";
  test_support::WriteText(Path("svc.new"), large);
  bool updated = true;
  {
    // The limit lasts only for this block. The result is kept in a variable so that the checks,
    // and any output they write, come after the limit has ended.
    test_support::FileSizeLimit full_disk(100000);
    updated = updater_.Update();
  }
  EXPECT_FALSE(updated);  // EFBIG is 27
  EXPECT_EQ(updater_.GetFailure(),
            "The executable \"" + Path("svc") + "\" of service \"svc\" was not replaced. " +
                std::string("TServiceAdmin.ReplaceExe(): CopyFile (27, File too large)"));
  EXPECT_EQ(ReadText(Path("svc")), kOld);
  EXPECT_EQ(ReadText(Path("svc.new")), large);
  // Stopped for the copy, which failed and left the old executable whole: it runs again.
  EXPECT_EQ(ServiceState("svc"), "running");
}

TEST_F(ServiceUpdaterTest, FailedStartIsReported) {
  InstallService("running");
  ::chmod(Path("svc").c_str(), 0644);  // the copy keeps the old permissions: no program
  EXPECT_FALSE(updater_.Update());
  EXPECT_EQ(updater_.GetFailure(),
            "Service \"svc\" did not start. "
            "TServiceAdmin.Start(): ServiceStatus (13, Permission denied)");
  // The copy had already succeeded, so a failed start does not bring the old executable back.
  EXPECT_EQ(ReadText(Path("svc")), kNew);
}

TEST_F(ServiceUpdaterTest, NewExecutableAtTheServicePathIsNotDeleted) {
  InstallService("running");
  // Source and target are the same file here. Removing the new executable after the update, as
  // usual, would delete the only copy the service has.
  updater_.SetServiceExePathTemp(Path("svc"));
  ASSERT_TRUE(updater_.Update()) << updater_.GetFailure();
  EXPECT_EQ(ReadText(Path("svc")), kOld);
  EXPECT_EQ(ServiceState("svc"), "running");
}

TEST_F(ServiceUpdaterTest, LinkAsNewExecutableIsRemovedNotItsTarget) {
  WriteScript(Path("download"), "echo new");
  ::unlink(Path("svc.new").c_str());
  // The name had to be freed first, as symlink() fails if it exists. The copy reads the text
  // through the link, while the removal must take the link itself and leave the download.
  ASSERT_EQ(::symlink(Path("download").c_str(), Path("svc.new").c_str()), 0);
  ASSERT_TRUE(updater_.Update()) << updater_.GetFailure();
  EXPECT_EQ(ReadText(Path("svc")), kNew);
  EXPECT_FALSE(Exists(Path("svc.new")));
  EXPECT_EQ(ReadText(Path("download")), kNew);
}

}  // namespace
}  // namespace update_installer
