#pragma once
// The numeric kinds: the common bases of numbers, dates and times (unit and format references),
// the integer interface, and the long-integer kind (pkLongInt) in both forms.

#include <cstdint>
#include <string>

#include "objectlist/property_object.h"

namespace objectlist {

// Numbers, dates and times: the unit and format definitions the value is shown with.
class TPr_CustomNum : public TPropertyObject {
 public:
  int32_t GetUnitDefID() const { return FUnitDefID; }
  void SetUnitDefID(int32_t Value);  // marks changed
  int32_t GetFormatDef() const { return FFormatDef; }
  void SetFormatDef(int32_t Value);  // marks changed

 protected:
  TPr_CustomNum(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
                TPropertyKind PropertyKind_);
  // Copies the unit and format references (the kinds call it from their Assign).
  void assign_unit_and_format(const TPr_CustomNum& Source);
  // The two references at the start of every value block of a definition.
  void write_unit_and_format(platform::TStream& mStream) const;
  void take_stored_unit_and_format(int32_t UnitDefID, int32_t FormatDef);

 private:
  int32_t FUnitDefID = 0;
  int32_t FFormatDef = 0;
};

class TPr_CustomNum_Short : public TPropertyObject_Short {
 public:
  // When true, a new value is tested against the source property's limits.
  bool GetValueTest_BySourceProperty() const { return FValueTest_BySourceProperty; }
  void SetValueTest_BySourceProperty(bool Value) { FValueTest_BySourceProperty = Value; }

 protected:
  using TPropertyObject_Short::TPropertyObject_Short;

 private:
  bool FValueTest_BySourceProperty = true;
};

// The integer interface of the byte, smallint and longint kinds.
class TPr_CustomNumInteger : public TPr_CustomNum {
 public:
  virtual int32_t GetValueAsInteger() const = 0;
  // True when the value afterwards equals NewValue.
  virtual bool SetValueWithInteger(int32_t NewValue) = 0;
  double GetValueAsDouble(bool& Success) const override;

 protected:
  using TPr_CustomNum::TPr_CustomNum;
};

class TPr_CustomNumInteger_Short : public TPr_CustomNum_Short {
 public:
  virtual int32_t GetValueAsInteger() const = 0;
  virtual bool SetValueWithInteger(int32_t NewValue) = 0;
  double GetValueAsDouble(bool& Success) const override;
  // CompareDoubles of the two values; -2 for a value of another class.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;

 protected:
  using TPr_CustomNum_Short::TPr_CustomNum_Short;
};

class TPr_LongInt : public TPr_CustomNumInteger {
 public:
  TPr_LongInt(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  int32_t GetValue_LongInt() const { return FValue; }
  void SetValue_LongInt(int32_t Value);  // marks changed
  int32_t GetMinValue() const { return FMinValue; }
  int32_t GetMaxValue() const { return FMaxValue; }

  int32_t GetValueAsInteger() const override { return FValue; }
  bool SetValueWithInteger(int32_t NewValue) override;
  double GetMinValueAsDouble(bool& Success) const override;
  double GetMaxValueAsDouble(bool& Success) const override;
  std::string GetValueAsString() override;
  void Assign(const TPropertyObject& Source) override;

 private:
  int32_t FValue = 0;
  int32_t FMinValue = -2147483647;  // one above the type's minimum
  int32_t FMaxValue = 2147483647;
};

class TPr_LongInt_Short : public TPr_CustomNumInteger_Short {
 public:
  TPr_LongInt_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                    TPropertyKind PK_);

  int32_t GetValue_LongInt() const { return FValue; }
  void SetValue_LongInt(int32_t Value);  // marks changed

  int32_t GetValueAsInteger() const override { return FValue; }
  bool SetValueWithInteger(int32_t NewValue) override;
  std::string GetValueAsString() override;
  // The definition's value, without marking changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;

 private:
  int32_t FValue = 0;
};

}  // namespace objectlist
