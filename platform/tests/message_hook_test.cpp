#include "platform/message_hook.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

std::vector<std::string> recorded;
void Record(const std::string& text) {
  recorded.push_back(text);
}

TEST(MessageHookTest, HookReceivesMessagesAndUnsetWritesToStderr) {
  recorded.clear();
  MessageHook previous = SetMessageHook(Record);
  ReportMessage("Datei fehlt");
  EXPECT_EQ(recorded, std::vector<std::string>{"Datei fehlt"});
  EXPECT_EQ(SetMessageHook(nullptr), Record);

  testing::internal::CaptureStderr();
  ReportMessage("to stderr");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "to stderr\n");
  EXPECT_EQ(recorded.size(), 1u);
  SetMessageHook(previous);
}

}  // namespace
}  // namespace platform
