#include "objectlist/properties/id_position_index.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace objectlist {
namespace {

IdPositionIndex::Table layout(int32_t First, int32_t Count) {
  IdPositionIndex::Table table;
  for (int32_t i = 0; i < Count; ++i) table.push_back({First + i, i});
  return table;
}

TEST(IdPositionIndexShare, OneTableForEqualEntriesWhileHeldAndAFreshOneAfter) {
  std::shared_ptr<const IdPositionIndex::Table> first = IdPositionIndex::share(layout(7, 40));
  std::shared_ptr<const IdPositionIndex::Table> second = IdPositionIndex::share(layout(7, 40));
  EXPECT_EQ(first, second);
  EXPECT_NE(first, IdPositionIndex::share(layout(8, 40)));
  first.reset();
  second.reset();
  // The gone table took its entry along: the next share makes a whole new one.
  std::shared_ptr<const IdPositionIndex::Table> again = IdPositionIndex::share(layout(7, 40));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(*again, layout(7, 40));
  EXPECT_EQ(again, IdPositionIndex::share(layout(7, 40)));
}

// Threads sharing and letting go of a few layouts at once: the last holder of a table takes its
// entry away under the registry's lock while others look tables up, and every answer holds
// exactly the entries asked for.
TEST(IdPositionIndexShare, ThreadsShareAndLetGoAtOnce) {
  std::atomic<int32_t> wrong{0};
  std::vector<std::thread> threads;
  for (int32_t t = 0; t < 4; ++t) {
    threads.emplace_back([t, &wrong] {
      for (int32_t round = 0; round < 2000; ++round) {
        const int32_t first = (round + t) % 5;
        std::shared_ptr<const IdPositionIndex::Table> held =
            IdPositionIndex::share(layout(first, 20));
        if (*held != layout(first, 20)) ++wrong;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace objectlist
