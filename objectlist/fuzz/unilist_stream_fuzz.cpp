// Object-list streams (header and top list record, as they are before any wrapping). The first
// byte picks the switch position, the rest is the stream. A load either succeeds, and the list
// then writes a stream that loads back to the same bytes, or fails cleanly: with messages on
// the list is empty and exactly one error was shown, with them off only the layer's or the
// stream's exceptions escape.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace {

int g_errors = 0;

int32_t count_errors(const std::string&, objectlist::TMsgDlgType type, objectlist::TMsgDlgButtons,
                     int32_t) {
  if (type == objectlist::mtError) ++g_errors;
  return objectlist::mrOk;
}

// 0 or the failing check's code.
int32_t load(objectlist::TUniversalList& list, std::vector<uint8_t> bytes) {
  platform::TMemoryStream stream(std::move(bytes));
  int32_t code = objectlist::TUniversalList::ReadUniListHeader(stream, "");
  int32_t version = 0;
  if (code == 0) code = list.ReadUniListBody(stream, version);
  return code;
}

std::vector<uint8_t> save(objectlist::TUniversalList& list) {
  platform::TMemoryStream stream;
  objectlist::TUniversalList::WriteUniListHeader(stream, "", 17);
  list.SaveTo_MemoryStream(stream, 17);
  return stream.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  objectlist::UniList_MessageProc = &count_errors;
  objectlist::UniList_ShowLoadSaveErrors = (data[0] & 1) != 0;
  objectlist::UniList_ShowIndexErrors = true;
  objectlist::UniList_ShowValueMessages = false;
  g_errors = 0;

  objectlist::TUniversalList list;
  int32_t code = 0;
  try {
    code = load(list, std::vector<uint8_t>(data + 1, data + size));
  } catch (const platform::Exception&) {
    if (objectlist::UniList_ShowLoadSaveErrors || list.GetCount() != 0) std::abort();
    return 0;
  }
  if (code != 0) {
    if (list.GetCount() != 0 || g_errors != 1) std::abort();
    return 0;
  }
  if (g_errors != 0) std::abort();

  list.HasListServerInfo(0xFFFFFFFFu, true);
  const std::vector<uint8_t> first = save(list);
  objectlist::TUniversalList again;
  if (load(again, first) != 0 || save(again) != first) std::abort();
  return 0;
}
