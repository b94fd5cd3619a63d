// The readable JSON form of an object list, as unilist-tool builds a file from it. A form is
// either refused with the tool's or the object list's error, or builds a list whose own JSON
// form builds the same list again; nothing else may escape.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "platform/exception.h"
#include "tools/unilist_tool/unilist_json.h"

namespace {

int32_t silent(const std::string&, objectlist::TMsgDlgType, objectlist::TMsgDlgButtons, int32_t) {
  return objectlist::mrOk;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using unilist_tool::Json;
  objectlist::UniList_MessageProc = &silent;
  objectlist::UniList_ShowLoadSaveErrors = false;
  objectlist::UniList_ShowValueMessages = false;
  const Json doc = Json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  objectlist::TUniversalList list;
  unilist_tool::StoredForm form;
  try {
    // "file" values name files below a folder that does not exist: nothing outside is read.
    form = unilist_tool::ListFromJson(doc, "/nonexistent/brimlow-fuzz", list);
  } catch (const unilist_tool::JsonFormatError&) {
    return 0;
  } catch (const platform::Exception&) {
    return 0;
  }
  const Json first = unilist_tool::ListToJson(list, form);
  objectlist::TUniversalList back;
  unilist_tool::ListFromJson(first, "/nonexistent/brimlow-fuzz", back);
  if (unilist_tool::ListToJson(back, form) != first) std::abort();
  return 0;
}
