#include "objectlist/pr_text.h"

#include "platform/text_compare.h"

namespace objectlist {

TPr_Text::TPr_Text(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPr_Text(ID_, Name_, ParentObject_, pkText) {}

TPr_Text::TPr_Text(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
                   TPropertyKind PropertyKind_)
    : TPropertyObject(ID_, Name_, ParentObject_, PropertyKind_) {}

void TPr_Text::SetValue_Text(const std::string& Value) {
  FValue = Value;
  mark_changed();
}

void TPr_Text::SetViewHeight(int16_t Value) {
  FViewHeight = Value;
  mark_changed();
}

bool TPr_Text::AssignValue(TCustomPropertyObject* Source) {
  std::string text;
  if (!text_value_of(Source, text)) return false;
  SetValue_Text(text);
  return true;
}

std::string TPr_Text::GetValueAsString() {
  std::string text = FValue;
  DoGetValueAsString(text);
  return text;
}

void TPr_Text::Assign(const TPropertyObject& Source) {
  const auto& source = assign_source_cast<TPr_Text>(Source);
  FValue = source.FValue;
  FViewHeight = source.FViewHeight;
  TPropertyObject::Assign(Source);
}

TPr_Text_Short::TPr_Text_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                               TPropertyKind PK_)
    : TPropertyObject_Short(SourceProperty_, ParentObject_, PK_) {}

void TPr_Text_Short::SetValue_Text(const std::string& Value) {
  FValue = Value;
  mark_changed();
}

void TPr_Text_Short::SetViewHeight(int16_t Value) {
  FViewHeight = Value;
  mark_changed();
}

int32_t TPr_Text_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  const auto* other = dynamic_cast<const TPr_Text_Short*>(ValueToCompare);
  if (!other) return -2;
  return platform::AnsiCompareStr(FValue, other->FValue);
}

bool TPr_Text_Short::AssignValue(TCustomPropertyObject* Source) {
  std::string text;
  if (!text_value_of(Source, text)) return false;
  SetValue_Text(text);
  return true;
}

std::string TPr_Text_Short::GetValueAsString() {
  std::string text = FValue;
  DoGetValueAsString(text);
  return text;
}

void TPr_Text_Short::SetStandardValue() {
  if (const auto* source = dynamic_cast<const TPr_Text*>(GetSourceProperty())) {
    FValue = source->GetValue_Text();
    FViewHeight = source->GetViewHeight();
  }
}

void TPr_Text_Short::Assign(const TPropertyObject_Short& Source) {
  const auto& source = assign_source_cast<TPr_Text_Short>(Source);
  FValue = source.FValue;
  FViewHeight = source.FViewHeight;
  TPropertyObject_Short::Assign(Source);
}

bool text_value_of(const TCustomPropertyObject* Property, std::string& Text) {
  if (const auto* full = dynamic_cast<const TPr_Text*>(Property)) {
    Text = full->GetValue_Text();
    return true;
  }
  if (const auto* value = dynamic_cast<const TPr_Text_Short*>(Property)) {
    Text = value->GetValue_Text();
    return true;
  }
  return false;
}

}  // namespace objectlist
