#pragma once
// The condition kind (pkCondition) in both forms: a yes/no value. Other properties name a
// condition property in their SourceConditionPropID and are shown only while it holds true.

#include <cstdint>
#include <string>

#include "objectlist/properties/property_object.h"

namespace objectlist {

class TPr_Condition : public TPropertyObject {
 public:
  TPr_Condition(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  bool GetValue_Condition() const { return FConditionValue; }
  void SetValue_Condition(bool Value);  // marks changed
  // Only stored and copied.
  uint8_t GetConditionTyp() const { return FConditionTyp; }
  void SetConditionTyp(uint8_t Value);  // marks changed
  int32_t GetConditionFormat() const { return FConditionFormat; }
  void SetConditionFormat(int32_t Value);  // marks changed

  int32_t GetSaveSize() const override;
  // Takes the value of a condition or a Boolean of either form.
  bool AssignValue(TCustomPropertyObject* Source) override;
  // "Ja" or "Nein".
  std::string GetValueAsString() override;
  void Assign(const TPropertyObject& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 private:
  bool FConditionValue = false;
  uint8_t FConditionTyp = 1;
  int32_t FConditionFormat = 0;
};

class TPr_Condition_Short : public TPropertyObject_Short {
 public:
  TPr_Condition_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                      TPropertyKind PK_);

  bool GetValue_Condition() const { return FConditionValue; }
  void SetValue_Condition(bool Value);  // marks changed

  int32_t GetSaveSize() const override;
  // 0 when equal, else 1 when the own value is true and -1 when false; -2 for other classes.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;
  // Takes the value of a condition or a Boolean of either form.
  bool AssignValue(TCustomPropertyObject* Source) override;
  std::string GetValueAsString() override;
  // The definition's value, without marking changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 private:
  bool FConditionValue = false;
};

// "Ja" or "Nein", the texts of yes/no values (conditions and Booleans).
std::string yes_no_text(bool Value);

}  // namespace objectlist
