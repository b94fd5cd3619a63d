#pragma once
// The date (pkDate), time (pkTime) and date-time (pkDateTime) kinds in both forms. Each value
// is a date-time number: days since 1899-12-30 00:00, the fraction the time of day. A date
// holds whole days, a time a fraction from 0 up to below 1.
//
// They follow the numeric contract (inclusive limits on the definition, a value set with range
// check, guarded limits, all three at once) and write their values in texts and messages as
// dates and times with the process-wide format settings. A new property starts at the current date
// or time from platform::Now(), without milliseconds (a short value being read from a stream:
// see ShortValueAboutToBeRead).
//
// Bit 3 of PropStatus on a definition: its values' standard value is the current date or time
// (kept within the definition's limits) instead of the definition's own value.

#include <cstdint>
#include <string>

#include "objectlist/properties/pr_number.h"

namespace objectlist {

// The bit of PropStatus that makes "now" the standard value.
inline constexpr int32_t kStandardValueIsNowBit = 3;

// While one lives on this thread, a new short date, time or date-time value starts at 0
// instead of the clock's reading: the stream reader creates each value only to overwrite it at
// once, and reading the clock for every one of them was a large share of a large list's load.
class ShortValueAboutToBeRead {
 public:
  // Inline: the reader makes one per value it reads.
  ShortValueAboutToBeRead() { ++live_; }
  ~ShortValueAboutToBeRead() { --live_; }
  ShortValueAboutToBeRead(const ShortValueAboutToBeRead&) = delete;
  ShortValueAboutToBeRead& operator=(const ShortValueAboutToBeRead&) = delete;
  static bool active() { return live_ > 0; }

 private:
  // How many live on this thread. Initial-exec for the same reason as the stream's block
  // nesting depth (BlockNestingGuard).
  static inline thread_local int live_ __attribute__((tls_model("initial-exec"))) = 0;
};

// What the three definitions share: a value with inclusive limits.
class DateTimeDefinition : public TPr_CustomNum {
 public:
  double GetMinValue() const { return FMinValue; }
  // Refused (with a message) above the current value.
  void SetMinValue(double Value);
  double GetMaxValue() const { return FMaxValue; }
  // Refused (with a message) below the current value.
  void SetMaxValue(double Value);
  // False (with a message) when the maximum lies below the minimum or the value outside them;
  // nothing changes then.
  bool SetAllValues(double NewValue, double NewMinValue, double NewMaxValue);
  // How this definition writes a value in its range messages.
  virtual std::string range_text(double Value) const = 0;

  double GetValueAsDouble(bool& Success) const override;
  double GetMinValueAsDouble(bool& Success) const override;
  double GetMaxValueAsDouble(bool& Success) const override;
  // Takes over a date, time or date-time of either form, converted to this kind.
  bool AssignValue(TCustomPropertyObject* Source) override;
  std::string GetValueAsString() override;
  // A definition of the same kind: its value and limits through SetAllValues, then the unit
  // and format references and the common fields.
  void Assign(const TPropertyObject& Source) override;
  int32_t GetSaveSize() const override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 protected:
  DateTimeDefinition(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
                     TPropertyKind PropertyKind_, double Value, double MinValue, double MaxValue);
  double value() const { return FValue; }
  // Stores the value, after the range check when checks_value() says so; marks changed.
  void set_value(double Value);
  virtual bool checks_value() const { return true; }
  // Puts value and limits in place without a check and without marking changed.
  void put_values(double Value, double MinValue, double MaxValue);
  // Between the values and the unit: what a kind copies beyond them in Assign.
  virtual void assign_own_fields(const DateTimeDefinition& /*Source*/) {}

 private:
  double FValue;
  double FMinValue;
  double FMaxValue;
};

class TPr_Date : public DateTimeDefinition {
 public:
  // Today at 00:00, limits 1753-01-01 and 9999-12-31.
  TPr_Date(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  double GetValue_Date() const { return value(); }
  void SetValue_Date(double Value) { set_value(Value); }
  std::string range_text(double Value) const override;
};

class TPr_Time : public DateTimeDefinition {
 public:
  // The time of day now without milliseconds, limits 00:00:00 and 23:59:59.999.
  TPr_Time(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  double GetValue_Time() const { return value(); }
  void SetValue_Time(double Value) { set_value(Value); }
  std::string range_text(double Value) const override;
};

// Modes of a date-time definition (DateTimeTyp); a mode above 4 behaves like 0.
inline constexpr uint8_t kDateTimeModeDateAndTime = 0;
inline constexpr uint8_t kDateTimeModeDate = 1;
inline constexpr uint8_t kDateTimeModeTime = 2;
inline constexpr uint8_t kDateTimeModeDateTime = 3;
// A number of days: the only mode that tests the value.
inline constexpr uint8_t kDateTimeModeDateDiff = 4;

class TPr_DateTime : public DateTimeDefinition {
 public:
  // Mode 0 with SetStartValuesDateTime.
  TPr_DateTime(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  double GetValue_DateTime() const { return value(); }
  // Tested against the limits only in the date-difference mode.
  void SetValue_DateTime(double Value) { set_value(Value); }
  uint8_t GetDateTimeTyp() const { return FDateTimeTyp; }
  // Going from mode 0 to the date-difference mode puts its start values in place; no other
  // change touches value or limits. Does not mark changed.
  void SetDateTimeTyp(uint8_t Value);
  // Limits 1753-01-01 and 9999-12-31 and the value now without milliseconds; marks nothing.
  void SetStartValuesDateTime();
  // Value 0, limits 0 and 50000 days, unit 4 (which marks changed).
  void SetStartValuesDateDiff();

  // Dates, times or date-times by the mode; other modes three decimals.
  std::string range_text(double Value) const override;
  int32_t GetSaveSize() const override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 protected:
  bool checks_value() const override { return FDateTimeTyp == kDateTimeModeDateDiff; }
  void assign_own_fields(const DateTimeDefinition& Source) override;

 private:
  uint8_t FDateTimeTyp = kDateTimeModeDateAndTime;
};

// What the three value forms share.
class DateTimeValue : public TPr_CustomNum_Short {
 public:
  double GetValueAsDouble(bool& Success) const override;
  // As numbers against a value of the same kind; -2 for any other property.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;
  bool AssignValue(TCustomPropertyObject* Source) override;
  std::string GetValueAsString() override;
  // The definition's value, or with bit 3 of its PropStatus the current date or time within
  // its limits; marks nothing.
  void SetStandardValue() override;
  // The value of a value of the same kind, unchecked, then the common fields.
  void Assign(const TPropertyObject_Short& Source) override;
  int32_t GetSaveSize() const override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 protected:
  DateTimeValue(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                TPropertyKind PK_, double Value);
  double value() const { return FValue; }
  // Tested against the definition's limits when ValueTest_BySourceProperty is on and the
  // definition is at hand; marks changed.
  void set_value(double Value);
  // The current date or time that stands for the definition's value.
  virtual double current_standard(const DateTimeDefinition& Source) const = 0;
  // A last touch on that value after it was brought within the limits.
  virtual double finish_standard(double Value) const { return Value; }

 private:
  // The definition of the same kind, or nullptr.
  const DateTimeDefinition* definition() const;

  double FValue;
};

class TPr_Date_Short : public DateTimeValue {
 public:
  TPr_Date_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                 TPropertyKind PK_);
  double GetValue_Date() const { return value(); }
  void SetValue_Date(double Value) { set_value(Value); }

 protected:
  double current_standard(const DateTimeDefinition& Source) const override;
};

class TPr_Time_Short : public DateTimeValue {
 public:
  TPr_Time_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                 TPropertyKind PK_);
  double GetValue_Time() const { return value(); }
  void SetValue_Time(double Value) { set_value(Value); }

 protected:
  double current_standard(const DateTimeDefinition& Source) const override;
  double finish_standard(double Value) const override;
};

class TPr_DateTime_Short : public DateTimeValue {
 public:
  TPr_DateTime_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                     TPropertyKind PK_);
  double GetValue_DateTime() const { return value(); }
  void SetValue_DateTime(double Value) { set_value(Value); }

 protected:
  double current_standard(const DateTimeDefinition& Source) const override;
};

}  // namespace objectlist
