#pragma once
// The Boolean kind (pkBoolean) in both forms. Value block: uint8, 0 False and 1 True (any
// nonzero byte reads as True).

#include <cstdint>
#include <string>

#include "objectlist/properties/property_object.h"

namespace objectlist {

// The yes/no value that both forms hold, on top of Base.
template <typename Base>
class BooleanValue : public Base {
 public:
  bool GetValue_Boolean() const { return FValue; }
  void SetValue_Boolean(bool Value);  // marks changed

  // Takes the value of a Boolean or a condition of either form.
  bool AssignValue(TCustomPropertyObject* Source) override;
  // "Ja" or "Nein".
  std::string GetValueAsString() override;
  int32_t GetSaveSize() const override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 protected:
  using Base::Base;
  void take_stored_value(bool Value) { FValue = Value; }

 private:
  bool FValue = false;
};

class TPr_Boolean : public BooleanValue<TPropertyObject> {
 public:
  TPr_Boolean(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  void Assign(const TPropertyObject& Source) override;
};

class TPr_Boolean_Short : public BooleanValue<TPropertyObject_Short> {
 public:
  TPr_Boolean_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                    TPropertyKind PK_);

  // 0 when equal, else 1 when the own value is true and -1 when false; -2 for other classes.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;
  // The definition's value, without marking changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;
};

// The value of a Boolean or a condition property of either form; false for any other property.
bool boolean_value_of(const TCustomPropertyObject* Property, bool& Value);

// 0 when equal, 1 when A is true and B false, -1 when A is false and B true.
int32_t compare_booleans(bool A, bool B);

}  // namespace objectlist
