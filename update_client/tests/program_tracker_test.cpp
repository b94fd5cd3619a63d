#include "update_client/program_tracker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "platform/processes.h"

namespace update_client {
namespace {

using Paths = std::vector<std::string>;

// Every path runs twice.
int32_t TwoEach(const std::string&) {
  return 2;
}

// Looks at the processes that always see what Count says.
TRunningProcessSurvey Seeing(TRunningProcessCount Count) {
  return [Count] { return Count; };
}

TEST(ProgramTrackerTest, KeepsEveryStartAndRemovesOneEntryPerEnd) {
  const struct {
    Paths added;
    Paths removed;
    Paths all;
    Paths distinct;
  } cases[] = {
      {{}, {}, {}, {}},
      {{"/a/Fastenra"}, {}, {"/a/Fastenra"}, {"/a/Fastenra"}},
      {{"/a/Fastenra", "/b/Tessivo", "/a/Fastenra"},
       {},
       {"/a/Fastenra", "/b/Tessivo", "/a/Fastenra"},
       {"/a/Fastenra", "/b/Tessivo"}},
      // Started twice, ended once: one entry stays.
      {{"/a/Fastenra", "/a/Fastenra"}, {"/a/Fastenra"}, {"/a/Fastenra"}, {"/a/Fastenra"}},
      // Only the first equal entry goes; the comparison is exact.
      {{"/a/x", "/b/y", "/a/x"}, {"/a/x"}, {"/b/y", "/a/x"}, {"/b/y", "/a/x"}},
      {{"/a/Fastenra"}, {"/A/FASTENRA", "/a/Fastenra "}, {"/a/Fastenra"}, {"/a/Fastenra"}},
      // An end without a start changes nothing.
      {{}, {"/a/Fastenra"}, {}, {}},
  };
  for (const auto& c : cases) {
    TProgramTracker tracker(Seeing(TwoEach));
    for (const auto& path : c.added) tracker.Add(path);
    for (const auto& path : c.removed) tracker.Remove(path);
    Paths all{"kept"}, distinct{"kept"};
    tracker.GetAllPaths(all);
    tracker.GetDistinctPaths(distinct);
    Paths expected_all{"kept"}, expected_distinct{"kept"};
    expected_all.insert(expected_all.end(), c.all.begin(), c.all.end());
    expected_distinct.insert(expected_distinct.end(), c.distinct.begin(), c.distinct.end());
    EXPECT_EQ(all, expected_all);  // appended, the list's own entries kept
    EXPECT_EQ(distinct, expected_distinct);
    EXPECT_EQ(tracker.GetCountAll(), static_cast<int32_t>(c.all.size()));
    EXPECT_EQ(tracker.GetCountDistinct(), static_cast<int32_t>(c.distinct.size()));
  }
}

TEST(ProgramTrackerTest, APathIsNeverHeldMoreOftenThanItRuns) {
  const struct {
    int32_t running;
    int32_t held;
  } cases[] = {{0, 1}, {1, 1}, {3, 3}};
  for (const auto& c : cases) {
    TProgramTracker tracker(Seeing([&](const std::string&) { return c.running; }));
    for (int i = 0; i < 10000; ++i) tracker.Add("/opt/brimlow/Fastenra");
    EXPECT_EQ(tracker.GetCountAll(), c.held) << c.running << " running";
    EXPECT_EQ(tracker.GetCountDistinct(), 1);
  }
}

TEST(ProgramTrackerTest, TheSameRunningProgramHandedOverAgainAndAgainIsHeldOnce) {
  // This test's own process runs once, counted the way the client counts (each start lists
  // the system's processes: a few hundred starts are enough here).
  TProgramTracker tracker;
  const std::string own = *platform::ProcessExecutablePath(getpid());
  for (int i = 0; i < 200; ++i) tracker.Add(own);
  EXPECT_EQ(tracker.GetCountAll(), 1);
  tracker.Remove(own);
  EXPECT_EQ(tracker.GetCountAll(), 0);
}

TEST(ProgramTrackerTest, ProgramsWhoseProcessesAreGoneAreDropped) {
  std::map<std::string, int32_t> running{{"/a/Fastenra", 2}, {"/b/Tessivo", 1}, {"/c/x", 1}};
  TProgramTracker tracker(Seeing([&](const std::string& path) { return running[path]; }));
  for (const char* path : {"/a/Fastenra", "/b/Tessivo", "/a/Fastenra"}) tracker.Add(path);
  EXPECT_EQ(tracker.GetCountAll(), 3);

  // One copy of the first ended without a word, the second program too: the next start drops
  // them.
  running["/a/Fastenra"] = 1;
  running["/b/Tessivo"] = 0;
  tracker.Add("/c/x");
  Paths all;
  tracker.GetAllPaths(all);
  EXPECT_EQ(all, (Paths{"/a/Fastenra", "/c/x"}));

  // So does any end: the last end of the others leaves nothing that keeps the client.
  running["/a/Fastenra"] = 0;
  tracker.Remove("/c/x");
  EXPECT_EQ(tracker.GetCountAll(), 0);
}

TEST(ProgramTrackerTest, HoldsAtMostItsBoundOfPaths) {
  TProgramTracker tracker(Seeing([](const std::string&) { return 1; }));
  for (int i = 0; i < 1000; ++i) tracker.Add("/opt/" + std::to_string(i) + "/Fastenra");
  EXPECT_EQ(tracker.GetCountDistinct(), static_cast<int32_t>(TProgramTracker::kMaxPaths));
  EXPECT_EQ(tracker.GetCountAll(), static_cast<int32_t>(TProgramTracker::kMaxPaths));
  Paths distinct;
  tracker.GetDistinctPaths(distinct);
  EXPECT_EQ(distinct.front(), "/opt/0/Fastenra");  // the first ones are kept
  // Once one has ended, a further one is tracked again.
  tracker.Remove("/opt/0/Fastenra");
  tracker.Add("/opt/new/Fastenra");
  distinct.clear();
  tracker.GetDistinctPaths(distinct);
  EXPECT_EQ(distinct.back(), "/opt/new/Fastenra");
}

TEST(ProgramTrackerTest, AStartOrAnEndLooksAtTheProcessesOnceHoweverManyProgramsItHolds) {
  int looks = 0;
  std::map<std::string, int32_t> running;
  TProgramTracker tracker([&] {
    ++looks;
    return [&](const std::string& path) { return running[path]; };
  });
  tracker.Remove("/opt/none/Fastenra");
  EXPECT_EQ(looks, 0);  // nothing held, nothing to look for
  for (size_t i = 0; i < TProgramTracker::kMaxPaths; ++i) {
    const std::string path = "/opt/" + std::to_string(i) + "/Fastenra";
    running[path] = 1;
    tracker.Add(path);
  }
  ASSERT_EQ(tracker.GetCountDistinct(), static_cast<int32_t>(TProgramTracker::kMaxPaths));

  looks = 0;
  tracker.Add("/opt/0/Fastenra");
  EXPECT_EQ(looks, 1);
  tracker.Remove("/opt/1/Fastenra");
  EXPECT_EQ(looks, 2);
  running["/opt/2/Fastenra"] = 0;
  Paths still_running;
  tracker.GetRunningPaths(still_running);
  EXPECT_EQ(looks, 3);
  EXPECT_EQ(still_running.size(), TProgramTracker::kMaxPaths - 2);
  EXPECT_EQ(std::count(still_running.begin(), still_running.end(), "/opt/2/Fastenra"), 0);
}

}  // namespace
}  // namespace update_client
