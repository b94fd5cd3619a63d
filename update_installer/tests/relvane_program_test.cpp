// The built program, run as the update service and the update client run it.

#include <gtest/gtest.h>

#include "platform/processes.h"
#include "update_installer/command_line.h"
#include "update_installer/tests/installer_test_support.h"

namespace update_installer {
namespace {

using test_support::Exists;
using test_support::ReadText;
using test_support::WaitUntil;
using test_support::WriteScript;

// Runs the built program as a separate process on a file-based service folder, so the exit codes
// are those a real caller gets. The program and the test meet only in that folder, where the
// scripts and the service's state lie.
class RelvaneProgramTest : public test_support::ServiceFolderTest {
 protected:
  // Waits for the program to end, so its file changes are complete on return. A failed start is
  // recorded and gives -1; an ASSERT macro would not compile in a function that returns a value.
  int RunRelvane(const std::vector<std::string>& parameters) {
    const platform::StartResult started = platform::StartProgram(RELVANE_PROGRAM, parameters);
    EXPECT_TRUE(started.Started()) << started.error;
    return started.Started() ? platform::WaitForProgram(started.pid) : -1;
  }
};

TEST_F(RelvaneProgramTest, ReplacesAndStartsTheService) {
  WriteScript(Path("svc"), "echo old");
  WriteScript(Path("svc.new"), "echo new");
  ASSERT_EQ(RunRelvane({"-service", "BrimlowUpdateSvc", Path("svc"), Path("svc.new")}), 0);
  EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho new\n");
  EXPECT_FALSE(Exists(Path("svc.new")));
  EXPECT_EQ(ServiceState("BrimlowUpdateSvc"), "running");

  // A second update of the now running service.
  WriteScript(Path("svc.new"), "echo newer");
  // This run meets an installed, running service, while the one before found none.
  ASSERT_EQ(RunRelvane({"-service", "BrimlowUpdateSvc", Path("svc"), Path("svc.new")}), 0);
  EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho newer\n");
  EXPECT_EQ(ServiceState("BrimlowUpdateSvc"), "running");
}

TEST_F(RelvaneProgramTest, FailureKeepsTheOldServiceAndEndsWithAnError) {
  WriteScript(Path("svc"), "echo old");
  WriteScript(Path("svc.new"), "echo new");
  ASSERT_EQ(RunRelvane({"-service", "svc", Path("svc"), Path("svc.new")}), 0);
  // A service in the middle of starting makes the run fail before the copy: the script stays the
  // "new" of the first run, not the "old" it began with.
  SetServiceState("svc", "start-pending");
  WriteScript(Path("svc.new"), "echo newer");
  EXPECT_EQ(RunRelvane({"-service", "svc", Path("svc"), Path("svc.new")}), kExitFailed);
  EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho new\n");
  EXPECT_TRUE(Exists(Path("svc.new")));
}

TEST_F(RelvaneProgramTest, RestartsTheClientAsTheUser) {
  WriteScript(Path("client"), "echo \"$*\" > '" + Path("started.part") + "' && mv '" +
                                  Path("started.part") + "' '" + Path("started") + "'");
  // "client.new" was never created, so there is nothing to wait for.
  ASSERT_EQ(RunRelvane({"-client", Path("client"), Path("client.new"), "-user"}), 0);
  ASSERT_TRUE(WaitUntil([&] { return Exists(Path("started")); }));
  EXPECT_EQ(ReadText(Path("started")), "-user\n");
}

TEST_F(RelvaneProgramTest, UnknownOrIncompleteCommandLinesChangeNothing) {
  WriteScript(Path("svc"), "echo old");
  WriteScript(Path("svc.new"), "echo new");
  EXPECT_EQ(RunRelvane({}), kExitDone);
  EXPECT_EQ(RunRelvane({"-Service", "svc", Path("svc"), Path("svc.new")}), kExitDone);
  EXPECT_EQ(RunRelvane({"-service", "svc", Path("svc")}), kExitUsage);
  EXPECT_EQ(ReadText(Path("svc")), "#!/bin/sh\necho old\n");
  EXPECT_TRUE(Exists(Path("svc.new")));
  // No state file means the service was neither installed nor started.
  EXPECT_FALSE(Exists(StateFile("svc")));
}

}  // namespace
}  // namespace update_installer
