#pragma once
// Small blocks for the objects a list holds by the hundred thousand (its property objects):
// taken from per-size free lists carved out of large chunks, so that loading a list and freeing
// the previous one never walk the general allocator's bins block by block. Chunks are kept for
// the next load, never returned.

#include <cstddef>
#include <vector>

namespace objectlist {

// Blocks of one size class chained through their first word from head; tail is the last one
// (whose link is null), or null when not known.
struct BlockRun {
  void* head = nullptr;
  void* tail = nullptr;
  size_t count = 0;
};

class SmallBlockPool {
 public:
  // Blocks up to this size come from the pool; larger ones from the general allocator.
  static constexpr size_t kLargestBlock = 256;
  static constexpr size_t kGranule = 16;
  static constexpr size_t kClassCount = kLargestBlock / kGranule;
  // The size class of a pool block of Size bytes (1 to kLargestBlock).
  static size_t class_of(size_t Size) { return (Size - 1) / kGranule; }

  SmallBlockPool() = default;
  // Frees the chunks: every block must have been given back before.
  ~SmallBlockPool();
  SmallBlockPool(const SmallBlockPool&) = delete;
  SmallBlockPool& operator=(const SmallBlockPool&) = delete;

  // std::bad_alloc when no memory is left.
  void* allocate(size_t Size);
  // Size is the size it was allocated with.
  void free(void* Block, size_t Size) noexcept;
  // Every freed block of Size's class (Size 1 to kLargestBlock) as they lie, or up to Count new
  // ones when none is free (at least one; as many as the newest chunk holds); std::bad_alloc
  // when no memory is left, with nothing taken.
  BlockRun take_run(size_t Size, size_t Count);
  // Gives back a run of blocks of Size's class; a tail not known is found by walking the run.
  void give_run(const BlockRun& Run, size_t Size) noexcept;
  size_t chunk_count() const { return chunks_.size(); }
  // Forgets the chunks without freeing them, for blocks still in use when the pool ends.
  void release_chunks_unfreed() { chunks_.clear(); }

 private:
  static constexpr size_t kChunkSize = 64 * 1024;
  // Makes the newest chunk's rest start on a cache line for Rounded blocks of whole lines, and
  // holds at least one block of Rounded bytes (a new chunk when it does not); answers how many
  // of Count such blocks it holds.
  size_t make_carve_room(size_t Rounded, size_t Count);
  struct FreeBlock {
    FreeBlock* next;
  };

  FreeBlock* free_[kClassCount] = {};
  size_t free_count_[kClassCount] = {};
  std::vector<char*> chunks_;
  char* carve_ = nullptr;  // the unused rest of the newest chunk
  size_t carve_left_ = 0;
};

// The blocks of this program's or run-time library's pool (any thread). Under AddressSanitizer
// they come from the general allocator, so that its checks see every block.
void* AllocateListBlock(size_t Size);
void FreeListBlock(void* Block, size_t Size) noexcept;

// While one lives on a thread, that thread's pool blocks come from runs it holds, taken from
// the pool and given back a run at a time under one lock, instead of one lock per block: for
// loading or freeing a whole list. What it holds goes back when it ends. One inside another
// on the same thread leaves the work to the outer one.
class ListBlockBatch {
 public:
  ListBlockBatch() noexcept;
  ~ListBlockBatch();
  ListBlockBatch(const ListBlockBatch&) = delete;
  ListBlockBatch& operator=(const ListBlockBatch&) = delete;

 private:
  friend void* AllocateListBlock(size_t Size);
  friend void FreeListBlock(void* Block, size_t Size) noexcept;
  struct Runs;
  void* take(size_t Size);
  void give(void* Block, size_t Size) noexcept;

  // Only the outer batch of a thread holds runs.
  Runs* runs_ = nullptr;
};

}  // namespace objectlist
