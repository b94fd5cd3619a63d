#include "platform/start_heap.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
namespace {

// The heap's free top now starts at Begin, up to 2 MB below the first huge page at From: the
// next allocations would take that stretch first, in 4 KB pages, one trap each. A block that
// spans it, never written and never freed, costs address space only, and they start at From.
// The C library's block header takes 8 bytes of a 16-byte granule in front of each block.
void keep_below_huge_pages(std::uintptr_t Begin, std::uintptr_t From) {
  constexpr std::uintptr_t kHeader = 8;
  if (From - Begin <= 4 * kHeader) return;
  static void* below = nullptr;
  below = std::malloc(From - Begin - kHeader);
  // Carved elsewhere (the stretch was taken meanwhile): no use, and given back.
  if (reinterpret_cast<std::uintptr_t>(below) != Begin) {
    std::free(below);
    below = nullptr;
  }
}

}  // namespace
#endif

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
  if (advised) keep_below_huge_pages(begin, from);
  return advised;
#else
  (void)Bytes;
  return false;
#endif
}

}  // namespace platform
