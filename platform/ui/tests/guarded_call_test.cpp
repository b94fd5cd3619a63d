// The guard around slots: whatever the work throws is reported, never passed on.

#include "platform/ui/guarded_call.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "platform/message_hook.h"

namespace platform::ui {
namespace {

std::vector<std::string> reported;
void Record(const std::string& text) {
  reported.push_back(text);
}

// Any exception of the reporter itself must stay inside the guard as well.
void ThrowingReporter(const std::string&) {
  throw std::runtime_error("no dialog");
}

class GuardedCallTest : public ::testing::Test {
 protected:
  GuardedCallTest() : previous_(SetMessageHook(Record)) { reported.clear(); }
  ~GuardedCallTest() override { SetMessageHook(previous_); }

 private:
  MessageHook previous_;
};

TEST_F(GuardedCallTest, WorkThatThrowsIsReportedAndAnswersFalse) {
  struct Case {
    const char* name;
    std::function<void()> work;
    const char* expected;
  };
  const Case cases[] = {
      {"own exception", [] { throw EReadError("Stream read error"); }, "Stream read error"},
      {"standard exception", [] { throw std::runtime_error("no zoom"); }, "no zoom"},
      {"anything else", [] { throw 42; }, "Unknown error"},
  };
  for (const Case& c : cases) {
    reported.clear();
    EXPECT_FALSE(RunGuarded(c.work)) << c.name;
    EXPECT_EQ(reported, std::vector<std::string>{c.expected}) << c.name;
  }
}

TEST_F(GuardedCallTest, WorkThatSucceedsRunsOnceAndReportsNothing) {
  int runs = 0;
  EXPECT_TRUE(RunGuarded([&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(reported.empty());
}

TEST_F(GuardedCallTest, AFailingReporterDoesNotEscapeTheGuard) {
  SetMessageHook(ThrowingReporter);
  EXPECT_FALSE(RunGuarded([] { throw std::runtime_error("no zoom"); }));
}

}  // namespace
}  // namespace platform::ui
