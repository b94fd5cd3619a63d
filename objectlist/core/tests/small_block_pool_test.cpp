// The pool of small blocks: distinct, writable blocks of every size, reuse of freed ones by
// size class, and large sizes passed through.

#include "objectlist/core/small_block_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace objectlist {
namespace {

TEST(SmallBlockPool, BlocksAreDistinctWritableAndReusedBySizeClass) {
  SmallBlockPool pool;
  struct Held {
    void* block;
    size_t size;
  };
  std::vector<Held> held;
  // Enough blocks of every size for several chunks; each is filled with its own byte.
  for (int round = 0; round < 200; ++round) {
    for (size_t size : {1u, 8u, 16u, 17u, 40u, 100u, 255u, 256u, 257u, 4000u}) {
      void* block = pool.allocate(size);
      std::memset(block, static_cast<int>(held.size() & 0xFF), size);
      held.push_back({block, size});
    }
  }
  EXPECT_GT(pool.chunk_count(), 1u);
  std::set<void*> distinct;
  for (size_t i = 0; i < held.size(); ++i) {
    distinct.insert(held[i].block);
    const auto* bytes = static_cast<const unsigned char*>(held[i].block);
    for (size_t k = 0; k < held[i].size; ++k) ASSERT_EQ(bytes[k], i & 0xFF) << i;
  }
  EXPECT_EQ(distinct.size(), held.size());

  // A freed block comes back for any size of its class (sizes 33 to 48 share one), not for
  // another class.
  void* freed = held[4].block;  // 40 bytes
  pool.free(freed, 40);
  EXPECT_NE(pool.allocate(20), freed);
  EXPECT_EQ(pool.allocate(48), freed);
  for (const Held& h : held) {
    if (h.block != freed) pool.free(h.block, h.size);
  }
}

TEST(SmallBlockPool, TheListBlocksRoundTrip) {
  std::vector<void*> blocks;
  for (size_t size = 1; size <= 600; size += 7) {
    void* block = AllocateListBlock(size);
    std::memset(block, 0xAB, size);
    blocks.push_back(block);
  }
  size_t size = 1;
  for (void* block : blocks) {
    FreeListBlock(block, size);
    size += 7;
  }
}

}  // namespace
}  // namespace objectlist
