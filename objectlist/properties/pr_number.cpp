// The numeric bases: unit and format references, the integer and real interfaces and the value
// transfer between the numeric kinds.
#include "objectlist/properties/pr_number.h"

namespace objectlist {

// A product database holds about a hundred numeric values per anchor, thousands of anchors:
// the value's flag and number fill the room behind the common fields, one 64-byte block each.
static_assert(sizeof(TPr_Double_Short) <= 64 && sizeof(TPr_LongInt_Short) <= 64);

namespace {

// The value of an integer kind of either form.
bool integer_value_of(const TCustomPropertyObject* Property, int32_t& Value) {
  if (const auto* full = dynamic_cast<const TPr_CustomNumInteger*>(Property)) {
    Value = full->GetValueAsInteger();
    return true;
  }
  if (const auto* value = dynamic_cast<const TPr_CustomNumInteger_Short*>(Property)) {
    Value = value->GetValueAsInteger();
    return true;
  }
  return false;
}

// The value of a real kind (money as its amount) or of an integer kind, of either form.
bool real_value_of(const TCustomPropertyObject* Property, double& Value) {
  if (const auto* full = dynamic_cast<const TPr_CustomNumReal*>(Property)) {
    Value = full->GetValueAsDouble();
    return true;
  }
  if (const auto* value = dynamic_cast<const TPr_CustomNumReal_Short*>(Property)) {
    Value = value->GetValueAsDouble();
    return true;
  }
  int32_t integer = 0;
  if (!integer_value_of(Property, integer)) return false;
  Value = integer;
  return true;
}

// True whenever the source was accepted, whether or not the target took the value.
template <typename Target>
bool assign_integer_value(Target& Property, const TCustomPropertyObject* Source) {
  int32_t value = 0;
  if (!integer_value_of(Source, value)) return false;
  Property.SetValueWithInteger(value);
  return true;
}

template <typename Target>
bool assign_real_value(Target& Property, const TCustomPropertyObject* Source) {
  double value = 0;
  if (!real_value_of(Source, value)) return false;
  Property.SetValueWithDouble(value);
  return true;
}

}  // namespace

// --- TPr_CustomNum ---

TPr_CustomNum::TPr_CustomNum(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
                             TPropertyKind PropertyKind_)
    : TPropertyObject(ID_, Name_, ParentObject_, PropertyKind_) {}

void TPr_CustomNum::SetUnitDefID(int32_t Value) {
  FUnitDefID = Value;
  mark_changed();
}

void TPr_CustomNum::SetFormatDef(int32_t Value) {
  FFormatDef = Value;
  mark_changed();
}

void TPr_CustomNum::assign_unit_and_format(const TPr_CustomNum& Source) {
  SetUnitDefID(Source.FUnitDefID);
  SetFormatDef(Source.FFormatDef);
}

void TPr_CustomNum::write_unit_and_format(platform::TStream& mStream) const {
  mStream.WriteValue<int32_t>(FUnitDefID);
  mStream.WriteValue<int32_t>(FFormatDef);
}

void TPr_CustomNum::take_stored_unit_and_format(int32_t UnitDefID, int32_t FormatDef) {
  FUnitDefID = UnitDefID;
  FFormatDef = FormatDef;
}

// --- The integer interface ---

double TPr_CustomNumInteger::GetValueAsDouble(bool& Success) const {
  Success = true;
  return GetValueAsInteger();
}

double TPr_CustomNumInteger::GetMinValueAsDouble(bool& Success) const {
  Success = true;
  return GetMinValueAsInteger();
}

double TPr_CustomNumInteger::GetMaxValueAsDouble(bool& Success) const {
  Success = true;
  return GetMaxValueAsInteger();
}

bool TPr_CustomNumInteger::AssignValue(TCustomPropertyObject* Source) {
  return assign_integer_value(*this, Source);
}

double TPr_CustomNumInteger_Short::GetValueAsDouble(bool& Success) const {
  Success = true;
  return GetValueAsInteger();
}

bool TPr_CustomNumInteger_Short::AssignValue(TCustomPropertyObject* Source) {
  return assign_integer_value(*this, Source);
}

// --- The real interface ---

double TPr_CustomNumReal::GetValueAsDouble(bool& Success) const {
  Success = true;
  return GetValueAsDouble();
}

double TPr_CustomNumReal::GetMinValueAsDouble(bool& Success) const {
  Success = true;
  return GetMinValueAsDouble();
}

double TPr_CustomNumReal::GetMaxValueAsDouble(bool& Success) const {
  Success = true;
  return GetMaxValueAsDouble();
}

bool TPr_CustomNumReal::AssignValue(TCustomPropertyObject* Source) {
  return assign_real_value(*this, Source);
}

double TPr_CustomNumReal_Short::GetValueAsDouble(bool& Success) const {
  Success = true;
  return GetValueAsDouble();
}

bool TPr_CustomNumReal_Short::AssignValue(TCustomPropertyObject* Source) {
  return assign_real_value(*this, Source);
}

}  // namespace objectlist
