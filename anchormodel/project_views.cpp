#include "anchormodel/project_views.h"

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace anchormodel {

using objectlist::TPropertyObject_Short;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

namespace {

template <typename T>
using Getter = TPropertyObject_Short* (TUniversalObject::*)(int32_t, T&) const;

template <typename T>
std::optional<T> stored(const TUniversalObject* Object, Getter<T> Get, int32_t PropID) {
  if (!Object) return std::nullopt;
  T value{};
  if (!(Object->*Get)(PropID, value)) return std::nullopt;
  return value;
}

}  // namespace

bool ProjectView::create_object(int32_t ID, int32_t TypID, const std::string& Name) {
  if (!FUniList) return false;
  free_own_object();
  bind(FUniList, nullptr);
  // The layer reports a failed append itself (message or exception); the view stays unbound.
  TUniversalObject* created = FUniList->NewItem(ID, 0, TypID, Name);
  if (!created) return false;
  bind(FUniList, created);
  created->PreparePropertyListShort();
  return true;
}

bool ProjectView::load_object(TUniversalList* UniList, int32_t ID) {
  if (!UniList) return false;
  TUniversalObject* found = UniList->SearchObjectByID(ID, 0, false);
  if (!found) return false;
  bind(UniList, found);
  return true;
}

void ProjectView::bind(TUniversalList* UniList, TUniversalObject* Object) {
  FUniList = UniList;
  FUniObject = Object;
  FObjectSerial = Object ? Object->GetSerial() : 0;
}

void ProjectView::free_own_object() {
  if (!FUniObject) return;
  for (int32_t i = 0; i < FUniList->GetCount(); ++i) {
    const TUniversalObject* item = FUniList->Get(i);
    if (item == FUniObject && item->GetSerial() == FObjectSerial) {
      FUniList->Delete(i, true);
      return;
    }
  }
}

std::optional<double> ProjectView::stored_double(int32_t PropID) const {
  return stored<double>(FUniObject, &TUniversalObject::GetShortPropValue_Double, PropID);
}

std::optional<int32_t> ProjectView::stored_longint(int32_t PropID) const {
  return stored<int32_t>(FUniObject, &TUniversalObject::GetShortPropValue_LongInt, PropID);
}

std::optional<uint8_t> ProjectView::stored_byte(int32_t PropID) const {
  return stored<uint8_t>(FUniObject, &TUniversalObject::GetShortPropValue_Byte, PropID);
}

std::optional<bool> ProjectView::stored_boolean(int32_t PropID) const {
  return stored<bool>(FUniObject, &TUniversalObject::GetShortPropValue_Boolean, PropID);
}

std::optional<std::string> ProjectView::stored_text(int32_t PropID) const {
  return stored<std::string>(FUniObject, &TUniversalObject::GetShortPropValue_Text, PropID);
}

void ProjectView::write_double(int32_t PropID, double Value) {
  if (FUniObject) FUniObject->SetShortPropValue_Double(Value, PropID);
}

void ProjectView::write_longint(int32_t PropID, int32_t Value) {
  if (FUniObject) FUniObject->SetShortPropValue_LongInt(Value, PropID);
}

void ProjectView::write_byte(int32_t PropID, uint8_t Value) {
  if (FUniObject) FUniObject->SetShortPropValue_Byte(Value, PropID);
}

void ProjectView::write_boolean(int32_t PropID, bool Value) {
  if (FUniObject) FUniObject->SetShortPropValue_Boolean(Value, PropID);
}

void ProjectView::write_text(int32_t PropID, const std::string& Value) {
  if (FUniObject) FUniObject->SetShortPropValue_Text(Value, PropID);
}

}  // namespace anchormodel
