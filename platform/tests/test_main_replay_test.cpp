// The line a failed shuffled run of a test program ends with, run as printed, runs the same
// cases in the same order, so the same case fails again.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/processes.h"

namespace platform {
namespace {

struct ShuffledRun {
  std::vector<std::string> order;   // the cases as they ran
  std::vector<std::string> failed;  // the cases that failed
  std::string replay;               // the command of the replay line
};

// Runs a command line through the shell, its standard error with its output.
ShuffledRun RunShuffled(const std::string& CommandLine) {
  const ProgramOutput run = RunProgramForOutput("/bin/sh", {"-c", CommandLine + " 2>&1"});
  EXPECT_TRUE(run.Ran());
  EXPECT_NE(run.exit_code, 0) << run.output;
  ShuffledRun parsed;
  std::istringstream lines(run.output);
  const std::string started = "[ RUN      ] ", failed = "[  FAILED  ] ",
                    replay = "To replay this order: ";
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(started)) parsed.order.push_back(line.substr(started.size()));
    // A case's own result line ends with its time; the summary names it again without.
    if (line.starts_with(failed) && line.ends_with(" ms)"))
      parsed.failed.push_back(line.substr(failed.size(), line.find(" (") - failed.size()));
    if (line.starts_with(replay)) parsed.replay = line.substr(replay.size());
  }
  return parsed;
}

TEST(TestMainReplayTest, TheReplayLineFailsTheSameCaseInTheSameOrder) {
  // As ctest runs a part of a group: a shard of the program's cases, a filter and a shuffle.
  const ShuffledRun first =
      RunShuffled("GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1 '" TEST_MAIN_REPLAY_FIXTURE
                  "' --gtest_shuffle --gtest_random_seed=47333 '--gtest_filter=-*/3:*/5'");
  ASSERT_EQ(first.failed.size(), 1u);
  ASSERT_EQ(first.order.size(), 5u);  // ten cases pass the filter, half of them in this shard
  EXPECT_NE(first.replay.find("--gtest_random_seed=47333 "), std::string::npos) << first.replay;

  const ShuffledRun replayed = RunShuffled(first.replay);
  EXPECT_EQ(replayed.order, first.order);
  EXPECT_EQ(replayed.failed, first.failed);
  EXPECT_EQ(replayed.replay, first.replay);
}

}  // namespace
}  // namespace platform
