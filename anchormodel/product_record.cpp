#include "anchormodel/product_record.h"

#include "objectlist/core/universal_object.h"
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

PresentProductIds::PresentProductIds(const TUniversalObject* Duebel) {
  const objectlist::TPropertyList_Short* values =
      Duebel != nullptr ? Duebel->GetShortProps() : nullptr;
  for (int32_t i = 0; values != nullptr && i < values->GetCount(); ++i) {
    const objectlist::TPropertyObject_Short* value = values->Get(i);
    if (value != nullptr && value->GetID() >= 0 && value->GetID() < kIds)
      ids_.set(static_cast<size_t>(value->GetID()));
  }
}

}  // namespace anchormodel
