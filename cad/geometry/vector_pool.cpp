#include "cad/geometry/vector_pool.h"

#include "platform/exception.h"

namespace cad {

TVectorPool::TVectorPool(int32_t APageSize, int32_t AEntrySize)
    : FPageSize(APageSize), FEntrySize(AEntrySize) {
  if (APageSize <= 0 || AEntrySize <= 0) {
    throw platform::EInvalidArgument("Vector pool needs a positive page and entry size");
  }
  AddPage();
}

void* TVectorPool::GetNewVector() {
  if (FUsedInPage == FPageSize) AddPage();
  uint8_t* entry = FPages.back().get() + static_cast<size_t>(FUsedInPage) * FEntrySize;
  ++FUsedInPage;
  return entry;
}

void TVectorPool::AddPage() {
  FPages.push_back(std::make_unique<uint8_t[]>(static_cast<size_t>(FPageSize) * FEntrySize));
  FUsedInPage = 0;
}

}  // namespace cad
