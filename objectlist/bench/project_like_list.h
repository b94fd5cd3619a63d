#pragma once
// A list shaped like a large project, shared by the storage and the packer benchmarks: 100 000
// objects with mixed short properties (text, integer, real, Boolean, date-time, money), every
// tenth with two children, and the same content as nlohmann-json builds it.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"
#include "platform/stream.h"

namespace objectlist::bench {

inline constexpr int32_t kObjects = 100000;

template <typename T>
inline T* Value(TPropertyList_Short& list, TPropertyKind kind, int32_t id) {
  auto* value = static_cast<T*>(list.NewItem(nullptr, kind));
  value->SetID(id);
  return value;
}

// One object's values, shared by the list and its JSON twin.
struct Values {
  std::string name, text;
  int32_t count;
  double depth, date;
  bool flag;
  int64_t price;  // times 10000
};

inline Values ValuesOf(int32_t i) {
  return {"Anker M" + std::to_string(8 + i % 23),
          "Verbundanker Größe " + std::to_string(i % 97),
          i * 7 - 50000,
          60.0 + (i % 400) * 0.5,
          45000.0 + i / 24.0,
          i % 3 == 0,
          int64_t{i % 5000} * 125};
}

inline void AddObject(TUniversalList& list, int32_t id, const Values& v) {
  TUniversalObject* object = list.NewItem(id, 0, 1002, v.name);
  TPropertyList_Short& values = *object->PreparePropertyListShort();
  Value<TPr_Text_Short>(values, pkText, 1)->SetValue_Text(v.text);
  Value<TPr_LongInt_Short>(values, pkLongInt, 2)->SetValue_LongInt(v.count);
  Value<TPr_Double_Short>(values, pkDouble, 3)->SetValue_Double(v.depth);
  Value<TPr_Boolean_Short>(values, pkBoolean, 4)->SetValue_Boolean(v.flag);
  Value<TPr_DateTime_Short>(values, pkDateTime, 5)->SetValue_DateTime(v.date);
  Value<TPr_Money_Short>(values, pkMoney, 6)->SetValue_Money(v.price);
}

inline nlohmann::json JsonObject(int32_t id, const Values& v) {
  return {{"id", id},
          {"typid", 1002},
          {"name", v.name},
          {"short",
           {{{"id", 1}, {"kind", "pkText"}, {"value", v.text}},
            {{"id", 2}, {"kind", "pkLongInt"}, {"value", v.count}},
            {{"id", 3}, {"kind", "pkDouble"}, {"value", v.depth}},
            {{"id", 4}, {"kind", "pkBoolean"}, {"value", v.flag}},
            {{"id", 5}, {"kind", "pkDateTime"}, {"value", v.date}},
            {{"id", 6}, {"kind", "pkMoney"}, {"value", static_cast<double>(v.price) / 1e4}}}}};
}

// Fills List with Count project-like objects; Json (when given) receives the same content.
inline void FillProjectLikeList(TUniversalList& List, nlohmann::json* Json = nullptr,
                                int32_t Count = kObjects) {
  nlohmann::json objects = nlohmann::json::array();
  for (int32_t i = 1; i <= Count; ++i) {
    const Values v = ValuesOf(i);
    AddObject(List, i, v);
    nlohmann::json object = Json ? JsonObject(i, v) : nlohmann::json();
    if (i % 10 == 0) {
      TUniversalList& children = *List.LastItem()->PrepareChildList();
      if (Json) object["children"] = nlohmann::json::array();
      for (int32_t c = 1; c <= 2; ++c) {
        AddObject(children, -c, ValuesOf(i + c));
        if (Json) object["children"].push_back(JsonObject(-c, ValuesOf(i + c)));
      }
    }
    if (Json) objects.push_back(std::move(object));
  }
  if (Json) *Json = nlohmann::json{{"version", 17}, {"packed", true}, {"objects", objects}};
}

// The list's stream as the packer sees it: header and records, version 17, unpacked.
inline std::vector<uint8_t> ProjectLikeStream(int32_t Count = kObjects) {
  TUniversalList list;
  FillProjectLikeList(list, nullptr, Count);
  platform::TMemoryStream stream;
  list.SaveTo_ExternMemoryStream(stream, false, "", 17);
  return stream.Bytes();
}

}  // namespace objectlist::bench
