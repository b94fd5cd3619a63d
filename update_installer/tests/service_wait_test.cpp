/*
 * Runs WaitForServiceState() against scripted status answers and records the requested sleeps
 * instead of waiting. Each case checks the last state seen and the exact sleeps.
 */
#include "update_installer/service_wait.h"

#include <gtest/gtest.h>

#include <vector>

namespace update_installer {
namespace {

using update_client::TServiceStatus;

// State codes: 1 stopped, 2 start pending, 3 stop pending, 4 running.
struct WaitCase {
  const char* name;
  TServiceStatus first;
  std::vector<TServiceStatus> later;  // what the queries answer, in order; then they fail
  uint32_t target;
  uint32_t final_state;
  std::vector<uint32_t> sleeps;
};

// Each triple is state, check point and wait hint in milliseconds. From {2, 1, 300} the wait
// sleeps 300, sees check point 2, sleeps 200 and sees the target 4. In the "hangs" case the check
// point is still 4 after one sleep, so the wait gives up at state 3 and never asks for the last
// answer.
const WaitCase kWaitCases[] = {
    {"already there", {4, 0, 0}, {}, 4, 4, {}},
    {"pending with progress", {2, 1, 300}, {{2, 2, 200}, {4, 0, 0}}, 4, 4, {300, 200}},
    {"stop by wait hints", {3, 5, 50}, {{3, 6, 50}, {3, 7, 50}, {1, 0, 0}}, 1, 1, {50, 50, 50}},
    {"hangs: check point stays", {3, 4, 100}, {{3, 4, 100}, {1, 0, 0}}, 1, 3, {100}},
    {"check point falls back", {2, 3, 10}, {{2, 1, 10}, {4, 0, 0}}, 4, 2, {10}},
    {"ignores the request", {4, 0, 0}, {{4, 0, 0}, {1, 0, 0}}, 1, 4, {0}},
    {"query fails", {2, 1, 20}, {}, 4, 2, {20}},
};

TEST(WaitForServiceStateTest, WaitsWhileTheServiceMakesProgress) {
  for (const WaitCase& c : kWaitCases) {
    SCOPED_TRACE(c.name);
    size_t next = 0;
    std::vector<uint32_t> sleeps;
    const StatusQuery query = [&](TServiceStatus& status) {
      // A failed query leaves status untouched, so the caller keeps the last known state.
      if (next == c.later.size()) return false;
      status = c.later[next++];
      return true;
    };
    TServiceStatus status = c.first;
    WaitForServiceState(status, c.target, query, [&](uint32_t ms) { sleeps.push_back(ms); });
    EXPECT_EQ(status.CurrentState, c.final_state);
    EXPECT_EQ(sleeps, c.sleeps);
  }
}

}  // namespace
}  // namespace update_installer
