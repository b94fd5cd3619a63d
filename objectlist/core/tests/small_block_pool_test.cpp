// The pool of small blocks: distinct, writable blocks of every size, reuse of freed ones by
// size class, and large sizes passed through.

#include "objectlist/core/small_block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Runs take the freed blocks of their class first, as they lie, then new ones, and go back
// whole: the next blocks of the class are the run's own again.
TEST(SmallBlockPool, RunsTakeFreedBlocksFirstAndGoBackWhole) {
  SmallBlockPool pool;
  std::vector<void*> freed;
  for (int i = 0; i < 3; ++i) freed.push_back(pool.allocate(40));
  void* other_class = pool.allocate(20);
  for (void* block : freed) pool.free(block, 40);
  pool.free(other_class, 20);

  const struct {
    size_t count;
    size_t freed_in_run;
  } cases[] = {{2, 2}, {5, 3}, {1, 0}};
  for (const auto& c : cases) {
    SmallBlockPool fresh;
    std::vector<void*> mine;
    for (int i = 0; i < 3; ++i) mine.push_back(fresh.allocate(48));
    for (size_t i = 0; i < c.freed_in_run; ++i) fresh.free(mine[i], 33);
    void* tail = nullptr;
    void* head = fresh.take_run(40, c.count, tail);
    const std::vector<void*> run = chain(head, c.count);
    ASSERT_EQ(run.size(), c.count) << c.count;
    EXPECT_EQ(run.back(), tail) << c.count;
    EXPECT_EQ(std::set<void*>(run.begin(), run.end()).size(), c.count) << c.count;
    for (size_t i = 0; i < c.freed_in_run; ++i)
      EXPECT_EQ(std::count(run.begin(), run.end(), mine[i]), 1) << c.count;
    // Written behind the link, which the pool still needs.
    for (void* block : run) std::memset(static_cast<char*>(block) + sizeof(void*), 0x5A, 32);
    fresh.give_run(head, tail, 40);
    for (void* block : run) EXPECT_EQ(fresh.allocate(40), block) << c.count;
    for (void* block : run) fresh.free(block, 40);
    for (size_t i = c.freed_in_run; i < mine.size(); ++i) fresh.free(mine[i], 48);
  }

  // The freed blocks of another class stay where they are.
  void* tail = nullptr;
  void* head = pool.take_run(40, 3, tail);
  EXPECT_EQ(chain(head, 3).size(), 3u);
  EXPECT_EQ(pool.allocate(20), other_class);
  pool.give_run(head, tail, 40);
  pool.free(other_class, 20);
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
