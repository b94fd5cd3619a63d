// Number-list blocks: the first byte picks the reading class, the rest is the block body.
// A read either succeeds, and then writes back a block of the size it announces, or raises
// the layer's read error; nothing else may escape.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/numbers/number_lists.h"

namespace {

std::unique_ptr<objectlist::TCustomNumberList> make_list(uint8_t pick) {
  switch (pick % 5) {
    case 0:
      return std::make_unique<objectlist::TIntegerList>();
    case 1:
      return std::make_unique<objectlist::TDoubleList>();
    case 2:
      return std::make_unique<objectlist::TIntegerDoubleList>();
    case 3:
      return std::make_unique<objectlist::TIntegerList2D>();
    default:
      return std::make_unique<objectlist::TDoubleList2D>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  objectlist::UniList_ShowLoadSaveErrors = false;
  auto list = make_list(data[0]);
  if (data[0] & 0x80) list->SetDuplicates(false);
  platform::TMemoryStream stream(std::vector<uint8_t>(data + 1, data + size));
  try {
    if (!list->LoadFrom_MemoryStream(stream)) std::abort();
  } catch (const objectlist::EUniListReadError&) {
    return 0;
  }
  platform::TMemoryStream out;
  list->SaveTo_MemoryStream(out, false);
  if (out.GetSize() != list->GetSaveSize()) std::abort();
  return 0;
}
