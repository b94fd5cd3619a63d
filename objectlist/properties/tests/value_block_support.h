#pragma once
// Shared by the tests of the property kinds: the bytes of a property's value block.

#include <cstdint>
#include <vector>

#include "objectlist/properties/property_object.h"
#include "platform/stream.h"

namespace objectlist::test_support {

// The value block a property writes, in that format version.
inline std::vector<uint8_t> value_block(const TCustomPropertyObject& Property,
                                        int32_t Version = 17) {
  platform::TMemoryStream stream;
  Property.write_value_block(stream, Version);
  return stream.Bytes();
}

}  // namespace objectlist::test_support
