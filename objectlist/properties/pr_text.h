#pragma once
// The text kind (pkText) and the fixed-length texts (pkChar5 ... pkChar100) in both forms. The
// links derive from the text classes too.
//
// Value block, full and short alike: string Value_Text; int16 ViewHeight (read from version 11
// on, -1 below); fixed-length texts then int32 MaxCharCount (written and read from version 16 on;
// below, the count of the kind stays).

#include <cstdint>
#include <string>

#include "objectlist/properties/property_object.h"

namespace objectlist {

// The text of a text property of either form; false for any other property.
bool text_value_of(const TCustomPropertyObject* Property, std::string& Text);

// The character count of pkChar5 ... pkChar100; 0 for every other kind.
int32_t fixed_text_length(TPropertyKind Kind);

// The text and view height that both forms of the text kinds hold, on top of Base.
template <typename Base>
class TextValue : public Base {
 public:
  const std::string& GetValue_Text() const { return FValue; }
  void SetValue_Text(const std::string& Value);  // marks changed
  // Display height in a property view; only stored.
  int16_t GetViewHeight() const { return FViewHeight; }
  void SetViewHeight(int16_t Value);  // marks changed

  // Takes the text of any text property (either form, fixed-length texts and links included).
  bool AssignValue(TCustomPropertyObject* Source) override;
  std::string GetValueAsString() override;
  int32_t GetSaveSize() const override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 protected:
  using Base::Base;
  // Text and view height as read from a stream or copied: stored as they are, not marked.
  void take_stored_text(std::string Value, int16_t ViewHeight);

 private:
  std::string FValue;
  int16_t FViewHeight = -1;
};

class TPr_Text : public TextValue<TPropertyObject> {
 public:
  TPr_Text(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  void Assign(const TPropertyObject& Source) override;

 protected:
  // For the kinds derived from text, which fix their own kind.
  TPr_Text(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
           TPropertyKind PropertyKind_);
};

class TPr_Text_Short : public TextValue<TPropertyObject_Short> {
 public:
  TPr_Text_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                 TPropertyKind PK_);

  // Locale-aware and case-sensitive against another short text; -2 for other classes.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;
  // The definition's text and view height, without marking changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;
};

// A text of at most MaxCharCount characters, counted in UTF-16 code units, on top of TextBase.
// Only writes through Value_CharN, MaxCharCount and AssignValue cut; Value_Text, streams, Assign
// and the standard value store the text as it comes.
template <typename TextBase>
class FixedTextValue : public TextBase {
 public:
  const std::string& GetValue_CharN() const { return this->GetValue_Text(); }
  void SetValue_CharN(const std::string& Value);  // cut to MaxCharCount, marks changed
  int32_t GetMaxCharCount() const { return FCharCount; }
  // 0 or less is ignored; otherwise marks changed and cuts the text to the new count.
  void SetMaxCharCount(int32_t Value);

  // Takes the text of any text property, cut to MaxCharCount.
  bool AssignValue(TCustomPropertyObject* Source) override;
  int32_t GetSaveSize() const override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 protected:
  using TextBase::TextBase;
  void take_char_count(int32_t CharCount) { FCharCount = CharCount; }

 private:
  // Starts as the count of the kind the property was created with.
  int32_t FCharCount = fixed_text_length(this->GetPropertyKind());
};

class TPr_CharN : public FixedTextValue<TPr_Text> {
 public:
  // The count first, then the text uncut.
  void Assign(const TPropertyObject& Source) override;

 protected:
  TPr_CharN(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
            int32_t CharCount_, TPropertyKind PropertyKind_);
};

// One class per fixed length; each only fixes the count and the kind.
template <TPropertyKind Kind, int32_t CharCount>
class TPr_CharFixed : public TPr_CharN {
 public:
  TPr_CharFixed(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
      : TPr_CharN(ID_, Name_, ParentObject_, CharCount, Kind) {}
};
using TPr_Char5 = TPr_CharFixed<pkChar5, 5>;
using TPr_Char10 = TPr_CharFixed<pkChar10, 10>;
using TPr_Char20 = TPr_CharFixed<pkChar20, 20>;
using TPr_Char35 = TPr_CharFixed<pkChar35, 35>;
using TPr_Char50 = TPr_CharFixed<pkChar50, 50>;
using TPr_Char75 = TPr_CharFixed<pkChar75, 75>;
using TPr_Char100 = TPr_CharFixed<pkChar100, 100>;

// One class for all fixed lengths; the count starts as the kind's.
class TPr_CharN_Short : public FixedTextValue<TPr_Text_Short> {
 public:
  TPr_CharN_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                  TPropertyKind PK_);

  // As text against another fixed-length value; -2 for other classes.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;
  // Value, view height and count, uncut.
  void Assign(const TPropertyObject_Short& Source) override;
};

}  // namespace objectlist
