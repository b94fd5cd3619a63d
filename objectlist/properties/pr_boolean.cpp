/*
 * Holds the yes/no logic once, in a template over the definition base and the short value base,
 * and lets Booleans and conditions take each other's values. A value from another property passes
 * through boolean_value_of and then the setter, which marks the property changed. Reading a block,
 * copying within the class and taking the standard value write the field directly instead.
 */
#include "objectlist/properties/pr_boolean.h"

#include "objectlist/properties/pr_condition.h"

namespace objectlist {

// Value is written only when the answer is true, so callers start with a local default. A null
// Property fails all four casts and answers false.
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

int32_t compare_booleans(bool A, bool B) {
  if (A == B) return 0;
  return A ? 1 : -1;
}

// --- BooleanValue ---

template <typename Base>
void BooleanValue<Base>::SetValue_Boolean(bool Value) {
  FValue = Value;
  this->mark_changed();
}

template <typename Base>
bool BooleanValue<Base>::AssignValue(TCustomPropertyObject* Source) {
  bool value = false;
  if (!boolean_value_of(Source, value)) return false;
  SetValue_Boolean(value);
  return true;
}

template <typename Base>
std::string BooleanValue<Base>::GetValueAsString() {
  std::string text = yes_no_text(FValue);
  this->DoGetValueAsString(text);
  return text;
}

// The one extra byte is the uint8 that write_value_block puts out; the two must change together.
template <typename Base>
int32_t BooleanValue<Base>::GetSaveSize() const {
  return Base::GetSaveSize() + 1;
}

template <typename Base>
void BooleanValue<Base>::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  mStream.WriteValue<uint8_t>(FValue ? 1 : 0);
}

template <typename Base>
void BooleanValue<Base>::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  FValue = mStream.ReadValue<uint8_t>() != 0;
}

// --- TPr_Boolean, TPr_Boolean_Short ---

TPr_Boolean::TPr_Boolean(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : BooleanValue(ID_, Name_, ParentObject_, pkBoolean) {}

void TPr_Boolean::Assign(const TPropertyObject& Source) {
  take_stored_value(assign_source_cast<TPr_Boolean>(Source).GetValue_Boolean());
  TPropertyObject::Assign(Source);
}

TPr_Boolean_Short::TPr_Boolean_Short(TPropertyObject* SourceProperty_,
                                     TUniversalObject* ParentObject_, TPropertyKind PK_)
    : BooleanValue(SourceProperty_, ParentObject_, PK_) {}

// A condition value answers -2 here, although AssignValue accepts it as a source.
int32_t TPr_Boolean_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  const auto* other = dynamic_cast<const TPr_Boolean_Short*>(ValueToCompare);
  if (!other) return -2;
  return compare_booleans(GetValue_Boolean(), other->GetValue_Boolean());
}

void TPr_Boolean_Short::SetStandardValue() {
  if (const auto* source = dynamic_cast<const TPr_Boolean*>(GetSourceProperty()))
    take_stored_value(source->GetValue_Boolean());
}

void TPr_Boolean_Short::Assign(const TPropertyObject_Short& Source) {
  take_stored_value(assign_source_cast<TPr_Boolean_Short>(Source).GetValue_Boolean());
  TPropertyObject_Short::Assign(Source);
}

// The template bodies live in this source file, so both forms are instantiated here for code that
// sees just the header.
template class BooleanValue<TPropertyObject>;
template class BooleanValue<TPropertyObject_Short>;

}  // namespace objectlist
