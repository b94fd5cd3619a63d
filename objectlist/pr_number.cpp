#include "objectlist/pr_number.h"

#include "objectlist/unilist_helpers.h"

namespace objectlist {

namespace {

std::string decimal_text(TCustomPropertyObject& Property, int64_t Value) {
  std::string text = std::to_string(Value);
  Property.DoGetValueAsString(text);
  return text;
}

}  // namespace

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

double TPr_CustomNumInteger_Short::GetValueAsDouble(bool& Success) const {
  Success = true;
  return GetValueAsInteger();
}

int32_t TPr_CustomNumInteger_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  const auto* other = dynamic_cast<const TPr_CustomNumInteger_Short*>(ValueToCompare);
  if (!other || other->GetPropertyKind() != GetPropertyKind()) return -2;
  return CompareDoubles(GetValueAsInteger(), other->GetValueAsInteger());
}

TPr_LongInt::TPr_LongInt(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPr_CustomNumInteger(ID_, Name_, ParentObject_, pkLongInt) {}

void TPr_LongInt::SetValue_LongInt(int32_t Value) {
  FValue = Value;
  mark_changed();
}

bool TPr_LongInt::SetValueWithInteger(int32_t NewValue) {
  SetValue_LongInt(NewValue);
  return FValue == NewValue;
}

double TPr_LongInt::GetMinValueAsDouble(bool& Success) const {
  Success = true;
  return FMinValue;
}

double TPr_LongInt::GetMaxValueAsDouble(bool& Success) const {
  Success = true;
  return FMaxValue;
}

std::string TPr_LongInt::GetValueAsString() {
  return decimal_text(*this, FValue);
}

void TPr_LongInt::Assign(const TPropertyObject& Source) {
  const auto& source = assign_source_cast<TPr_LongInt>(Source);
  FValue = source.FValue;
  FMinValue = source.FMinValue;
  FMaxValue = source.FMaxValue;
  assign_unit_and_format(source);
  TPropertyObject::Assign(Source);
}

TPr_LongInt_Short::TPr_LongInt_Short(TPropertyObject* SourceProperty_,
                                     TUniversalObject* ParentObject_, TPropertyKind PK_)
    : TPr_CustomNumInteger_Short(SourceProperty_, ParentObject_, PK_) {}

void TPr_LongInt_Short::SetValue_LongInt(int32_t Value) {
  FValue = Value;
  mark_changed();
}

bool TPr_LongInt_Short::SetValueWithInteger(int32_t NewValue) {
  SetValue_LongInt(NewValue);
  return FValue == NewValue;
}

std::string TPr_LongInt_Short::GetValueAsString() {
  return decimal_text(*this, FValue);
}

void TPr_LongInt_Short::SetStandardValue() {
  if (const auto* source = dynamic_cast<const TPr_LongInt*>(GetSourceProperty()))
    FValue = source->GetValue_LongInt();
}

void TPr_LongInt_Short::Assign(const TPropertyObject_Short& Source) {
  FValue = assign_source_cast<TPr_LongInt_Short>(Source).FValue;
  TPropertyObject_Short::Assign(Source);
}

}  // namespace objectlist
