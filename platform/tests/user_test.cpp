#include "platform/user.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "platform/version.h"

namespace platform {
namespace {

TEST(UserTest, NameAndHomeComeFromTheUserDatabase) {
  const passwd* entry = getpwuid(geteuid());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(CurrentUserName(), entry->pw_name);
  EXPECT_EQ(CurrentUserHomeDir(), entry->pw_dir);
  EXPECT_FALSE(CurrentUserName().empty());
}

TEST(VersionTest, TextJoinsTheFourNumbers) {
  const std::string expected =
      std::to_string(kVersion.major) + "." + std::to_string(kVersion.minor) + "." +
      std::to_string(kVersion.release) + "." + std::to_string(kVersion.build);
  EXPECT_EQ(kVersionText, expected);
}

}  // namespace
}  // namespace platform
