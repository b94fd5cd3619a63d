#pragma once
// The memory a program's start touches for the first time: the window's pixels, its fonts and
// the product database, some megabytes of new heap. Each first touch of a 4 KB page costs a
// trap into the system, which in a virtual machine can cost ten microseconds; a start that
// touches a thousand new pages spends about as long on that as on building its window.

#include <cstddef>

namespace platform {

// Prepares the heap so that the first Bytes the program allocates after this call (large
// blocks such as a window's pixels included) lie in memory backed by huge pages where the
// system offers them, touched with one trap per 2 MB instead of one per 4 KB. Call it first
// thing on the main thread, before the allocations it is meant for. It leaves the C library's
// thresholds where its own adaptive ones end up after the first large block is freed: blocks
// below 32 MB come from the heap, and up to 64 MB freed at the heap's top stay for the next
// allocation. Answers whether the huge-page advice was taken; without it (another C library, a
// system without huge pages, a sanitizer's allocator) the program runs as before.
bool PrepareStartHeap(std::size_t Bytes);

}  // namespace platform
