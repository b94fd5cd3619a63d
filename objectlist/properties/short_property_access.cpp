/*
 * Writes and reads the values of an object's short properties by property id. The setters go
 * through store_value, which has FindOrCreateShortProperty look the id up or add an entry and
 * applies the value only if the kind and the class both fit. The getters go through read_value,
 * which only looks up, so reading adds no entry, and which goes by class alone. Both return the
 * property concerned, or nullptr, and that pointer is the only way to tell a stored neutral value
 * from an absent one.
 */
#include "objectlist/properties/short_property_access.h"

#include <typeinfo>

#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/pr_image.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_stream.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/date_time.h"

namespace objectlist {

namespace {

// Value as ValueClass, or nullptr. The exact class, by far the common case, is told by its type
// alone; dynamic_cast, which walks the class tree, is left for descendants and other kinds.
template <typename ValueClass>
ValueClass* as_value_class(TPropertyObject_Short* Value) {
  // This test has to come first: typeid on a dereferenced null pointer throws std::bad_typeid
  // instead of answering nullptr.
  if (!Value) return nullptr;
  if (typeid(*Value) == typeid(ValueClass)) return static_cast<ValueClass*>(Value);
  return dynamic_cast<ValueClass*>(Value);
}

// The value with that id as ValueClass after FindOrCreateShortProperty, with Store applied to
// it; nullptr when the id holds another kind.
template <typename ValueClass, typename Store>
TPropertyObject_Short* store_value(TUniversalObject& Object, TPropertyKind Kind, int32_t PropID,
                                   Store store) {
  // Two refusals meet here: the lookup gives nullptr for another kind or a failed creation, and
  // the cast passes that on or refuses a class that does not fit. In either case store is not
  // called.
  auto* value = as_value_class<ValueClass>(Object.FindOrCreateShortProperty(Kind, PropID));
  if (!value) return nullptr;
  store(*value);
  return value;
}

// Value is Neutral unless the id holds a ValueClass (or a descendant), whose content Read gives.
template <typename ValueClass, typename T, typename Read>
TPropertyObject_Short* read_value(const TUniversalObject& Object, int32_t PropID, T& Value,
                                  T Neutral, Read read) {
  // Written before the lookup, so the caller's variable is overwritten even when nothing is found:
  // one preset to 7.5 comes back as 0 from GetShortPropValue_Single for an unknown id. A caller's
  // own default has to be applied after testing the result.
  Value = Neutral;
  auto* value = as_value_class<ValueClass>(Object.FindShortProperty(PropID));
  if (!value) return nullptr;
  Value = read(*value);
  return value;
}

}  // namespace

// Creation and the kind check share one exit: a new entry passes the final test by its kind, an
// existing one only if it was made with the same kind.
TPropertyObject_Short* TUniversalObject::FindOrCreateShortProperty(TPropertyKind PK,
                                                                   int32_t PropID) {
  TPropertyList_Short* list = PreparePropertyListShort();
  TPropertyObject_Short* value = list->SearchProperty(PropID);
  if (!value) {
    // No definition is passed, unlike for table cells, which hand over their column. The kind
    // alone describes the new value, so the id has to be set separately.
    value = list->NewItem(nullptr, PK);
    if (!value) return nullptr;
    // Without the id the next search for PropID would miss this entry and add another one.
    value->SetID(PropID);
  }
  // An entry of another kind is neither converted nor replaced. If id 5 holds a text,
  // SetShortPropValue_Byte(3, 5) returns nullptr and the text stays.
  return value->GetPropertyKind() == PK ? value : nullptr;
}

// The object is const but the property returned is not, so a caller can change the value through
// it.
TPropertyObject_Short* TUniversalObject::FindShortProperty(int32_t PropID) const {
  return SearchShortPropertyByID(PropID);
}

TPropertyObject_Short* TUniversalObject::SetShortPropValue_Text(const std::string& Value,
                                                                int32_t PropID) {
  return store_value<TPr_Text_Short>(*this, pkText, PropID,
                                     [&](TPr_Text_Short& p) { p.SetValue_Text(Value); });
}

// The parameter narrows before any check can see it: an argument of 300 arrives as 44.
TPropertyObject_Short* TUniversalObject::SetShortPropValue_Byte(uint8_t Value, int32_t PropID) {
  return store_value<TPr_Byte_Short>(*this, pkByte, PropID,
                                     [&](TPr_Byte_Short& p) { p.SetValue_Byte(Value); });
}

// Number kinds are not interchangeable: an id that already holds a pkByte value is refused here,
// even if the number would fit.
TPropertyObject_Short* TUniversalObject::SetShortPropValue_LongInt(int32_t Value, int32_t PropID) {
  return store_value<TPr_LongInt_Short>(*this, pkLongInt, PropID,
                                        [&](TPr_LongInt_Short& p) { p.SetValue_LongInt(Value); });
}

TPropertyObject_Short* TUniversalObject::SetShortPropValue_Single(float Value, int32_t PropID) {
  return store_value<TPr_Single_Short>(*this, pkSingle, PropID,
                                       [&](TPr_Single_Short& p) { p.SetValue_Single(Value); });
}

// Takes a double just as SetShortPropValue_DateTime does, but under a kind of its own, so an id
// created by one of the two is refused by the other.
TPropertyObject_Short* TUniversalObject::SetShortPropValue_Double(double Value, int32_t PropID) {
  return store_value<TPr_Double_Short>(*this, pkDouble, PropID,
                                       [&](TPr_Double_Short& p) { p.SetValue_Double(Value); });
}

TPropertyObject_Short* TUniversalObject::SetShortPropValue_Boolean(bool Value, int32_t PropID) {
  return store_value<TPr_Boolean_Short>(*this, pkBoolean, PropID,
                                        [&](TPr_Boolean_Short& p) { p.SetValue_Boolean(Value); });
}

// The pointer reaches SetValue_Stream only when the id holds or receives a stream property. After
// a nullptr result the stream has not been touched.
TPropertyObject_Short* TUniversalObject::SetShortPropValue_Stream(platform::TMemoryStream* Value,
                                                                  int32_t PropID) {
  return store_value<TPr_Stream_Short>(*this, pkStream, PropID,
                                       [&](TPr_Stream_Short& p) { p.SetValue_Stream(Value); });
}

TPropertyObject_Short* TUniversalObject::SetShortPropValue_Image(const TPicture* Value,
                                                                 int32_t PropID) {
  return store_value<TPr_Image_Short>(*this, pkImage, PropID,
                                      [&](TPr_Image_Short& p) { p.SetValue_Image(Value); });
}

TPropertyObject_Short* TUniversalObject::SetShortPropValue_DateTime(double Value, int32_t PropID) {
  return store_value<TPr_DateTime_Short>(
      *this, pkDateTime, PropID, [&](TPr_DateTime_Short& p) { p.SetValue_DateTime(Value); });
}

TPropertyObject_Short* TUniversalObject::GetShortPropValue_Text(int32_t PropID,
                                                                std::string& Value) const {
  return read_value<TPr_Text_Short>(*this, PropID, Value, std::string(),
                                    [](TPr_Text_Short& p) { return p.GetValue_Text(); });
}

// The neutral value is spelled uint8_t{0} because T is deduced from both Value and Neutral; a
// plain 0 would deduce int and not compile.
TPropertyObject_Short* TUniversalObject::GetShortPropValue_Byte(int32_t PropID,
                                                                uint8_t& Value) const {
  return read_value<TPr_Byte_Short>(*this, PropID, Value, uint8_t{0},
                                    [](TPr_Byte_Short& p) { return p.GetValue_Byte(); });
}

TPropertyObject_Short* TUniversalObject::GetShortPropValue_LongInt(int32_t PropID,
                                                                   int32_t& Value) const {
  return read_value<TPr_LongInt_Short>(*this, PropID, Value, 0,
                                       [](TPr_LongInt_Short& p) { return p.GetValue_LongInt(); });
}

TPropertyObject_Short* TUniversalObject::GetShortPropValue_Single(int32_t PropID,
                                                                  float& Value) const {
  return read_value<TPr_Single_Short>(*this, PropID, Value, 0.0f,
                                      [](TPr_Single_Short& p) { return p.GetValue_Single(); });
}

TPropertyObject_Short* TUniversalObject::GetShortPropValue_Double(int32_t PropID,
                                                                  double& Value) const {
  return read_value<TPr_Double_Short>(*this, PropID, Value, 0.0,
                                      [](TPr_Double_Short& p) { return p.GetValue_Double(); });
}

// A stored false and a missing property both leave Value false; only the returned pointer
// separates them.
TPropertyObject_Short* TUniversalObject::GetShortPropValue_Boolean(int32_t PropID,
                                                                   bool& Value) const {
  return read_value<TPr_Boolean_Short>(*this, PropID, Value, false,
                                       [](TPr_Boolean_Short& p) { return p.GetValue_Boolean(); });
}

// The empty braces take no part in deduction, so T comes from Value alone and the neutral value is
// a null pointer. No copy of the stream is made here.
TPropertyObject_Short* TUniversalObject::GetShortPropValue_Stream(
    int32_t PropID, platform::TMemoryStream*& Value) const {
  return read_value<TPr_Stream_Short>(*this, PropID, Value, {},
                                      [](TPr_Stream_Short& p) { return p.GetValue_Stream(); });
}

TPropertyObject_Short* TUniversalObject::GetShortPropValue_Image(int32_t PropID,
                                                                 TPicture*& Value) const {
  return read_value<TPr_Image_Short>(*this, PropID, Value, {},
                                     [](TPr_Image_Short& p) { return p.GetValue_Image(); });
}

// The neutral value is the current time, not 0, so a missing date looks like a plausible one and
// differs from call to call. Test the returned pointer before relying on Value.
TPropertyObject_Short* TUniversalObject::GetShortPropValue_DateTime(int32_t PropID,
                                                                    double& Value) const {
  return read_value<TPr_DateTime_Short>(
      *this, PropID, Value, platform::Now(),
      [](TPr_DateTime_Short& p) { return p.GetValue_DateTime(); });
}

float short_single_value(const TUniversalObject& Object, int32_t PropID) {
  // The start value never reaches the caller, since read_value overwrites it with its own neutral
  // 0.
  float value = 0;
  Object.GetShortPropValue_Single(PropID, value);
  return value;
}

}  // namespace objectlist
