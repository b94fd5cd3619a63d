// The pool of small blocks: distinct, writable blocks of every size, reuse of freed ones by
// size class, and large sizes passed through.

#include "objectlist/core/small_block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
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

// The blocks of a run from its head through the links; empty when the last link is not null
// within Limit blocks.
std::vector<void*> chain(void* Head, size_t Limit) {
  std::vector<void*> blocks;
  for (void* block = Head; block != nullptr; block = *static_cast<void**>(block)) {
    if (blocks.size() == Limit) return {};
    blocks.push_back(block);
  }
  return blocks;
}

// A run takes every freed block of its class as they lie, or new ones when none is free, and
// goes back whole, its tail known or not, in front of or behind blocks freed meanwhile: the
// next blocks of the class are exactly those.
TEST(SmallBlockPool, RunsTakeTheFreedBlocksOrNewOnesAndGoBackWhole) {
  const struct {
    size_t freed;        // blocks of the class freed before the run is taken
    size_t count;        // new blocks asked for
    size_t expected;     // blocks in the run
    bool tail_given;     // the tail is handed back known
    size_t freed_after;  // blocks of the class freed between taking and giving back
  } cases[] = {{0, 5, 5, true, 0}, {0, 1, 1, false, 0}, {3, 5, 3, false, 0},
               {2, 1, 2, true, 1}, {0, 4, 4, false, 1}, {1, 4, 1, false, 2}};
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.freed) + "/" + std::to_string(c.count) + "/" +
                             std::to_string(c.freed_after);
    SmallBlockPool pool;
    std::vector<void*> mine;
    for (size_t i = 0; i < 5; ++i) mine.push_back(pool.allocate(48));
    void* other_class = pool.allocate(20);
    pool.free(other_class, 20);
    for (size_t i = 0; i < c.freed; ++i) pool.free(mine[i], 33);
    BlockRun run = pool.take_run(40, c.count);
    const std::vector<void*> blocks = chain(run.head, c.expected);
    ASSERT_EQ(blocks.size(), c.expected) << what;
    EXPECT_EQ(run.count, c.expected) << what;
    if (run.tail != nullptr) {
      EXPECT_EQ(run.tail, blocks.back()) << what;
    }
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), c.expected) << what;
    for (size_t i = 0; i < c.freed; ++i)
      EXPECT_EQ(std::count(blocks.begin(), blocks.end(), mine[i]), 1) << what;
    // Written behind the link, which the pool still needs.
    for (void* block : blocks) std::memset(static_cast<char*>(block) + sizeof(void*), 0x5A, 32);
    std::set<void*> expected(blocks.begin(), blocks.end());
    for (size_t i = c.freed; i < c.freed + c.freed_after; ++i) {
      pool.free(mine[i], 40);
      expected.insert(mine[i]);
    }
    run.tail = c.tail_given ? blocks.back() : nullptr;
    pool.give_run(run, 40);
    std::set<void*> next;
    for (size_t i = 0; i < expected.size(); ++i) next.insert(pool.allocate(40));
    EXPECT_EQ(next, expected) << what;
    EXPECT_EQ(pool.allocate(20), other_class) << what;
    for (void* block : next) pool.free(block, 40);
    for (size_t i = c.freed + c.freed_after; i < mine.size(); ++i) pool.free(mine[i], 48);
    pool.free(other_class, 20);
  }
}

// Blocks taken and given inside batches, nested or not, and across their ends, are distinct,
// keep what was written into them and all go back.
TEST(SmallBlockPool, BlocksInBatchesRoundTrip) {
  struct Held {
    void* block;
    size_t size;
    unsigned char fill;
  };
  std::vector<Held> held;
  {
    const ListBlockBatch outer;
    for (size_t i = 0; i < 300; ++i) {
      const Held h{nullptr, 8 + (i * 37) % 250, static_cast<unsigned char>(i)};
      held.push_back(h);
      held.back().block = AllocateListBlock(h.size);
      std::memset(held.back().block, h.fill, h.size);
      if (i % 3 == 0) {
        const ListBlockBatch inner;
        FreeListBlock(held.front().block, held.front().size);
        held.erase(held.begin());
      }
    }
  }
  std::set<void*> distinct;
  for (const Held& h : held) {
    distinct.insert(h.block);
    const auto* bytes = static_cast<const unsigned char*>(h.block);
    EXPECT_EQ(std::count(bytes, bytes + h.size, h.fill), static_cast<std::ptrdiff_t>(h.size));
  }
  EXPECT_EQ(distinct.size(), held.size());
  {
    const ListBlockBatch freeing;
    for (size_t i = 0; i < held.size(); i += 2) FreeListBlock(held[i].block, held[i].size);
  }
  for (size_t i = 1; i < held.size(); i += 2) FreeListBlock(held[i].block, held[i].size);
}

// The program's list blocks, pooled or passed through beyond the largest pool size: each is a
// block of its own that keeps what was written into it while the others are written, and goes
// back with the size it was taken with.
TEST(SmallBlockPool, TheListBlocksRoundTrip) {
  std::vector<void*> blocks;
  const auto fill_of = [](size_t Index) { return static_cast<unsigned char>(0x11 + Index % 200); };
  for (size_t size = 1; size <= 600; size += 7) {
    void* block = AllocateListBlock(size);
    ASSERT_NE(block, nullptr) << size;
    std::memset(block, fill_of(blocks.size()), size);
    blocks.push_back(block);
  }
  EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
  size_t size = 1;
  for (size_t i = 0; i < blocks.size(); ++i, size += 7) {
    const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
    EXPECT_EQ(std::count(bytes, bytes + size, fill_of(i)), static_cast<std::ptrdiff_t>(size))
        << "block of " << size << " bytes";
  }
  size = 1;
  for (void* block : blocks) {
    FreeListBlock(block, size);
    size += 7;
  }
}

}  // namespace
}  // namespace objectlist
