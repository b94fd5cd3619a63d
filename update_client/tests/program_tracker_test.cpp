#include "update_client/program_tracker.h"

#include <gtest/gtest.h>

namespace update_client {
namespace {

using Paths = std::vector<std::string>;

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
    TProgramTracker tracker;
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

}  // namespace
}  // namespace update_client
