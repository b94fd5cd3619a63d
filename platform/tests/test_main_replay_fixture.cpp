// A program of the shared test main (cmake/test_main.cpp) for the test of its replay line
// (test_main_replay_test.cpp), not a test of its own: the third case to run fails, as a case
// fails that leans on what the cases before it left behind.

#include <gtest/gtest.h>

namespace {

int g_cases_run = 0;

class ReplayFixture : public testing::TestWithParam<int> {};

TEST_P(ReplayFixture, FailsWhenThird) {
  EXPECT_NE(++g_cases_run, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayFixture, testing::Range(0, 12));

}  // namespace
