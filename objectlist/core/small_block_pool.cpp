#include "objectlist/core/small_block_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>

// Under AddressSanitizer the pool is bypassed so that its checks see every block, unless
// OBJECTLIST_POOL_ALWAYS asks for the pool (the test of the pool's own wiring).
#if defined(OBJECTLIST_POOL_ALWAYS)
#elif defined(__SANITIZE_ADDRESS__)
#define OBJECTLIST_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OBJECTLIST_POOL_BYPASSED 1
#endif
#endif

namespace objectlist {

namespace {

constexpr size_t kCacheLine = 64;
constexpr std::align_val_t kChunkAlignment{kCacheLine};

}  // namespace

SmallBlockPool::~SmallBlockPool() {
  for (char* chunk : chunks_) ::operator delete(chunk, kChunkAlignment);
}

void* SmallBlockPool::allocate(size_t Size) {
  if (Size == 0 || Size > kLargestBlock) return ::operator new(Size);
  const size_t cls = class_of(Size);
  if (FreeBlock* block = free_[cls]) {
    free_[cls] = block->next;
    --free_count_[cls];
    return block;
  }
  const size_t rounded = (cls + 1) * kGranule;
  make_carve_room(rounded, 1);
  void* block = carve_;
  carve_ += rounded;
  carve_left_ -= rounded;
  return block;
}

size_t SmallBlockPool::make_carve_room(size_t Rounded, size_t Count) {
  if (Rounded % kCacheLine == 0) {
    // Blocks of whole cache lines start on one (a property value is 64 bytes): a value read
    // then touches one line instead of two. Runs of one class are carved together, so the
    // gap is rare.
    const size_t gap = (kCacheLine - reinterpret_cast<uintptr_t>(carve_) % kCacheLine) % kCacheLine;
    if (gap > carve_left_) {
      carve_left_ = 0;
    } else {
      carve_ += gap;
      carve_left_ -= gap;
    }
  }
  if (carve_left_ < Rounded) {
    // The rest of the old chunk is too small for this class; smaller classes may still use it
    // later, but simplicity wins: it is left.
    chunks_.reserve(chunks_.size() + 1);
    carve_ = static_cast<char*>(::operator new(kChunkSize, kChunkAlignment));
    chunks_.push_back(carve_);
    carve_left_ = kChunkSize;
  }
  return std::min(Count, carve_left_ / Rounded);
}

BlockRun SmallBlockPool::take_run(size_t Size, size_t Count) {
  const size_t cls = class_of(Size);
  BlockRun run;
  if (free_[cls] != nullptr) {
    run.head = free_[cls];
    run.count = free_count_[cls];
    free_[cls] = nullptr;
    free_count_[cls] = 0;
    return run;
  }
  // New blocks side by side, carved at once and linked in address order, as many as the
  // chunk still holds (at least one).
  const size_t rounded = (cls + 1) * kGranule;
  const size_t count = make_carve_room(rounded, std::max<size_t>(Count, 1));
  char* const first = carve_;
  for (size_t i = 0; i + 1 < count; ++i) {
    reinterpret_cast<FreeBlock*>(first + i * rounded)->next =
        reinterpret_cast<FreeBlock*>(first + (i + 1) * rounded);
  }
  auto* const last = reinterpret_cast<FreeBlock*>(first + (count - 1) * rounded);
  last->next = nullptr;
  carve_ += count * rounded;
  carve_left_ -= count * rounded;
  run.head = first;
  run.tail = last;
  run.count = count;
  return run;
}

void SmallBlockPool::give_run(const BlockRun& Run, size_t Size) noexcept {
  if (Run.count == 0) return;
  const size_t cls = class_of(Size);
  auto* head = static_cast<FreeBlock*>(Run.head);
  auto* tail = static_cast<FreeBlock*>(Run.tail);
  if (tail == nullptr && free_[cls] != nullptr && free_count_[cls] < Run.count) {
    // The free list is the shorter walk: the run goes behind it.
    FreeBlock* last = free_[cls];
    while (last->next != nullptr) last = last->next;
    last->next = head;
  } else {
    if (tail == nullptr && free_[cls] != nullptr) {
      tail = head;
      while (tail->next != nullptr) tail = tail->next;
    }
    if (tail != nullptr) tail->next = free_[cls];
    free_[cls] = head;
  }
  free_count_[cls] += Run.count;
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
  ++free_count_[cls];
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
  BlockRun take_run(size_t Size, size_t Count) {
    const std::lock_guard<SpinLock> hold(lock_);
    const BlockRun run = pool_.take_run(Size, Count);
    live_ += run.count;
    return run;
  }
  void give_run(const BlockRun& Run, size_t Size) noexcept {
    const std::lock_guard<SpinLock> hold(lock_);
    give_run_held(Run, Size);
  }
  // Runs of every class, Runs[0] of the smallest, under one lock.
  void give_runs(const BlockRun (&Runs)[SmallBlockPool::kClassCount]) noexcept {
    const std::lock_guard<SpinLock> hold(lock_);
    for (size_t cls = 0; cls < SmallBlockPool::kClassCount; ++cls)
      give_run_held(Runs[cls], (cls + 1) * SmallBlockPool::kGranule);
  }

 private:
  void give_run_held(const BlockRun& Run, size_t Size) noexcept {
    pool_.give_run(Run, Size);
    live_ -= Run.count;
  }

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

// New blocks a batch carves at a time when none of the class is free, and the most freed
// blocks of one class it keeps.
constexpr size_t kRunLength = 32;
constexpr size_t kMostKept = 64;

bool pooled(size_t Size) {
  return Size != 0 && Size <= SmallBlockPool::kLargestBlock;
}

// The pool's side of a batch's runs, out of the way of the batch's inline paths.
[[gnu::noinline]] BlockRun take_run_for_batch(size_t Size) {
  return ThePool().take_run(Size, kRunLength);
}

[[gnu::noinline]] void give_run_of_batch(const BlockRun& Run, size_t Size) noexcept {
  ThePool().give_run(Run, Size);
}

void* pop(BlockRun& Run) {
  void* block = Run.head;
  Run.head = *static_cast<void**>(block);
  // The next pop reads the next block's link: asked for now, it arrives while this block is
  // made into a value. Blocks of a list freed long ago (a large database read again) are no
  // longer in the cache, and each pop would otherwise wait for memory.
  __builtin_prefetch(Run.head, 1);
  if (--Run.count == 0) Run = BlockRun{};
  return block;
}

}  // namespace

// Per size class: the blocks taken from the pool, and those freed during the batch, which are
// used first (they are the ones still in the cache) and whose tail is known, so that they go
// back without a walk.
struct ListBlockBatch::Runs {
  BlockRun taken[SmallBlockPool::kClassCount];
  BlockRun given[SmallBlockPool::kClassCount];
};

// Inline: one call per property object.
inline void* ListBlockBatch::take(size_t Size) {
  const size_t cls = SmallBlockPool::class_of(Size);
  if (runs_->given[cls].count != 0) return pop(runs_->given[cls]);
  BlockRun& taken = runs_->taken[cls];
  if (taken.count == 0) taken = take_run_for_batch(Size);
  return pop(taken);
}

inline void ListBlockBatch::give(void* Block, size_t Size) noexcept {
  BlockRun& given = runs_->given[SmallBlockPool::class_of(Size)];
  if (given.count == 0) given.tail = Block;
  *static_cast<void**>(Block) = given.head;
  given.head = Block;
  if (++given.count < kMostKept) return;
  give_run_of_batch(given, Size);
  given = BlockRun{};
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
  // Without room for the runs the blocks simply go one at a time.
  runs_ = new (std::nothrow) Runs;
  if (runs_ != nullptr) active_batch = this;
}

ListBlockBatch::~ListBlockBatch() {
  if (runs_ == nullptr) return;
  active_batch = nullptr;
  if (!pool_gone) {
    ThePool().give_runs(runs_->taken);
    ThePool().give_runs(runs_->given);
  }
  delete runs_;
}

#endif

}  // namespace objectlist
