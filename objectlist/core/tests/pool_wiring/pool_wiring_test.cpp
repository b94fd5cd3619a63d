// The list pool's wiring (module pool, lock, per-thread batches) with the pool switched on even
// in the sanitised build, where the list code itself takes its blocks from the general
// allocator. Several threads take and free blocks, in and out of batches, and free each
// other's: a block handed out twice shows as a pattern overwritten; a wrong count of live
// blocks leaves the pool's chunks unfreed at exit, which the leak checker reports.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "objectlist/core/small_block_pool.h"

namespace objectlist {
namespace {

struct Held {
  unsigned char* block;
  size_t size;
  unsigned char mark;
};

Held Take(size_t Size, unsigned char Mark) {
  auto* block = static_cast<unsigned char*>(AllocateListBlock(Size));
  std::memset(block, Mark, Size);
  return {block, Size, Mark};
}

// Checks the block still holds its own pattern, then frees it.
bool CheckAndFree(const Held& H) {
  bool intact = true;
  for (size_t k = 0; k < H.size; ++k) intact = intact && H.block[k] == H.mark;
  FreeListBlock(H.block, H.size);
  return intact;
}

TEST(ListBlockPoolWiring, ThreadsWithAndWithoutBatchesNeverShareABlock) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 40;
  constexpr size_t kSizes[] = {8, 16, 24, 40, 64, 100, 256, 300};
  std::mutex exchange_lock;
  std::vector<Held> exchange;  // blocks one thread takes and another frees
  std::vector<int> damaged(kThreads, 0);

  auto work = [&](int Thread) {
    for (int round = 0; round < kRounds; ++round) {
      // Every other round inside a batch, every fourth one with a nested batch too.
      std::optional<ListBlockBatch> batch;
      std::optional<ListBlockBatch> nested;
      if (round % 2 == 0) batch.emplace();
      if (round % 4 == 0) nested.emplace();
      const auto mark = static_cast<unsigned char>(Thread * kRounds + round + 1);
      std::vector<Held> mine;
      for (int i = 0; i < 500; ++i) mine.push_back(Take(kSizes[i % std::size(kSizes)], mark));
      std::vector<Held> theirs;
      {
        const std::lock_guard<std::mutex> hold(exchange_lock);
        theirs.swap(exchange);
        exchange.assign(mine.begin(), mine.begin() + 100);
      }
      for (const Held& h : theirs) damaged[Thread] += CheckAndFree(h) ? 0 : 1;
      for (size_t i = 100; i < mine.size(); ++i) damaged[Thread] += CheckAndFree(mine[i]) ? 0 : 1;
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(work, t);
  for (std::thread& t : threads) t.join();
  for (const Held& h : exchange) EXPECT_TRUE(CheckAndFree(h));
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(damaged[t], 0) << "thread " << t;
}

TEST(ListBlockPoolWiring, BlocksOfABatchOutliveItAndFreedOnesComeBackFirst) {
  std::vector<Held> kept;
  {
    const ListBlockBatch batch;
    for (int i = 0; i < 100; ++i) kept.push_back(Take(48, 0x5A));
    // Freed during the batch and taken again at once: the same block.
    Held again = Take(48, 0x11);
    unsigned char* first = again.block;
    EXPECT_TRUE(CheckAndFree(again));
    again = Take(48, 0x22);
    EXPECT_EQ(again.block, first);
    kept.push_back(again);
  }
  // The batch has ended; its blocks stay valid and go back one at a time.
  for (const Held& h : kept) EXPECT_TRUE(CheckAndFree(h));
}

}  // namespace
}  // namespace objectlist
