#include "objectlist/core/small_block_pool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define OBJECTLIST_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OBJECTLIST_POOL_BYPASSED 1
#endif
#endif

namespace objectlist {

SmallBlockPool::~SmallBlockPool() {
  for (char* chunk : chunks_) ::operator delete(chunk);
}

void* SmallBlockPool::allocate(size_t Size) {
  if (Size == 0 || Size > kLargestBlock) return ::operator new(Size);
  const size_t cls = (Size - 1) / kGranule;
  if (FreeBlock* block = free_[cls]) {
    free_[cls] = block->next;
    return block;
  }
  const size_t rounded = (cls + 1) * kGranule;
  if (carve_left_ < rounded) {
    // The rest of the old chunk is too small for this class; smaller classes may still use it
    // later, but simplicity wins: it is left.
    chunks_.reserve(chunks_.size() + 1);
    carve_ = static_cast<char*>(::operator new(kChunkSize));
    chunks_.push_back(carve_);
    carve_left_ = kChunkSize;
  }
  void* block = carve_;
  carve_ += rounded;
  carve_left_ -= rounded;
  return block;
}

void SmallBlockPool::free(void* Block, size_t Size) noexcept {
  if (Block == nullptr) return;
  if (Size == 0 || Size > kLargestBlock) {
    ::operator delete(Block);
    return;
  }
  const size_t cls = (Size - 1) / kGranule;
  auto* block = static_cast<FreeBlock*>(Block);
  block->next = free_[cls];
  free_[cls] = block;
}

#ifdef OBJECTLIST_POOL_BYPASSED

void* AllocateListBlock(size_t Size) {
  return ::operator new(Size);
}

void FreeListBlock(void* Block, size_t) noexcept {
  ::operator delete(Block);
}

#else

namespace {

// Never destroyed: a block of this thread's pool may still be freed by another thread after
// this one has ended.
SmallBlockPool& ThreadPool() {
  thread_local SmallBlockPool* pool = new SmallBlockPool;
  return *pool;
}

}  // namespace

void* AllocateListBlock(size_t Size) {
  return ThreadPool().allocate(Size);
}

void FreeListBlock(void* Block, size_t Size) noexcept {
  ThreadPool().free(Block, Size);
}

#endif

}  // namespace objectlist
