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
  const size_t cls = class_of(Size);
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

void* SmallBlockPool::take_run(size_t Size, size_t Count, void*& Tail) {
  // Freed blocks first, cut from the front of their list as they lie, then new ones.
  const size_t cls = class_of(Size);
  FreeBlock* head = free_[cls];
  FreeBlock* last = nullptr;
  size_t taken = 0;
  for (FreeBlock* block = head; block != nullptr && taken < Count; block = block->next) {
    last = block;
    ++taken;
  }
  if (last != nullptr) {
    free_[cls] = last->next;
    last->next = nullptr;
  } else {
    head = nullptr;
  }
  try {
    for (; taken < Count; ++taken) {
      auto* block = static_cast<FreeBlock*>(allocate(Size));
      block->next = head;
      head = block;
      if (last == nullptr) last = block;
    }
  } catch (...) {
    while (head != nullptr) {
      FreeBlock* next = head->next;
      free(head, Size);
      head = next;
    }
    throw;
  }
  Tail = last;
  return head;
}

void SmallBlockPool::give_run(void* Head, void* Tail, size_t Size) noexcept {
  if (Head == nullptr) return;
  const size_t cls = class_of(Size);
  static_cast<FreeBlock*>(Tail)->next = free_[cls];
  free_[cls] = static_cast<FreeBlock*>(Head);
}

void SmallBlockPool::free(void* Block, size_t Size) noexcept {
  if (Block == nullptr) return;
  if (Size == 0 || Size > kLargestBlock) {
    ::operator delete(Block);
    return;
  }
  const size_t cls = class_of(Size);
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

ListBlockBatch::ListBlockBatch() noexcept = default;
ListBlockBatch::~ListBlockBatch() = default;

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
  void* take_run(size_t Size, size_t Count, void*& Tail) {
    const std::lock_guard<SpinLock> hold(lock_);
    void* head = pool_.take_run(Size, Count, Tail);
    live_ += Count;
    return head;
  }
  void give_run(void* Head, void* Tail, size_t Size, size_t Count) noexcept {
    const std::lock_guard<SpinLock> hold(lock_);
    pool_.give_run(Head, Tail, Size);
    live_ -= Count;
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

// The batch of this thread, if any. Initial-exec, as the calculation libraries that carry this
// code are loaded and unloaded at run time (see BlockNestingGuard).
thread_local ListBlockBatch* active_batch __attribute__((tls_model("initial-exec"))) = nullptr;

// Blocks a batch takes from the pool at a time, and the most it keeps of one class.
constexpr size_t kRunLength = 32;
constexpr size_t kMostKept = 2 * kRunLength;

bool pooled(size_t Size) {
  return Size != 0 && Size <= SmallBlockPool::kLargestBlock;
}

// The pool's side of a batch's runs, out of the way of the batch's inline paths.
[[gnu::noinline]] void* take_run_for_batch(size_t Size, void*& Tail) {
  return ThePool().take_run(Size, kRunLength, Tail);
}

[[gnu::noinline]] void give_run_of_batch(void* Head, void* Tail, size_t Size,
                                         size_t Count) noexcept {
  ThePool().give_run(Head, Tail, Size, Count);
}

}  // namespace

// Inline: one call per property object.
inline void* ListBlockBatch::take(size_t Size) {
  Run& run = runs_[SmallBlockPool::class_of(Size)];
  if (run.count == 0) {
    run.head = take_run_for_batch(Size, run.tail);
    run.count = kRunLength;
  }
  void* block = run.head;
  run.head = *static_cast<void**>(block);
  --run.count;
  return block;
}

inline void ListBlockBatch::give(void* Block, size_t Size) noexcept {
  Run& run = runs_[SmallBlockPool::class_of(Size)];
  if (run.count == 0) run.tail = Block;
  *static_cast<void**>(Block) = run.head;
  run.head = Block;
  if (++run.count < kMostKept) return;
  give_run_of_batch(run.head, run.tail, Size, run.count);
  run = Run{};
}

void* AllocateListBlock(size_t Size) {
  // After the pool's end a block comes from the general allocator and is never freed.
  if (pool_gone) return ::operator new(Size);
  if (active_batch != nullptr && pooled(Size)) return active_batch->take(Size);
  return ThePool().allocate(Size);
}

void FreeListBlock(void* Block, size_t Size) noexcept {
  if (Block == nullptr || pool_gone) return;
  if (active_batch != nullptr && pooled(Size)) return active_batch->give(Block, Size);
  ThePool().free(Block, Size);
}

ListBlockBatch::ListBlockBatch() noexcept {
  if (active_batch != nullptr) return;
  active_batch = this;
  outer_ = true;
}

ListBlockBatch::~ListBlockBatch() {
  if (!outer_) return;
  active_batch = nullptr;
  if (pool_gone) return;
  for (size_t cls = 0; cls < SmallBlockPool::kClassCount; ++cls) {
    Run& run = runs_[cls];
    if (run.count != 0)
      ThePool().give_run(run.head, run.tail, (cls + 1) * SmallBlockPool::kGranule, run.count);
  }
}

#endif

}  // namespace objectlist
