#include "objectlist/pr_text.h"

#include <algorithm>

#include "objectlist/stream_strings.h"
#include "platform/encoding.h"
#include "platform/text_compare.h"

namespace objectlist {

namespace {

// The first versions whose text blocks carry the view height and the character count.
constexpr int32_t kFirstViewHeightVersion = 11;
constexpr int32_t kFirstCharCountVersion = 16;

void write_text_block(platform::TStream& Stream, const std::string& Value, int16_t ViewHeight,
                      int32_t Version) {
  WriteUniString(Stream, Value, Version);
  Stream.WriteValue<int16_t>(ViewHeight);
}

struct TextBlock {
  std::string value;
  int16_t view_height;
};

TextBlock read_text_block(platform::TStream& Stream, int32_t Version) {
  TextBlock block{ReadUniString(Stream, Version), -1};
  if (Version >= kFirstViewHeightVersion) block.view_height = Stream.ReadValue<int16_t>();
  return block;
}

int32_t text_save_size(const std::string& Value) {
  return 6 + static_cast<int32_t>(platform::Utf16Length(Value));
}

void write_char_count(platform::TStream& Stream, int32_t CharCount, int32_t Version) {
  if (Version >= kFirstCharCountVersion) Stream.WriteValue<int32_t>(CharCount);
}

// Below version 16 the count of the kind stays.
int32_t read_char_count(platform::TStream& Stream, int32_t Version, int32_t CharCount) {
  return Version >= kFirstCharCountVersion ? Stream.ReadValue<int32_t>() : CharCount;
}

// The first CharCount UTF-16 code units; a count of 0 or less leaves nothing.
std::string cut_text(const std::string& Text, int32_t CharCount) {
  return platform::Utf8CutToUtf16Length(Text, static_cast<size_t>(std::max(CharCount, 0)));
}

std::string shown_text(TCustomPropertyObject& Property, const std::string& Value) {
  std::string text = Value;
  Property.DoGetValueAsString(text);
  return text;
}

}  // namespace

// --- TPr_Text ---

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
  return shown_text(*this, FValue);
}

void TPr_Text::Assign(const TPropertyObject& Source) {
  const auto& source = assign_source_cast<TPr_Text>(Source);
  FValue = source.FValue;
  FViewHeight = source.FViewHeight;
  TPropertyObject::Assign(Source);
}

int32_t TPr_Text::GetSaveSize() const {
  return TPropertyObject::GetSaveSize() + text_save_size(FValue);
}

void TPr_Text::write_value_block(platform::TStream& mStream, int32_t Version) const {
  write_text_block(mStream, FValue, FViewHeight, Version);
}

void TPr_Text::read_value_block(platform::TStream& mStream, int32_t Version) {
  TextBlock block = read_text_block(mStream, Version);
  take_stored_text(std::move(block.value), block.view_height);
}

void TPr_Text::take_stored_text(std::string Value, int16_t ViewHeight) {
  FValue = std::move(Value);
  FViewHeight = ViewHeight;
}

// --- TPr_Text_Short ---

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
  return shown_text(*this, FValue);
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

int32_t TPr_Text_Short::GetSaveSize() const {
  return TPropertyObject_Short::GetSaveSize() + text_save_size(FValue);
}

void TPr_Text_Short::write_value_block(platform::TStream& mStream, int32_t Version) const {
  write_text_block(mStream, FValue, FViewHeight, Version);
}

void TPr_Text_Short::read_value_block(platform::TStream& mStream, int32_t Version) {
  TextBlock block = read_text_block(mStream, Version);
  take_stored_text(std::move(block.value), block.view_height);
}

void TPr_Text_Short::take_stored_text(std::string Value, int16_t ViewHeight) {
  FValue = std::move(Value);
  FViewHeight = ViewHeight;
}

// --- TPr_CharN ---

TPr_CharN::TPr_CharN(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
                     int32_t CharCount_, TPropertyKind PropertyKind_)
    : TPr_Text(ID_, Name_, ParentObject_, PropertyKind_), FCharCount(CharCount_) {}

void TPr_CharN::SetValue_CharN(const std::string& Value) {
  SetValue_Text(cut_text(Value, FCharCount));
}

void TPr_CharN::SetMaxCharCount(int32_t Value) {
  if (Value <= 0) return;
  FCharCount = Value;
  mark_changed();
  SetValue_CharN(GetValue_Text());
}

bool TPr_CharN::AssignValue(TCustomPropertyObject* Source) {
  std::string text;
  if (!text_value_of(Source, text)) return false;
  SetValue_CharN(text);
  return true;
}

void TPr_CharN::Assign(const TPropertyObject& Source) {
  SetMaxCharCount(assign_source_cast<TPr_CharN>(Source).FCharCount);
  TPr_Text::Assign(Source);
}

int32_t TPr_CharN::GetSaveSize() const {
  return TPr_Text::GetSaveSize() + 4;
}

void TPr_CharN::write_value_block(platform::TStream& mStream, int32_t Version) const {
  TPr_Text::write_value_block(mStream, Version);
  write_char_count(mStream, FCharCount, Version);
}

void TPr_CharN::read_value_block(platform::TStream& mStream, int32_t Version) {
  TextBlock block = read_text_block(mStream, Version);
  FCharCount = read_char_count(mStream, Version, FCharCount);
  take_stored_text(std::move(block.value), block.view_height);
}

// --- TPr_CharN_Short ---

TPr_CharN_Short::TPr_CharN_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                                 TPropertyKind PK_)
    : TPr_Text_Short(SourceProperty_, ParentObject_, PK_), FCharCount(fixed_text_length(PK_)) {}

void TPr_CharN_Short::SetValue_CharN(const std::string& Value) {
  SetValue_Text(cut_text(Value, FCharCount));
}

void TPr_CharN_Short::SetMaxCharCount(int32_t Value) {
  if (Value <= 0) return;
  FCharCount = Value;
  mark_changed();
  SetValue_CharN(GetValue_Text());
}

int32_t TPr_CharN_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  if (!dynamic_cast<const TPr_CharN_Short*>(ValueToCompare)) return -2;
  return TPr_Text_Short::CompareValue(ValueToCompare);
}

bool TPr_CharN_Short::AssignValue(TCustomPropertyObject* Source) {
  std::string text;
  if (!text_value_of(Source, text)) return false;
  SetValue_CharN(text);
  return true;
}

void TPr_CharN_Short::Assign(const TPropertyObject_Short& Source) {
  FCharCount = assign_source_cast<TPr_CharN_Short>(Source).FCharCount;
  TPr_Text_Short::Assign(Source);
}

int32_t TPr_CharN_Short::GetSaveSize() const {
  return TPr_Text_Short::GetSaveSize() + 4;
}

void TPr_CharN_Short::write_value_block(platform::TStream& mStream, int32_t Version) const {
  TPr_Text_Short::write_value_block(mStream, Version);
  write_char_count(mStream, FCharCount, Version);
}

void TPr_CharN_Short::read_value_block(platform::TStream& mStream, int32_t Version) {
  TextBlock block = read_text_block(mStream, Version);
  FCharCount = read_char_count(mStream, Version, FCharCount);
  take_stored_text(std::move(block.value), block.view_height);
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

int32_t fixed_text_length(TPropertyKind Kind) {
  switch (Kind) {
    case pkChar5:
      return 5;
    case pkChar10:
      return 10;
    case pkChar20:
      return 20;
    case pkChar35:
      return 35;
    case pkChar50:
      return 50;
    case pkChar75:
      return 75;
    case pkChar100:
      return 100;
    default:
      return 0;
  }
}

}  // namespace objectlist
