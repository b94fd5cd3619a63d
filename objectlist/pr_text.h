#pragma once
// The text kind (pkText) in both forms. The fixed-length texts and the links derive from these
// classes.

#include <cstdint>
#include <string>

#include "objectlist/property_object.h"

namespace objectlist {

class TPr_Text : public TPropertyObject {
 public:
  TPr_Text(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  const std::string& GetValue_Text() const { return FValue; }
  void SetValue_Text(const std::string& Value);  // marks changed
  // Display height in a property view; only stored.
  int16_t GetViewHeight() const { return FViewHeight; }
  void SetViewHeight(int16_t Value);  // marks changed

  // Takes the text of any text property (either form, fixed-length texts and links included).
  bool AssignValue(TCustomPropertyObject* Source) override;
  std::string GetValueAsString() override;
  void Assign(const TPropertyObject& Source) override;

 protected:
  // For the kinds derived from text, which fix their own kind.
  TPr_Text(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
           TPropertyKind PropertyKind_);

 private:
  std::string FValue;
  int16_t FViewHeight = -1;
};

class TPr_Text_Short : public TPropertyObject_Short {
 public:
  TPr_Text_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                 TPropertyKind PK_);

  const std::string& GetValue_Text() const { return FValue; }
  void SetValue_Text(const std::string& Value);  // marks changed
  int16_t GetViewHeight() const { return FViewHeight; }
  void SetViewHeight(int16_t Value);  // marks changed

  // Locale-aware and case-sensitive against another short text; -2 for other classes.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;
  bool AssignValue(TCustomPropertyObject* Source) override;
  std::string GetValueAsString() override;
  // The definition's text and view height, without marking changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;

 private:
  std::string FValue;
  int16_t FViewHeight = -1;
};

// The text of a text property of either form; false for any other property.
bool text_value_of(const TCustomPropertyObject* Property, std::string& Text);

}  // namespace objectlist
