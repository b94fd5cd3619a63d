#pragma once
// Small blocks for the objects a list holds by the hundred thousand (its property objects):
// taken from per-size free lists carved out of large chunks, so that loading a list and freeing
// the previous one never walk the general allocator's bins block by block. Chunks are kept for
// the next load, never returned.

#include <cstddef>
#include <vector>

namespace objectlist {

class SmallBlockPool {
 public:
  // Blocks up to this size come from the pool; larger ones from the general allocator.
  static constexpr size_t kLargestBlock = 256;

  SmallBlockPool() = default;
  // Frees the chunks: every block must have been given back before.
  ~SmallBlockPool();
  SmallBlockPool(const SmallBlockPool&) = delete;
  SmallBlockPool& operator=(const SmallBlockPool&) = delete;

  // std::bad_alloc when no memory is left.
  void* allocate(size_t Size);
  // Size is the size it was allocated with.
  void free(void* Block, size_t Size) noexcept;
  size_t chunk_count() const { return chunks_.size(); }
  // Forgets the chunks without freeing them, for blocks still in use when the pool ends.
  void release_chunks_unfreed() { chunks_.clear(); }

 private:
  static constexpr size_t kGranule = 16;
  static constexpr size_t kChunkSize = 64 * 1024;
  struct FreeBlock {
    FreeBlock* next;
  };

  FreeBlock* free_[kLargestBlock / kGranule] = {};
  std::vector<char*> chunks_;
  char* carve_ = nullptr;  // the unused rest of the newest chunk
  size_t carve_left_ = 0;
};

// The blocks of this program's or run-time library's pool (any thread). Under AddressSanitizer
// they come from the general allocator, so that its checks see every block.
void* AllocateListBlock(size_t Size);
void FreeListBlock(void* Block, size_t Size) noexcept;

}  // namespace objectlist
