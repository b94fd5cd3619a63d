#include "platform/processes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/tests/test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using platform_test::TempFolder;

// A program of our own name that waits until it is stopped.
std::string CopySleeper(const TempFolder& folder) {
  fs::path target = folder.path() / "brimlow-sleeper";
  fs::copy_file(fs::canonical("/bin/sleep"), target);
  return target.string();
}

bool IsListed(pid_t pid, const std::string& path) {
  std::vector<RunningProgram> programs = ListRunningPrograms();
  return std::any_of(programs.begin(), programs.end(), [&](const RunningProgram& program) {
    return program.pid == pid && program.path == path;
  });
}

bool HasChildren() {
  int status = 0;
  return !(waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD);
}

TEST(ProcessesTest, StartedProgramIsListedWithItsPath) {
  TempFolder folder;
  const std::string sleeper = CopySleeper(folder);
  StartResult started = StartProgram(sleeper, {"60"});
  ASSERT_TRUE(started.Started()) << started.error;

  EXPECT_TRUE(IsListed(started.pid, sleeper));
  EXPECT_EQ(ProcessExecutablePath(started.pid), sleeper);
  // An update may replace the file of a running program; it is still found by its path.
  fs::remove(sleeper);
  EXPECT_TRUE(IsListed(started.pid, sleeper));

  kill(started.pid, SIGTERM);
  EXPECT_EQ(WaitForProgram(started.pid), 128 + SIGTERM);
  EXPECT_FALSE(IsListed(started.pid, sleeper));
}

TEST(ProcessesTest, ArgumentsArriveUnchangedWithoutAShell) {
  // "test a = b" exits 0 only when both texts are equal as passed.
  const std::string tricky = "a b; exit 1 $(false) *";
  StartResult started =
      StartProgram(fs::canonical("/usr/bin/test").string(), {tricky, "=", tricky});
  ASSERT_TRUE(started.Started()) << started.error;
  EXPECT_EQ(WaitForProgram(started.pid), 0);

  started = StartProgram(fs::canonical("/bin/false").string());
  ASSERT_TRUE(started.Started()) << started.error;
  EXPECT_EQ(WaitForProgram(started.pid), 1);
}

TEST(ProcessesTest, UnstartableProgramsAreRefusedAndNothingRuns) {
  TempFolder folder;
  const std::string not_executable = folder.str() + "/plain";
  std::ofstream(not_executable) << "#!/bin/sh\nexit 0\n";
  fs::permissions(not_executable, fs::perms::owner_read | fs::perms::owner_write);
  const std::string not_a_program = folder.str() + "/garbage";
  std::ofstream(not_a_program) << "no program, no interpreter line\n";
  fs::permissions(not_a_program, fs::perms::owner_all);

  struct Case {
    std::string path;
    std::string expected;
  } cases[] = {
      {folder.str() + "/Missing", "not found"},
      {"", "not found"},
      {folder.str(), "not a file"},
      {not_executable, "not executable"},
      {not_a_program, "could not be started"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    StartResult started = StartProgram(c.path, {"1"});
    EXPECT_FALSE(started.Started());
    EXPECT_EQ(started.pid, 0);
    EXPECT_NE(started.error.find(c.expected), std::string::npos) << started.error;
    EXPECT_FALSE(HasChildren());
  }
}

TEST(ProcessesTest, DetachedProgramRunsAndLeavesNoChildBehind) {
  TempFolder folder;
  platform_test::ReportPipe report(folder.path() / "report");
  const std::string script = folder.str() + "/reporter";
  std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$2\"\n";
  fs::permissions(script, fs::perms::owner_all);

  ASSERT_TRUE(StartDetachedProgram(script, {"ran with a b", report.path().string()}));
  // The program belongs to the system, not to us, whether it still runs or not.
  EXPECT_FALSE(HasChildren());
  EXPECT_EQ(report.Read(), "ran with a b");

  EXPECT_FALSE(StartDetachedProgram(folder.str() + "/Missing"));
  EXPECT_FALSE(HasChildren());
}

// A detached program keeps none of our standard streams: a script piping our output would
// otherwise wait for it to end too.
TEST(ProcessesTest, DetachedProgramGetsNoneOfOurStreams) {
  TempFolder folder;
  platform_test::ReportPipe report(folder.path() / "report");
  const std::string script = folder.str() + "/reporter";
  std::ofstream(script) << "#!/bin/sh\nprintf '%s %s %s' \"$(readlink /proc/$$/fd/0)\" "
                           "\"$(readlink /proc/$$/fd/1)\" \"$(readlink /proc/$$/fd/2)\" > \"$1\"\n";
  fs::permissions(script, fs::perms::owner_all);
  ASSERT_TRUE(StartDetachedProgram(script, {report.path().string()}));
  EXPECT_EQ(report.Read(), "/dev/null /dev/null /dev/null");
}

TEST(ProcessesTest, ProgramOutputIsReadWhole_CutAtTheLimitAndNeverWaitsForOurInput) {
  struct Case {
    const char* script;
    size_t limit;
    const char* output;
    int exit_code;
  };
  const Case cases[] = {
      {"printf 'a b\\nc'; exit 3", 100, "a b\nc", 3},
      // The rest is read and dropped: the program is never blocked on a full pipe.
      {"head -c 200000 /dev/zero | tr '\\0' x", 4, "xxxx", 0},
      {"cat; echo done", 100, "done\n", 0},
  };
  for (const Case& c : cases) {
    const ProgramOutput ran = RunProgramForOutput("sh", {"-c", c.script}, c.limit);
    EXPECT_TRUE(ran.Ran()) << c.script;
    EXPECT_EQ(ran.output, c.output) << c.script;
    EXPECT_EQ(ran.exit_code, c.exit_code) << c.script;
  }
  const ProgramOutput missing = RunProgramForOutput("brimlow-no-such-program", {});
  EXPECT_FALSE(missing.Ran());
  EXPECT_EQ(missing.start_error, ENOENT);
  EXPECT_EQ(missing.exit_code, -1);
  EXPECT_FALSE(HasChildren());
}

TEST(ProcessesTest, WaitingForAStrangerAnswersMinusOne) {
  EXPECT_EQ(WaitForProgram(1), -1);
}

}  // namespace
}  // namespace platform
