#include "platform/registered_message.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RegisteredMessage, SameNameSameIdOtherNameOtherId) {
  const uint32_t a = RegisterWindowMessage("BRIMLOW_TEST_MESSAGE_A");
  const uint32_t b = RegisterWindowMessage("BRIMLOW_TEST_MESSAGE_B");
  EXPECT_GE(a, 0xC000u);
  EXPECT_GE(b, 0xC000u);
  EXPECT_NE(a, b);
  EXPECT_EQ(RegisterWindowMessage("BRIMLOW_TEST_MESSAGE_A"), a);
}

}  // namespace
}  // namespace platform
