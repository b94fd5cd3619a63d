#include "objectlist/pr_boolean.h"

#include "objectlist/pr_condition.h"

namespace objectlist {

namespace {

// The value of a Boolean or a condition, of either form.
bool boolean_value_of(const TCustomPropertyObject* Property, bool& Value) {
  if (const auto* full = dynamic_cast<const TPr_Boolean*>(Property)) {
    Value = full->GetValue_Boolean();
  } else if (const auto* value = dynamic_cast<const TPr_Boolean_Short*>(Property)) {
    Value = value->GetValue_Boolean();
  } else if (const auto* condition = dynamic_cast<const TPr_Condition*>(Property)) {
    Value = condition->GetValue_Condition();
  } else if (const auto* condition_value = dynamic_cast<const TPr_Condition_Short*>(Property)) {
    Value = condition_value->GetValue_Condition();
  } else {
    return false;
  }
  return true;
}

template <typename Target>
bool assign_boolean_value(Target& Property, const TCustomPropertyObject* Source) {
  bool value = false;
  if (!boolean_value_of(Source, value)) return false;
  Property.SetValue_Boolean(value);
  return true;
}

std::string shown_yes_no(TCustomPropertyObject& Property, bool Value) {
  std::string text = yes_no_text(Value);
  Property.DoGetValueAsString(text);
  return text;
}

void write_boolean(platform::TStream& Stream, bool Value) {
  Stream.WriteValue<uint8_t>(Value ? 1 : 0);
}

bool read_boolean(platform::TStream& Stream) {
  return Stream.ReadValue<uint8_t>() != 0;
}

constexpr int32_t kBooleanSaveSize = 1;

}  // namespace

int32_t compare_booleans(bool A, bool B) {
  if (A == B) return 0;
  return A ? 1 : -1;
}

// --- TPr_Boolean ---

TPr_Boolean::TPr_Boolean(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPropertyObject(ID_, Name_, ParentObject_, pkBoolean) {}

void TPr_Boolean::SetValue_Boolean(bool Value) {
  FValue = Value;
  mark_changed();
}

bool TPr_Boolean::AssignValue(TCustomPropertyObject* Source) {
  return assign_boolean_value(*this, Source);
}

std::string TPr_Boolean::GetValueAsString() {
  return shown_yes_no(*this, FValue);
}

void TPr_Boolean::Assign(const TPropertyObject& Source) {
  FValue = assign_source_cast<TPr_Boolean>(Source).FValue;
  TPropertyObject::Assign(Source);
}

int32_t TPr_Boolean::GetSaveSize() const {
  return TPropertyObject::GetSaveSize() + kBooleanSaveSize;
}

void TPr_Boolean::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  write_boolean(mStream, FValue);
}

void TPr_Boolean::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  FValue = read_boolean(mStream);
}

// --- TPr_Boolean_Short ---

TPr_Boolean_Short::TPr_Boolean_Short(TPropertyObject* SourceProperty_,
                                     TUniversalObject* ParentObject_, TPropertyKind PK_)
    : TPropertyObject_Short(SourceProperty_, ParentObject_, PK_) {}

void TPr_Boolean_Short::SetValue_Boolean(bool Value) {
  FValue = Value;
  mark_changed();
}

int32_t TPr_Boolean_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  const auto* other = dynamic_cast<const TPr_Boolean_Short*>(ValueToCompare);
  if (!other) return -2;
  return compare_booleans(FValue, other->FValue);
}

bool TPr_Boolean_Short::AssignValue(TCustomPropertyObject* Source) {
  return assign_boolean_value(*this, Source);
}

std::string TPr_Boolean_Short::GetValueAsString() {
  return shown_yes_no(*this, FValue);
}

void TPr_Boolean_Short::SetStandardValue() {
  if (const auto* source = dynamic_cast<const TPr_Boolean*>(GetSourceProperty()))
    FValue = source->GetValue_Boolean();
}

void TPr_Boolean_Short::Assign(const TPropertyObject_Short& Source) {
  FValue = assign_source_cast<TPr_Boolean_Short>(Source).FValue;
  TPropertyObject_Short::Assign(Source);
}

int32_t TPr_Boolean_Short::GetSaveSize() const {
  return TPropertyObject_Short::GetSaveSize() + kBooleanSaveSize;
}

void TPr_Boolean_Short::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  write_boolean(mStream, FValue);
}

void TPr_Boolean_Short::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  FValue = read_boolean(mStream);
}

}  // namespace objectlist
