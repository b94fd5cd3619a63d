/*
 * Checks that MemoText turns a carriage return, alone or with its line feed, into one line feed
 * and leaves lone line feeds, UTF-8 text and empty text unchanged.
 */
#include "app/dialogs/condition_dialog_texts.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(MemoTextTest, WindowsLineBreaksBecomeOneNewLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\r\nb", "a\nb"},         {"a\r\n \r\nb", "a\n \nb"},
      {"a\rb", "a\nb"},           {"a\nb", "a\nb"},
      {"a\r\n", "a\n"},           {"\r", "\n"},
      {"ψre,N ≥ 1", "ψre,N ≥ 1"}, {"", ""},
  };
  for (const auto& [text, memo] : cases) EXPECT_EQ(MemoText(text), memo) << text;
}

}  // namespace
}  // namespace app
