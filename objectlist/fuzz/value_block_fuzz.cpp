// The value blocks of the scalar, date, time, date-time, error, graphic-link, condition, choice,
// table, multi-list, link, image and stream kinds: the first byte picks the property, the second
// the format version, the rest is the block. A read either succeeds, and the property then writes
// a block that reads back to the same bytes, or raises one of the platform's exceptions; nothing
// else may escape.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/properties/property_factory.h"
#include "objectlist/properties/property_object.h"

namespace {

// The kinds read here, each in both forms (the error property has no short form).
constexpr objectlist::TPropertyKind kKinds[] = {
    objectlist::pkText,        objectlist::pkChar5,     objectlist::pkChar100,
    objectlist::pkByte,        objectlist::pkSmallInt,  objectlist::pkLongInt,
    objectlist::pkCardinal,    objectlist::pkSingle,    objectlist::pkDouble,
    objectlist::pkMoney,       objectlist::pkBoolean,   objectlist::pkDate,
    objectlist::pkTime,        objectlist::pkDateTime,  objectlist::pkError,
    objectlist::pkGraphicLink, objectlist::pkCondition, objectlist::pkChoose,
    objectlist::pkTable,       objectlist::pkMultilist, objectlist::pkLink,
    objectlist::pkImage,       objectlist::pkStream};

std::unique_ptr<objectlist::TCustomPropertyObject> make_property(uint8_t pick) {
  using namespace objectlist;
  const TPropertyKind kind = kKinds[(pick >> 1) % std::size(kKinds)];
  if ((pick & 1) && kind != pkError) return CreateShortPropertyOfKind(kind, nullptr, nullptr);
  return CreatePropertyOfKind(kind, 1, "p", nullptr);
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
