#include "objectlist/core/small_block_pool.h"

#include <atomic>
#include <mutex>
#include <new>
#include <thread>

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

// Plain storage that outlives the pool object: set when the pool has ended.
bool pool_gone = false;

// A lock for the pool's few instructions: taking it uncontended is one atomic exchange, where
// a mutex costs two calls per block, and a list holds its property objects by the thousand. A
// waiting thread yields, as the holder is done within a few instructions or one chunk's
// allocation.
class SpinLock {
 public:
  void lock() noexcept {
    while (busy_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  void unlock() noexcept { busy_.clear(std::memory_order_release); }

 private:
  std::atomic_flag busy_;
};

// One pool per program or run-time library, shared by its threads. It lives as long as the
// module: a calculation library loaded and freed again and again takes its chunks with it,
// provided every block has come back by then; blocks freed after its end (at the program's
// exit) are left to the system.
class ModulePool {
 public:
  ~ModulePool() {
    pool_gone = true;
    if (live_ != 0) pool_.release_chunks_unfreed();
  }
  void* allocate(size_t Size) {
    const std::lock_guard<SpinLock> hold(lock_);
    void* block = pool_.allocate(Size);
    ++live_;
    return block;
  }
  void free(void* Block, size_t Size) noexcept {
    const std::lock_guard<SpinLock> hold(lock_);
    pool_.free(Block, Size);
    --live_;
  }

 private:
  SpinLock lock_;
  SmallBlockPool pool_;
  size_t live_ = 0;
};

ModulePool& ThePool() {
  static ModulePool pool;
  return pool;
}

}  // namespace

void* AllocateListBlock(size_t Size) {
  // After the pool's end a block comes from the general allocator and is never freed.
  if (pool_gone) return ::operator new(Size);
  return ThePool().allocate(Size);
}

void FreeListBlock(void* Block, size_t Size) noexcept {
  if (Block != nullptr && !pool_gone) ThePool().free(Block, Size);
}

#endif

}  // namespace objectlist
