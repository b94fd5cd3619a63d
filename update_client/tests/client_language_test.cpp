#include "update_client/client_language.h"

#include <gtest/gtest.h>

#include <set>

namespace update_client {
namespace {

TEST(ClientLanguageTest, FallsBackFromProgramToSetupToEnglishToFirstAvailable) {
  const struct {
    int32_t program;
    int32_t setup;
    std::set<int32_t> available;
    int32_t first_available;
    int32_t chosen;
  } cases[] = {
      {2, 5, {2, 3, 5}, 2, 2}, {4, 5, {2, 3, 5}, 2, 5}, {0, -1, {2, 3}, 2, 3},
      {6, 6, {2, 5}, 2, 2},    {6, 6, {}, -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseClientLanguage(
                  c.program, c.setup, [&](int32_t id) { return c.available.count(id) > 0; },
                  c.first_available),
              c.chosen);
  }
}

}  // namespace
}  // namespace update_client
