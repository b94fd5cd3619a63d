/*
 * Stores a string, a view height and, for the fixed-length kinds, a character limit, for full and
 * short properties alike. TextValue puts the text on top of either base class, and FixedTextValue
 * puts the limit on top of either text class. Edits go through SetValue_Text, which marks the
 * property changed; stream reads, Assign and standard values go through take_stored_text, which
 * stores without marking or cutting. Reading collects a complete block in a TextBlock before the
 * text reaches the property.
 */
#include "objectlist/properties/pr_text.h"

#include <algorithm>

#include "objectlist/format/stream_strings.h"
#include "platform/encoding.h"
#include "platform/text_compare.h"

namespace objectlist {

namespace {

// The first versions whose text blocks carry the view height and the character count.
constexpr int32_t kFirstViewHeightVersion = 11;
constexpr int32_t kFirstCharCountVersion = 16;

// The first CharCount UTF-16 code units; a count of 0 or less leaves nothing.
std::string cut_text(const std::string& Text, int32_t CharCount) {
  // The clamp has to come before the cast: -1 converted to size_t would be a huge length and
  // nothing would be cut.
  return platform::Utf8CutToUtf16Length(Text, static_cast<size_t>(std::max(CharCount, 0)));
}

struct TextBlock {
  std::string value;
  int16_t view_height;
};

// The whole block is read before anything is stored, so that a block cut short changes nothing.
TextBlock read_text_block(platform::TStream& Stream, int32_t Version) {
  // The -1 stays when the version is below 11. Version 10 consumes just the string, version 11
  // another two bytes for the height.
  TextBlock block{ReadUniString(Stream, Version), -1};
  if (Version >= kFirstViewHeightVersion) block.view_height = Stream.ReadValue<int16_t>();
  return block;
}

}  // namespace

// --- TextValue ---

template <typename Base>
void TextValue<Base>::SetValue_Text(const std::string& Value) {
  // No comparison with the old text, so storing an equal text marks the property changed as well.
  FValue = Value;
  this->mark_changed();
}

template <typename Base>
void TextValue<Base>::SetViewHeight(int16_t Value) {
  FViewHeight = Value;
  this->mark_changed();
}

// Takes the text alone; the view height stays. A null or non-text source returns false and leaves
// the property untouched and unmarked.
template <typename Base>
bool TextValue<Base>::AssignValue(TCustomPropertyObject* Source) {
  std::string text;
  if (!text_value_of(Source, text)) return false;
  SetValue_Text(text);
  return true;
}

template <typename Base>
std::string TextValue<Base>::GetValueAsString() {
  // DoGetValueAsString works on a copy, so nothing it does to the string reaches FValue.
  std::string text = FValue;
  this->DoGetValueAsString(text);
  return text;
}

template <typename Base>
int32_t TextValue<Base>::GetSaveSize() const {
  // Counts UTF-16 code units, not the bytes FValue occupies: "Größe" takes 7 bytes in UTF-8 but
  // has 5 units, so it adds 11.
  return Base::GetSaveSize() + 6 + static_cast<int32_t>(platform::Utf16Length(FValue));
}

template <typename Base>
void TextValue<Base>::write_value_block(platform::TStream& mStream, int32_t Version) const {
  WriteUniString(mStream, FValue, Version);
  mStream.WriteValue<int16_t>(FViewHeight);
}

template <typename Base>
void TextValue<Base>::read_value_block(platform::TStream& mStream, int32_t Version) {
  TextBlock block = read_text_block(mStream, Version);
  take_stored_text(std::move(block.value), block.view_height);
}

// Value is passed by value so that the stream readers can move their string in, while the Assign
// methods hand over a reference and get a copy.
template <typename Base>
void TextValue<Base>::take_stored_text(std::string Value, int16_t ViewHeight) {
  FValue = std::move(Value);
  FViewHeight = ViewHeight;
}

// --- TPr_Text, TPr_Text_Short ---

TPr_Text::TPr_Text(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPr_Text(ID_, Name_, ParentObject_, pkText) {}

TPr_Text::TPr_Text(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
                   TPropertyKind PropertyKind_)
    : TextValue(ID_, Name_, ParentObject_, PropertyKind_) {}

void TPr_Text::Assign(const TPropertyObject& Source) {
  const auto& source = assign_source_cast<TPr_Text>(Source);
  take_stored_text(source.GetValue_Text(), source.GetViewHeight());
  TPropertyObject::Assign(Source);
}

TPr_Text_Short::TPr_Text_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                               TPropertyKind PK_)
    : TextValue(SourceProperty_, ParentObject_, PK_) {}

// A fixed-length short value passes the cast too, because its class derives from this one. Null
// ends in -2 like a foreign class.
int32_t TPr_Text_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  const auto* other = dynamic_cast<const TPr_Text_Short*>(ValueToCompare);
  if (!other) return -2;
  return platform::AnsiCompareStr(GetValue_Text(), other->GetValue_Text());
}

void TPr_Text_Short::SetStandardValue() {
  // The cast also accepts the fixed-length definitions, which derive from TPr_Text. With any other
  // source, or none, the current text and height stay.
  if (const auto* source = dynamic_cast<const TPr_Text*>(GetSourceProperty()))
    take_stored_text(source->GetValue_Text(), source->GetViewHeight());
}

void TPr_Text_Short::Assign(const TPropertyObject_Short& Source) {
  const auto& source = assign_source_cast<TPr_Text_Short>(Source);
  take_stored_text(source.GetValue_Text(), source.GetViewHeight());
  TPropertyObject_Short::Assign(Source);
}

// --- FixedTextValue ---

template <typename TextBase>
void FixedTextValue<TextBase>::SetValue_CharN(const std::string& Value) {
  // Cuts first, so the stored text fits the limit when it is marked: with a limit of 5, "Hamburg"
  // becomes "Hambu". A limit of 0 leaves an empty text.
  this->SetValue_Text(cut_text(Value, FCharCount));
}

template <typename TextBase>
void FixedTextValue<TextBase>::SetMaxCharCount(int32_t Value) {
  if (Value <= 0) return;
  FCharCount = Value;
  this->mark_changed();
  // Needs the new FCharCount, so it comes after the assignment above. Going from 10 to 5 turns
  // "Abteilung" into "Abtei", and raising the limit again does not bring the rest back. Passing
  // the property's own text is fine because cut_text builds a new string.
  SetValue_CharN(this->GetValue_Text());
}

// Repeats the base method because that one calls SetValue_Text, which is not virtual and would
// store the text uncut.
template <typename TextBase>
bool FixedTextValue<TextBase>::AssignValue(TCustomPropertyObject* Source) {
  std::string text;
  if (!text_value_of(Source, text)) return false;
  SetValue_CharN(text);
  return true;
}

template <typename TextBase>
int32_t FixedTextValue<TextBase>::GetSaveSize() const {
  // The 4 bytes of the count are included whatever the version, since this method is not told
  // which one will be written.
  return TextBase::GetSaveSize() + 4;
}

template <typename TextBase>
void FixedTextValue<TextBase>::write_value_block(platform::TStream& mStream,
                                                 int32_t Version) const {
  TextBase::write_value_block(mStream, Version);
  if (Version >= kFirstCharCountVersion) mStream.WriteValue<int32_t>(FCharCount);
}

template <typename TextBase>
void FixedTextValue<TextBase>::read_value_block(platform::TStream& mStream, int32_t Version) {
  // Does not call the base reader, which would store the text before the count is read. If reading
  // the count throws, text, height and limit all keep their old values.
  TextBlock block = read_text_block(mStream, Version);
  if (Version >= kFirstCharCountVersion) FCharCount = mStream.ReadValue<int32_t>();
  this->take_stored_text(std::move(block.value), block.view_height);
}

// --- TPr_CharN, TPr_CharN_Short ---

TPr_CharN::TPr_CharN(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
                     int32_t CharCount_, TPropertyKind PropertyKind_)
    : FixedTextValue(ID_, Name_, ParentObject_, PropertyKind_) {
  // Replaces the count derived from the kind, without the change mark that SetMaxCharCount would
  // set.
  take_char_count(CharCount_);
}

void TPr_CharN::Assign(const TPropertyObject& Source) {
  // Marks this property changed and cuts its old text, which the next call replaces. In the
  // reverse order the new text would be cut: a source with limit 5 and a stored text of 8 units
  // hands over all 8. A source count of 0 or less leaves the own limit as it is.
  SetMaxCharCount(assign_source_cast<TPr_CharN>(Source).GetMaxCharCount());
  TPr_Text::Assign(Source);
}

TPr_CharN_Short::TPr_CharN_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                                 TPropertyKind PK_)
    : FixedTextValue(SourceProperty_, ParentObject_, PK_) {}

int32_t TPr_CharN_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  // Narrower than the base check: a plain short text is refused here, although TPr_Text_Short
  // accepts a fixed-length value as its argument.
  if (!dynamic_cast<const TPr_CharN_Short*>(ValueToCompare)) return -2;
  return TPr_Text_Short::CompareValue(ValueToCompare);
}

void TPr_CharN_Short::Assign(const TPropertyObject_Short& Source) {
  // Unlike the full form, copies the count as it is, even 0 or less, and neither marks nor cuts.
  take_char_count(assign_source_cast<TPr_CharN_Short>(Source).GetMaxCharCount());
  TPr_Text_Short::Assign(Source);
}

// Two casts are needed because the full and short text classes share no text base. Derived classes
// match as well; null fails both casts, and Text is then left alone.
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

// Gives FixedTextValue its first limit. The full classes then overwrite it with the count in their
// TPr_CharFixed alias, so a changed length has to be changed in both places.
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

// The template bodies live in this file, so other files link against these instantiations. They
// must stay below the member definitions, and a further base class needs its own line here.
template class TextValue<TPropertyObject>;
template class TextValue<TPropertyObject_Short>;
template class FixedTextValue<TPr_Text>;
template class FixedTextValue<TPr_Text_Short>;

}  // namespace objectlist
