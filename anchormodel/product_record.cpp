#include "anchormodel/product_record.h"

#include <utility>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"

namespace anchormodel {

namespace {

using objectlist::TPropertyObject_Short;
using objectlist::TUniversalObject;

TPropertyObject_Short* read_short(const TUniversalObject& Duebel, int32_t Id, std::string& Value) {
  return Duebel.GetShortPropValue_Text(Id, Value);
}
TPropertyObject_Short* read_short(const TUniversalObject& Duebel, int32_t Id, double& Value) {
  return Duebel.GetShortPropValue_Double(Id, Value);
}
TPropertyObject_Short* read_short(const TUniversalObject& Duebel, int32_t Id, int32_t& Value) {
  return Duebel.GetShortPropValue_LongInt(Id, Value);
}
TPropertyObject_Short* read_short(const TUniversalObject& Duebel, int32_t Id, bool& Value) {
  return Duebel.GetShortPropValue_Boolean(Id, Value);
}

// The value's content when it is of the class a look-up of its kind by id takes (the class
// itself or a descendant), else Default: what the readers answer.
template <typename ValueClass, typename T, typename Get>
T value_or(const TPropertyObject_Short* Value, T Default, Get get) {
  const auto* value = dynamic_cast<const ValueClass*>(Value);
  return value != nullptr ? T(get(*value)) : Default;
}
std::string table_value(const TPropertyObject_Short* Value, std::string Default) {
  return value_or<objectlist::TPr_Text_Short>(Value, std::move(Default),
                                              [](const auto& v) { return v.GetValue_Text(); });
}
double table_value(const TPropertyObject_Short* Value, double Default) {
  return value_or<objectlist::TPr_Double_Short>(Value, Default,
                                                [](const auto& v) { return v.GetValue_Double(); });
}
int32_t table_value(const TPropertyObject_Short* Value, int32_t Default) {
  return value_or<objectlist::TPr_LongInt_Short>(
      Value, Default, [](const auto& v) { return v.GetValue_LongInt(); });
}
bool table_value(const TPropertyObject_Short* Value, bool Default) {
  return value_or<objectlist::TPr_Boolean_Short>(
      Value, Default, [](const auto& v) { return v.GetValue_Boolean(); });
}

// A missing record counts as a record without the property: the callers never pass one on
// purpose, and dereferencing it would be undefined.
template <typename Kind>
typename Kind::Type read_product_value(const TUniversalObject* Duebel, int32_t Id,
                                       typename Kind::Type Default) {
  typename Kind::Type value{};
  if (Duebel == nullptr || read_short(*Duebel, Id, value) == nullptr) return Default;
  return value;
}

}  // namespace

#define ANCHORMODEL_DEFINE_PRODUCT_READER(Name, Id, Kind, Default)             \
  product_value::Kind::Type Name(const objectlist::TUniversalObject* Duebel) { \
    return read_product_value<product_value::Kind>(Duebel, Id, Default);       \
  }
ANCHORMODEL_PRODUCT_VALUES(ANCHORMODEL_DEFINE_PRODUCT_READER)
#undef ANCHORMODEL_DEFINE_PRODUCT_READER

ProductValueTable::ProductValueTable(const TUniversalObject* Duebel) {
  const objectlist::TPropertyList_Short* values =
      Duebel != nullptr ? Duebel->GetShortProps() : nullptr;
  for (int32_t i = 0; values != nullptr && i < values->GetCount(); ++i) {
    const TPropertyObject_Short* value = values->Get(i);
    const int32_t id = value != nullptr ? value->GetID() : -1;
    // The first value of an id, as the look-up by id finds it.
    if (id >= 0 && id < kIds && values_[static_cast<size_t>(id)] == nullptr)
      values_[static_cast<size_t>(id)] = value;
  }
}

#define ANCHORMODEL_DEFINE_TABLE_READER(Name, Id, Kind, Default)           \
  product_value::Kind::Type Name(const ProductValueTable& Values) {        \
    return table_value(Values.at(Id), product_value::Kind::Type(Default)); \
  }
ANCHORMODEL_PRODUCT_VALUES(ANCHORMODEL_DEFINE_TABLE_READER)
#undef ANCHORMODEL_DEFINE_TABLE_READER

}  // namespace anchormodel
