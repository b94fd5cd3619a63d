#pragma once
// The numeric kinds in both forms: the common bases of numbers, dates and times (unit and format
// references), the integer interface (byte, smallint, longint), the real interface (single,
// double, money, whose storage is the amount times 10000) and the unsigned kind (cardinal).
//
// A full form holds its value between inclusive limits. A written value is compared with the
// limits as amounts, in double precision, and refused with a message when it lies outside; a
// written limit is refused with a message when the value would lie outside it. The
// numeric-interface setters first test the argument against what the storage can take (a
// failure answers false silently), convert it, write it through the checked setter and answer
// whether the stored field equals the argument. A short form holds only its value; it tests a
// new value against its source's limits only while ValueTest_BySourceProperty is set.
//
// Value blocks, without version gates, taken from a stream without checks: a full form writes
// int32 UnitDefID, int32 FormatDef, then value, minimum and maximum in the storage type; a short
// form writes only the value.

#include <cstdint>
#include <string>

#include "objectlist/properties/property_object.h"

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
  virtual bool SetValueWithInteger(int32_t NewValue) = 0;
  virtual int32_t GetMaxValueAsInteger() const = 0;
  virtual bool SetMaxValueWithInteger(int32_t NewMaxValue) = 0;
  virtual int32_t GetMinValueAsInteger() const = 0;
  virtual bool SetMinValueWithInteger(int32_t NewMinValue) = 0;
  virtual bool SetAllValuesWithInteger(int32_t NewValue, int32_t NewMinValue,
                                       int32_t NewMaxValue) = 0;

  double GetValueAsDouble(bool& Success) const override;
  double GetMinValueAsDouble(bool& Success) const override;
  double GetMaxValueAsDouble(bool& Success) const override;
  // Takes the value of an integer kind of either form through SetValueWithInteger; true also
  // when that refused it.
  bool AssignValue(TCustomPropertyObject* Source) override;

 protected:
  using TPr_CustomNum::TPr_CustomNum;
};

class TPr_CustomNumInteger_Short : public TPr_CustomNum_Short {
 public:
  virtual int32_t GetValueAsInteger() const = 0;
  virtual bool SetValueWithInteger(int32_t NewValue) = 0;

  double GetValueAsDouble(bool& Success) const override;
  bool AssignValue(TCustomPropertyObject* Source) override;

 protected:
  using TPr_CustomNum_Short::TPr_CustomNum_Short;
};

// The real interface of the single, double and money kinds; money answers amounts.
class TPr_CustomNumReal : public TPr_CustomNum {
 public:
  using TPropertyObject::GetMaxValueAsDouble;
  using TPropertyObject::GetMinValueAsDouble;
  using TPropertyObject::GetValueAsDouble;
  virtual double GetValueAsDouble() const = 0;
  virtual bool SetValueWithDouble(double NewValue) = 0;
  virtual double GetMaxValueAsDouble() const = 0;
  virtual bool SetMaxValueWithDouble(double NewMaxValue) = 0;
  virtual double GetMinValueAsDouble() const = 0;
  virtual bool SetMinValueWithDouble(double NewMinValue) = 0;
  virtual bool SetAllValuesWithDouble(double NewValue, double NewMinValue, double NewMaxValue) = 0;

  double GetValueAsDouble(bool& Success) const override;
  double GetMinValueAsDouble(bool& Success) const override;
  double GetMaxValueAsDouble(bool& Success) const override;
  // Takes the value of a real or an integer kind of either form through SetValueWithDouble;
  // true also when that refused it.
  bool AssignValue(TCustomPropertyObject* Source) override;

 protected:
  using TPr_CustomNum::TPr_CustomNum;
};

class TPr_CustomNumReal_Short : public TPr_CustomNum_Short {
 public:
  using TPropertyObject_Short::GetValueAsDouble;
  virtual double GetValueAsDouble() const = 0;
  virtual bool SetValueWithDouble(double NewValue) = 0;

  double GetValueAsDouble(bool& Success) const override;
  bool AssignValue(TCustomPropertyObject* Source) override;

 protected:
  using TPr_CustomNum_Short::TPr_CustomNum_Short;
};

// The storage of each numeric kind; its rules (range test, conversion, text) live with the
// implementation.
struct ByteNumber {
  using type = uint8_t;
};
struct SmallIntNumber {
  using type = int16_t;
};
struct LongIntNumber {
  using type = int32_t;
};
struct CardinalNumber {
  using type = uint32_t;
};
struct SingleNumber {
  using type = float;
};
struct DoubleNumber {
  using type = double;
};
// The amount times 10000.
struct MoneyNumber {
  using type = int64_t;
};

// Value and inclusive limits of a full numeric kind, on top of its interface Base.
template <typename Storage, typename Base>
class NumberWithLimits : public Base {
 public:
  using Number = typename Storage::type;

  Number GetMinValue() const { return FMinValue; }
  void SetMinValue(Number Value);  // refused with a message when above the value
  Number GetMaxValue() const { return FMaxValue; }
  void SetMaxValue(Number Value);  // refused with a message when below the value
  // The value in the storage type (the kinds name it Value_Byte ... Value_Money).
  Number value() const { return FValue; }

  std::string GetValueAsString() override;
  // Value and limits of a definition of the same class, with the checks and messages of the
  // all-values setters (a refused source leaves them), then unit, format and the base fields.
  void Assign(const TPropertyObject& Source) override;
  int32_t GetSaveSize() const override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 protected:
  NumberWithLimits(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
                   TPropertyKind PropertyKind_, Number MinValue, Number MaxValue);
  // Stores Value and marks changed unless it lies outside the limits (message).
  void set_value(Number Value);
  // The all-values rule: the new maximum not below the new minimum and the new value within
  // them (messages), then all three stored. The amounts are the arguments as given.
  bool set_all_values(double NewAmount, double NewMinAmount, double NewMaxAmount, Number NewValue,
                      Number NewMinValue, Number NewMaxValue);
  // The numeric-interface writes, with an int32 or a double argument: the range test and the
  // conversion (a failure answers false without a message), the checked write, then whether the
  // field holds the argument.
  template <typename Argument>
  bool write_value(Argument Value);
  template <typename Argument>
  bool write_min_value(Argument Value);
  template <typename Argument>
  bool write_max_value(Argument Value);
  template <typename Argument>
  bool write_all_values(Argument Value, Argument MinValue, Argument MaxValue);

 private:
  Number FValue{};
  Number FMinValue;
  Number FMaxValue;
};

template <typename Storage>
class IntegerWithLimits : public NumberWithLimits<Storage, TPr_CustomNumInteger> {
 public:
  int32_t GetValueAsInteger() const override;
  bool SetValueWithInteger(int32_t NewValue) override;
  int32_t GetMaxValueAsInteger() const override;
  bool SetMaxValueWithInteger(int32_t NewMaxValue) override;
  int32_t GetMinValueAsInteger() const override;
  bool SetMinValueWithInteger(int32_t NewMinValue) override;
  bool SetAllValuesWithInteger(int32_t NewValue, int32_t NewMinValue, int32_t NewMaxValue) override;

 protected:
  using NumberWithLimits<Storage, TPr_CustomNumInteger>::NumberWithLimits;
};

template <typename Storage>
class RealWithLimits : public NumberWithLimits<Storage, TPr_CustomNumReal> {
 public:
  using TPr_CustomNumReal::GetMaxValueAsDouble;
  using TPr_CustomNumReal::GetMinValueAsDouble;
  using TPr_CustomNumReal::GetValueAsDouble;
  double GetValueAsDouble() const override;
  bool SetValueWithDouble(double NewValue) override;
  double GetMaxValueAsDouble() const override;
  bool SetMaxValueWithDouble(double NewMaxValue) override;
  double GetMinValueAsDouble() const override;
  bool SetMinValueWithDouble(double NewMinValue) override;
  bool SetAllValuesWithDouble(double NewValue, double NewMinValue, double NewMaxValue) override;

 protected:
  using NumberWithLimits<Storage, TPr_CustomNumReal>::NumberWithLimits;
};

// The value of a short numeric kind; Full is the definition class whose limits it is tested
// against.
template <typename Storage, typename Base, typename Full>
class NumberValue : public Base {
 public:
  using Number = typename Storage::type;

  Number value() const { return FValue; }

  // CompareDoubles of the two amounts against a value of the same class; -2 otherwise.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;
  std::string GetValueAsString() override;
  // The definition's value, without check and without marking changed.
  void SetStandardValue() override;
  // The value of a value of the same class, unchecked, then the base fields.
  void Assign(const TPropertyObject_Short& Source) override;
  int32_t GetSaveSize() const override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 protected:
  using Base::Base;
  // Stores Value and marks changed; with ValueTest_BySourceProperty and a source of class Full,
  // a value outside the source's limits is refused with a message.
  void set_value(Number Value);
  // The numeric-interface write, as for definitions.
  template <typename Argument>
  bool write_value(Argument Value);

 private:
  Number FValue{};
};

template <typename Storage, typename Full>
class IntegerValue : public NumberValue<Storage, TPr_CustomNumInteger_Short, Full> {
 public:
  int32_t GetValueAsInteger() const override;
  bool SetValueWithInteger(int32_t NewValue) override;

 protected:
  using NumberValue<Storage, TPr_CustomNumInteger_Short, Full>::NumberValue;
};

template <typename Storage, typename Full>
class RealValue : public NumberValue<Storage, TPr_CustomNumReal_Short, Full> {
 public:
  using TPr_CustomNumReal_Short::GetValueAsDouble;
  double GetValueAsDouble() const override;
  bool SetValueWithDouble(double NewValue) override;

 protected:
  using NumberValue<Storage, TPr_CustomNumReal_Short, Full>::NumberValue;
};

// --- The kinds. Defaults: value 0; limits as each constructor states. ---

class TPr_Byte : public IntegerWithLimits<ByteNumber> {
 public:
  TPr_Byte(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);  // 0..255
  uint8_t GetValue_Byte() const { return value(); }
  void SetValue_Byte(uint8_t Value) { set_value(Value); }
};

class TPr_SmallInt : public IntegerWithLimits<SmallIntNumber> {
 public:
  // -32768..32767
  TPr_SmallInt(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  int16_t GetValue_SmallInt() const { return value(); }
  void SetValue_SmallInt(int16_t Value) { set_value(Value); }
};

class TPr_LongInt : public IntegerWithLimits<LongIntNumber> {
 public:
  // -2147483647 (one above the type's minimum)..2147483647
  TPr_LongInt(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  int32_t GetValue_LongInt() const { return value(); }
  void SetValue_LongInt(int32_t Value) { set_value(Value); }
};

class TPr_Single : public RealWithLimits<SingleNumber> {
 public:
  // -3.3e37..3.4e37
  TPr_Single(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  float GetValue_Single() const { return value(); }
  void SetValue_Single(float Value) { set_value(Value); }
};

class TPr_Double : public RealWithLimits<DoubleNumber> {
 public:
  // -1.6e307..1.7e307
  TPr_Double(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  double GetValue_Double() const { return value(); }
  void SetValue_Double(double Value) { set_value(Value); }
};

// Amounts with four decimals, stored as the int64 amount times 10000.
class TPr_Money : public RealWithLimits<MoneyNumber> {
 public:
  // -910000000000000..910000000000000
  TPr_Money(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  int64_t GetValue_Money() const { return value(); }
  void SetValue_Money(int64_t Value) { set_value(Value); }
};

// Unsigned; outside the integer interface, so the generic double readers of definitions skip it.
class TPr_Cardinal : public NumberWithLimits<CardinalNumber, TPr_CustomNum> {
 public:
  // 0..4294967295
  TPr_Cardinal(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  uint32_t GetValue_Cardinal() const { return value(); }
  void SetValue_Cardinal(uint32_t Value) { set_value(Value); }
  // The all-values rule without a range test.
  bool SetAllValues(uint32_t NewValue, uint32_t NewMinValue, uint32_t NewMaxValue);
};

class TPr_Byte_Short : public IntegerValue<ByteNumber, TPr_Byte> {
 public:
  TPr_Byte_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                 TPropertyKind PK_);
  uint8_t GetValue_Byte() const { return value(); }
  void SetValue_Byte(uint8_t Value) { set_value(Value); }
};

class TPr_SmallInt_Short : public IntegerValue<SmallIntNumber, TPr_SmallInt> {
 public:
  TPr_SmallInt_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                     TPropertyKind PK_);
  int16_t GetValue_SmallInt() const { return value(); }
  void SetValue_SmallInt(int16_t Value) { set_value(Value); }
};

class TPr_LongInt_Short : public IntegerValue<LongIntNumber, TPr_LongInt> {
 public:
  TPr_LongInt_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                    TPropertyKind PK_);
  int32_t GetValue_LongInt() const { return value(); }
  void SetValue_LongInt(int32_t Value) { set_value(Value); }
};

class TPr_Single_Short : public RealValue<SingleNumber, TPr_Single> {
 public:
  TPr_Single_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                   TPropertyKind PK_);
  float GetValue_Single() const { return value(); }
  void SetValue_Single(float Value) { set_value(Value); }
};

class TPr_Double_Short : public RealValue<DoubleNumber, TPr_Double> {
 public:
  TPr_Double_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                   TPropertyKind PK_);
  double GetValue_Double() const { return value(); }
  void SetValue_Double(double Value) { set_value(Value); }
};

class TPr_Money_Short : public RealValue<MoneyNumber, TPr_Money> {
 public:
  TPr_Money_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                  TPropertyKind PK_);
  int64_t GetValue_Money() const { return value(); }
  void SetValue_Money(int64_t Value) { set_value(Value); }
};

class TPr_Cardinal_Short : public NumberValue<CardinalNumber, TPr_CustomNum_Short, TPr_Cardinal> {
 public:
  TPr_Cardinal_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                     TPropertyKind PK_);
  uint32_t GetValue_Cardinal() const { return value(); }
  void SetValue_Cardinal(uint32_t Value) { set_value(Value); }
  // The unsigned value.
  double GetValueAsDouble(bool& Success) const override;
};

}  // namespace objectlist
