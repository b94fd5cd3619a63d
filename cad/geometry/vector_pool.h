#pragma once
// A pool of fixed-size entries handed out from pages of APageSize entries each. Entries are
// never given back one by one; the pool frees all its pages when it goes.

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

class TVectorPool {
 public:
  // EInvalidArgument unless both sizes are positive. Allocates the first page.
  TVectorPool(int32_t APageSize, int32_t AEntrySize);

  // The next free entry, zero-filled; starts a new page when the current one is full. The
  // entry stays valid as long as the pool.
  void* GetNewVector();

  int32_t PageCount() const { return static_cast<int32_t>(FPages.size()); }

 private:
  void AddPage();

  int32_t FPageSize;
  int32_t FEntrySize;
  int32_t FUsedInPage = 0;
  std::vector<std::unique_ptr<uint8_t[]>> FPages;
};

}  // namespace cad
