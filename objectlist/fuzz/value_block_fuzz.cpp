// The value blocks of the date, time, date-time, error, graphic-link, condition, choice, table
// and multi-list kinds: the first byte picks the property, the second the format version, the rest
// is the block. A read either succeeds, and the property then writes a block that reads back to the
// same bytes, or raises one of the platform's exceptions; nothing else may escape.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "objectlist/pr_choose.h"
#include "objectlist/pr_condition.h"
#include "objectlist/pr_date_time.h"
#include "objectlist/pr_error.h"
#include "objectlist/pr_graphic_link.h"
#include "objectlist/pr_multi_list.h"
#include "objectlist/pr_table.h"
#include "objectlist/unilist_errors.h"

namespace {

std::unique_ptr<objectlist::TCustomPropertyObject> make_property(uint8_t pick) {
  using namespace objectlist;
  switch (pick % 16) {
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
    case 7:
      return std::make_unique<TPr_GraphicLink_Short>(nullptr, nullptr, pkGraphicLink);
    case 8:
      return std::make_unique<TPr_Condition>(1, "c", nullptr);
    case 9:
      return std::make_unique<TPr_Condition_Short>(nullptr, nullptr, pkCondition);
    case 10:
      return std::make_unique<TPr_Choose>(1, "ch", nullptr);
    case 11:
      return std::make_unique<TPr_Choose_Short>(nullptr, nullptr, pkChoose);
    case 12:
      return std::make_unique<TPr_Table>(1, "tb", nullptr);
    case 13:
      return std::make_unique<TPr_Table_Short>(nullptr, nullptr, pkTable);
    case 14:
      return std::make_unique<TPr_MultiList>(1, "ml", nullptr);
    default:
      return std::make_unique<TPr_MultiList_Short>(nullptr, nullptr, pkMultilist);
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
