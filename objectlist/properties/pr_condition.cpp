/*
 * Implements the yes/no condition as a definition with two extra stored settings and as a short
 * value with the flag alone. Values from other properties arrive through boolean_value_of, which
 * also reads Booleans, and pass through the setter so that the property is marked changed.
 * Streaming, copying and the standard value set the fields directly.
 */
#include "objectlist/properties/pr_condition.h"

#include "objectlist/format/embedded_blocks.h"
#include "objectlist/properties/pr_boolean.h"

namespace objectlist {

// Shared with the Boolean kind, so a change of wording here shows in both.
std::string yes_no_text(bool Value) {
  return Value ? "Ja" : "Nein";
}

TPr_Condition::TPr_Condition(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPropertyObject(ID_, Name_, ParentObject_, pkCondition) {}

void TPr_Condition::SetValue_Condition(bool Value) {
  FConditionValue = Value;
  mark_changed();
}

void TPr_Condition::SetConditionTyp(uint8_t Value) {
  FConditionTyp = Value;
  mark_changed();
}

void TPr_Condition::SetConditionFormat(int32_t Value) {
  FConditionFormat = Value;
  mark_changed();
}

// The 6 bytes are 1 for the value, 1 for the type and 4 for the format, as write_value_block puts
// them out.
int32_t TPr_Condition::GetSaveSize() const {
  return TPropertyObject::GetSaveSize() + 6;
}

// The source is read into a local first, so a refused source leaves the own value and the changed
// mark alone.
bool TPr_Condition::AssignValue(TCustomPropertyObject* Source) {
  bool value = false;
  if (!boolean_value_of(Source, value)) return false;
  SetValue_Condition(value);
  return true;
}

std::string TPr_Condition::GetValueAsString() {
  return shown_value_text(*this, yes_no_text(FConditionValue));
}

void TPr_Condition::Assign(const TPropertyObject& Source) {
  const auto& source = assign_source_cast<TPr_Condition>(Source);
  TPropertyObject::Assign(Source);
  FConditionValue = source.FConditionValue;
  FConditionTyp = source.FConditionTyp;
  FConditionFormat = source.FConditionFormat;
}

// The order value, type, format has to match read_value_block, since the block carries no field
// tags.
void TPr_Condition::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  mStream.WriteValue(static_cast<uint8_t>(FConditionValue));
  mStream.WriteValue(FConditionTyp);
  mStream.WriteValue(FConditionFormat);
}

void TPr_Condition::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  FConditionValue = read_bool_byte(mStream);
  FConditionTyp = mStream.ReadValue<uint8_t>();
  FConditionFormat = mStream.ReadValue<int32_t>();
}

TPr_Condition_Short::TPr_Condition_Short(TPropertyObject* SourceProperty_,
                                         TUniversalObject* ParentObject_, TPropertyKind PK_)
    : TPropertyObject_Short(SourceProperty_, ParentObject_, PK_) {}

void TPr_Condition_Short::SetValue_Condition(bool Value) {
  FConditionValue = Value;
  mark_changed();
}

int32_t TPr_Condition_Short::GetSaveSize() const {
  return TPropertyObject_Short::GetSaveSize() + 1;
}

// Only another condition value can be compared; a Boolean value answers -2 even though AssignValue
// takes it.
int32_t TPr_Condition_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  const auto* other = dynamic_cast<const TPr_Condition_Short*>(ValueToCompare);
  if (!other) return -2;
  return compare_booleans(FConditionValue, other->FConditionValue);
}

bool TPr_Condition_Short::AssignValue(TCustomPropertyObject* Source) {
  bool value = false;
  if (!boolean_value_of(Source, value)) return false;
  SetValue_Condition(value);
  return true;
}

std::string TPr_Condition_Short::GetValueAsString() {
  return shown_value_text(*this, yes_no_text(FConditionValue));
}

// A source property that is missing or no condition definition leaves the value as it is.
void TPr_Condition_Short::SetStandardValue() {
  if (const auto* source = dynamic_cast<const TPr_Condition*>(GetSourceProperty()))
    FConditionValue = source->GetValue_Condition();
}

void TPr_Condition_Short::Assign(const TPropertyObject_Short& Source) {
  const auto& source = assign_source_cast<TPr_Condition_Short>(Source);
  TPropertyObject_Short::Assign(Source);
  FConditionValue = source.FConditionValue;
}

// The single byte here is the 1 that GetSaveSize adds to the base size.
void TPr_Condition_Short::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  mStream.WriteValue(static_cast<uint8_t>(FConditionValue));
}

void TPr_Condition_Short::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  FConditionValue = read_bool_byte(mStream);
}

}  // namespace objectlist
