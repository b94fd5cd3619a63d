// The value blocks of the date, time, date-time, error and graphic-link kinds: the first byte
// picks the property, the second the format version, the rest is the block. A read either
// succeeds, and the property then writes a block that reads back to the same bytes, or
// raises one of the platform's exceptions; nothing else may escape.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "objectlist/pr_date_time.h"
#include "objectlist/pr_error.h"
#include "objectlist/pr_graphic_link.h"
#include "objectlist/unilist_errors.h"

namespace {

std::unique_ptr<objectlist::TCustomPropertyObject> make_property(uint8_t pick) {
  using namespace objectlist;
  switch (pick % 8) {
    case 0:
      return std::make_unique<TPr_Date>(1, "d", nullptr);
    case 1:
      return std::make_unique<TPr_Time>(1, "t", nullptr);
    case 2:
      return std::make_unique<TPr_DateTime>(1, "dt", nullptr);
    case 3:
      return std::make_unique<TPr_DateTime_Short>(nullptr, nullptr, pkDateTime);
    case 4:
      return std::make_unique<TPr_Time_Short>(nullptr, nullptr, pkTime);
    case 5:
      return std::make_unique<TPr_Error>(nullptr);
    case 6:
      return std::make_unique<TPr_GraphicLink>(1, nullptr);
    default:
      return std::make_unique<TPr_GraphicLink_Short>(nullptr, nullptr, pkGraphicLink);
  }
}

std::vector<uint8_t> written(const objectlist::TCustomPropertyObject& property, int32_t version) {
  platform::TMemoryStream out;
  property.write_value_block(out, version);
  return out.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  objectlist::UniList_ShowLoadSaveErrors = false;
  auto property = make_property(data[0]);
  const int32_t version = 2 + data[1] % 16;  // the readable versions 2 to 17
  platform::TMemoryStream stream(std::vector<uint8_t>(data + 2, data + size));
  try {
    property->read_value_block(stream, version);
  } catch (const platform::Exception&) {
    return 0;
  }
  // What was read is written whole in a current version and reads back unchanged.
  const std::vector<uint8_t> first = written(*property, 17);
  auto copy = make_property(data[0]);
  platform::TMemoryStream again(first);
  copy->read_value_block(again, 17);
  if (again.Remaining() != 0 || written(*copy, 17) != first) std::abort();
  return 0;
}
