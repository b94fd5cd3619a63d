#pragma once
// Shared by the project data-model tests: the stored short properties of an object as one line
// each ("id kind value", in list order, the order that lands in the file), and small helpers
// to put raw values into an object.

#include <sstream>
#include <string>
#include <vector>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/stream.h"

namespace anchormodel::test_support {

inline std::string stored_line(const objectlist::TUniversalObject& Object,
                               const objectlist::TPropertyObject_Short& Value) {
  using namespace objectlist;
  const int32_t id = Value.GetID();
  std::ostringstream line;
  line.precision(15);
  line << id << ' ';
  switch (Value.GetPropertyKind()) {
    case pkText: {
      std::string text;
      Object.GetShortPropValue_Text(id, text);
      line << "text \"" << text << '"';
      break;
    }
    case pkByte: {
      uint8_t number = 0;
      Object.GetShortPropValue_Byte(id, number);
      line << "byte " << int{number};
      break;
    }
    case pkLongInt: {
      int32_t number = 0;
      Object.GetShortPropValue_LongInt(id, number);
      line << "long " << number;
      break;
    }
    case pkDouble: {
      double number = 0;
      Object.GetShortPropValue_Double(id, number);
      line << "double " << number;
      break;
    }
    case pkBoolean: {
      bool flag = false;
      Object.GetShortPropValue_Boolean(id, flag);
      line << "bool " << (flag ? "true" : "false");
      break;
    }
    case pkDateTime: {
      double when = 0;
      Object.GetShortPropValue_DateTime(id, when);
      line << "date " << when;
      break;
    }
    case pkStream: {
      platform::TMemoryStream* stream = nullptr;
      Object.GetShortPropValue_Stream(id, stream);
      line << "stream";
      if (stream) {
        static const char* const kHex = "0123456789abcdef";
        line << ' ';
        for (uint8_t b : stream->Bytes()) line << kHex[b >> 4] << kHex[b & 15];
      }
      break;
    }
    default:
      line << "kind " << int{Value.GetPropertyKind()};
  }
  return line.str();
}

// Every short property of Object, in list order.
inline std::vector<std::string> stored(const objectlist::TUniversalObject& Object) {
  std::vector<std::string> lines;
  if (const objectlist::TPropertyList_Short* list = Object.GetShortProps())
    for (int32_t i = 0; i < list->GetCount(); ++i)
      lines.push_back(stored_line(Object, *list->Get(i)));
  return lines;
}

// The ids of Object's short properties, in list order.
inline std::vector<int32_t> stored_ids(const objectlist::TUniversalObject& Object) {
  std::vector<int32_t> ids;
  if (const objectlist::TPropertyList_Short* list = Object.GetShortProps())
    for (int32_t i = 0; i < list->GetCount(); ++i) ids.push_back(list->Get(i)->GetID());
  return ids;
}

// The number of short properties of Object.
inline int32_t stored_count(const objectlist::TUniversalObject& Object) {
  const objectlist::TPropertyList_Short* list = Object.GetShortProps();
  return list ? list->GetCount() : 0;
}

}  // namespace anchormodel::test_support
