#include "platform/start_heap.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

bool PrepareStartHeap(std::size_t Bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  constexpr int kHeapBlocksBelow = 32 << 20;
  constexpr int kKeepFreedTopUpTo = 64 << 20;
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  // A sanitizer's allocator answers 0 here: the advice below would not reach its blocks.
  if (mallopt(M_MMAP_THRESHOLD, kHeapBlocksBelow) != 1 ||
      mallopt(M_TRIM_THRESHOLD, kKeepFreedTopUpTo) != 1) {
    return false;
  }
  // Grows the heap by Bytes in one go (below the threshold, so not a mapping of its own); once
  // freed, it is the heap's free top, where the next allocations are carved from.
  void* block = std::malloc(Bytes);
  if (block == nullptr) return false;
  const auto begin = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t from = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t to = (begin + Bytes) & ~(kHugePage - 1);
  const bool advised =
      to > from && madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
  std::free(block);
  return advised;
#else
  (void)Bytes;
  return false;
#endif
}

}  // namespace platform
