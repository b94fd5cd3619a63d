// Stored object lists as they lie in files: possibly packed, possibly enciphered. The first byte
// picks the switch position and whether a password is given; the rest is the stored bytes. A
// load either succeeds or fails cleanly (an empty list, only the layer's or the stream's
// exceptions); the list is ready afterwards either way.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "platform/exception.h"

namespace {

int32_t silent(const std::string&, objectlist::TMsgDlgType, objectlist::TMsgDlgButtons, int32_t) {
  return objectlist::mrOk;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  objectlist::UniList_MessageProc = &silent;
  objectlist::UniList_ShowLoadSaveErrors = (data[0] & 1) != 0;
  objectlist::UniList_ShowValueMessages = false;
  const std::string password = (data[0] & 2) != 0 ? "Geheim" : "";

  objectlist::TUniversalList list;
  std::vector<uint8_t> stored(data + 1, data + size);
  int32_t code = 0;
  try {
    code = list.LoadFrom_OleVariant(stored, password);
  } catch (const platform::Exception&) {
    code = -1;
  }
  if (list.GetListStatus() != objectlist::lsReady) std::abort();
  if (code != 0 && list.GetCount() != 0) std::abort();
  if (code == 0) {
    // What loaded stores and loads again.
    std::vector<uint8_t> again = list.SaveTo_OleVariant(true, password, 17);
    objectlist::TUniversalList back;
    if (back.LoadFrom_OleVariant(again, password) != 0) std::abort();
  }
  return 0;
}
