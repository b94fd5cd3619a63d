/*
 * Keeps dates, times and date-times as doubles whose whole part counts days from 1899-12-30 and
 * whose fraction is the time of day. A definition holds a value with its minimum and maximum; a
 * short value holds one number and borrows the limits from its definition when that is of the same
 * kind. Setters run the range test, report a refusal and otherwise mark the property changed,
 * while start values, standard values and stream reading bypass it. The derived classes supply the
 * kind, the clock reading, the texts for range messages and, for date-times, a mode.
 */
#include "objectlist/properties/pr_date_time.h"

#include <cmath>

#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/value_messages.h"
#include "platform/date_text.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"

namespace objectlist {

namespace {

// The start value of a new short value: the clock's reading, or 0 when it is read at once.
template <typename Clock>
double short_start_value(Clock clock) {
  // While a value is being read, the stream replaces the start value straight away, so the clock
  // is not asked. Passing the clock as a callable is what makes skipping it possible.
  return ShortValueAboutToBeRead::active() ? 0.0 : clock();
}

constexpr double kFirstDate = -53688.0;   // 1753-01-01
constexpr double kLastDate = 2958465.0;   // 9999-12-31
constexpr double kLastTime = 0.99999999;  // 23:59:59.999
// The upper limit that a date-time definition gets when it switches to the date difference mode.
constexpr double kDateDiffMaximum = 50000.0;
constexpr int32_t kDateDiffUnitDefID = 4;
// The unit and format references at the head of a full block.
constexpr int32_t kUnitAndFormatSize = 8;
// The first version that stores the date-time mode as one byte instead of an int32.
constexpr int32_t kFirstByteModeVersion = 11;

std::string date_text(double Value) {
  return platform::DateToStr(Value, platform::ProcessFormatSettings());
}

std::string time_text(double Value) {
  return platform::TimeToStr(Value, platform::ProcessFormatSettings());
}

std::string date_time_text(double Value) {
  return platform::DateTimeToStr(Value, platform::ProcessFormatSettings());
}

// The range rules: a refusal changes nothing and shows its message with the value and the
// limit written by Text.
template <typename ValueText>
bool value_in_range(double Value, double Min, double Max, const ValueText& Text) {
  // Both limits belong to the range: a value equal to Min or Max passes.
  if (Value < Min) {
    report_value_below_minimum(Text(Value), Text(Min));
    return false;
  }
  if (Value > Max) {
    report_value_above_maximum(Text(Value), Text(Max));
    return false;
  }
  return true;
}

// A time of day without its milliseconds; any day part is lost too.
double time_without_msec(double Time) {
  // For example 12:30:15.250 is taken apart and put together again as 12:30:15.000; the seconds
  // are cut, not rounded.
  int hour = 0, min = 0, sec = 0, msec = 0;
  platform::DecodeTime(Time, hour, min, sec, msec);
  return platform::EncodeTime(hour, min, sec, 0);
}

// A date-time without its milliseconds. Before 1899-12-30 the day counts back while the time
// still counts forward from midnight, so the time is taken off the day there.
double date_time_without_msec(double Value) {
  // For example -1.25 is 06:00 on 1899-12-29: the day part is -1 and the time 0.25, and -1 - 0.25
  // gives -1.25 again. Adding the time would give -0.75, which is 18:00 on 1899-12-30.
  const double days = std::trunc(Value);
  const double time = time_without_msec(Value);
  return Value < 0 ? days - time : days + time;
}

// The time of day of a date-time, from 0 up to below 1 also before 1899-12-30.
double time_of_day(double Value) {
  // trunc cuts toward zero, so -1.25 leaves -0.25 and fabs makes it 0.25, which is 06:00.
  return std::fabs(Value - std::trunc(Value));
}

// The value of a date, time or date-time property of either form.
bool date_time_value_of(TCustomPropertyObject* Property, double& Value) {
  // Stays false when neither cast fits, which covers a null Property and properties of other
  // families.
  bool success = false;
  if (const auto* definition = dynamic_cast<const DateTimeDefinition*>(Property))
    Value = definition->GetValueAsDouble(success);
  else if (const auto* value = dynamic_cast<const DateTimeValue*>(Property))
    Value = value->GetValueAsDouble(success);
  return success;
}

// Source's value as a value of the kind Target; false when Target does not take it: a date
// takes no time and a time no date, a date-time gives a date its day and a time its time.
bool converted_value(TPropertyKind Target, TCustomPropertyObject* Source, double& Value) {
  if (!date_time_value_of(Source, Value)) return false;
  // Source can be used from here on, because a null one has already been refused above.
  const TPropertyKind from = Source->GetPropertyKind();
  switch (Target) {
    case pkDate:
      if (from == pkTime) return false;
      // Cutting toward zero keeps the right day before 1899-12-30 as well: -1.25 becomes -1, the
      // same day, where rounding down would give -2, the day before.
      if (from == pkDateTime) Value = std::trunc(Value);
      return true;
    case pkTime:
      if (from == pkDate) return false;
      if (from == pkDateTime) Value = time_of_day(Value);
      return true;
    // A date-time takes all three kinds unchanged: a date becomes midnight of its day, and a time
    // such as 0.75 becomes 18:00 on 1899-12-30.
    default:
      return true;
  }
}

// The text of a value of the kind.
std::string value_text(TCustomPropertyObject& Property, double Value) {
  // The format follows the property kind alone; the mode of a date-time plays no part here, unlike
  // in range_text.
  std::string text;
  switch (Property.GetPropertyKind()) {
    case pkDate:
      text = date_text(Value);
      break;
    case pkTime:
      text = time_text(Value);
      break;
    default:
      text = date_time_text(Value);
  }
  Property.DoGetValueAsString(text);
  return text;
}

// A source of another kind is as wrong as one of another class.
template <typename T, typename S>
const T& same_kind_source(const S& Source, TPropertyKind Kind) {
  // The three kinds share one base class, so the cast to that base alone would let a time through
  // as the source of a date. The kind test closes that gap with the same exception type that a bad
  // cast raises.
  const T& typed = assign_source_cast<T>(Source);
  if (typed.GetPropertyKind() != Kind) throw platform::EInvalidCast("Invalid class typecast");
  return typed;
}

}  // namespace

// --- definitions ---

DateTimeDefinition::DateTimeDefinition(int32_t ID_, const std::string& Name_,
                                       TUniversalObject* ParentObject_, TPropertyKind PropertyKind_,
                                       double Value, double MinValue, double MaxValue)
    : TPr_CustomNum(ID_, Name_, ParentObject_, PropertyKind_),
      FValue(Value),
      FMinValue(MinValue),
      FMaxValue(MaxValue) {}

// A refused value returns before the store, so the old value stays and the property is not marked
// changed. When checks_value() is false the value is taken without a test.
void DateTimeDefinition::set_value(double Value) {
  if (checks_value() &&
      !value_in_range(Value, FMinValue, FMaxValue, [this](double v) { return range_text(v); }))
    return;
  FValue = Value;
  mark_changed();
}

// The raw store behind start values, reading and SetAllValues: it neither tests nor marks, so a
// caller that needs either does it itself.
void DateTimeDefinition::put_values(double Value, double MinValue, double MaxValue) {
  FValue = Value;
  FMinValue = MinValue;
  FMaxValue = MaxValue;
}

// The minimum may rise up to the present value but not past it. To move from value 10 in 5..20 to
// value 30 in 30..40 step by step, set the maximum to 40, then the value to 30, then the minimum
// to 30; SetAllValues does it in one call.
void DateTimeDefinition::SetMinValue(double Value) {
  if (Value > FValue) {
    report_minimum_above_value();
    return;
  }
  FMinValue = Value;
  mark_changed();
}

void DateTimeDefinition::SetMaxValue(double Value) {
  if (Value < FValue) {
    report_maximum_below_value();
    return;
  }
  FMaxValue = Value;
  mark_changed();
}

// The value is tested against the new limits, not the present ones, and nothing is stored until
// both tests have passed. Equal limits are allowed and leave a single possible value.
bool DateTimeDefinition::SetAllValues(double NewValue, double NewMinValue, double NewMaxValue) {
  if (NewMaxValue < NewMinValue) {
    report_maximum_below_minimum();
    return false;
  }
  if (!value_in_range(NewValue, NewMinValue, NewMaxValue,
                      [this](double v) { return range_text(v); }))
    return false;
  put_values(NewValue, NewMinValue, NewMaxValue);
  mark_changed();
  return true;
}

double DateTimeDefinition::GetValueAsDouble(bool& Success) const {
  Success = true;
  return FValue;
}

double DateTimeDefinition::GetMinValueAsDouble(bool& Success) const {
  Success = true;
  return FMinValue;
}

double DateTimeDefinition::GetMaxValueAsDouble(bool& Success) const {
  Success = true;
  return FMaxValue;
}

// The answer tells whether the source's kind fits. The range test comes afterwards in set_value,
// which reports a refusal by message.
bool DateTimeDefinition::AssignValue(TCustomPropertyObject* Source) {
  double value = 0;
  if (!converted_value(GetPropertyKind(), Source, value)) return false;
  set_value(value);
  return true;
}

std::string DateTimeDefinition::GetValueAsString() {
  return value_text(*this, FValue);
}

// The kind is tested first, so a source of another kind raises before anything here has changed.
// assign_own_fields is the hook through which a date-time copies its mode.
void DateTimeDefinition::Assign(const TPropertyObject& Source) {
  const auto& source = same_kind_source<DateTimeDefinition>(Source, GetPropertyKind());
  SetAllValues(source.FValue, source.FMinValue, source.FMaxValue);
  assign_own_fields(source);
  assign_unit_and_format(source);
  TPropertyObject::Assign(Source);
}

// 8 bytes of unit and format references plus three doubles make 32 bytes on top of the base size.
int32_t DateTimeDefinition::GetSaveSize() const {
  return TPropertyObject::GetSaveSize() + kUnitAndFormatSize + 3 * 8;
}

void DateTimeDefinition::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  write_unit_and_format(mStream);
  mStream.WriteValue(FValue);
  mStream.WriteValue(FMinValue);
  mStream.WriteValue(FMaxValue);
}

void DateTimeDefinition::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  // The five fields are read into locals before the first one is stored, so a read that raises
  // partway leaves the definition's unit, format, value and limits as they were. Their order has
  // to match write_value_block.
  const auto unit = mStream.ReadValue<int32_t>();
  const auto format = mStream.ReadValue<int32_t>();
  // Taken as stored: no range test, milliseconds kept.
  const auto value = mStream.ReadValue<double>();
  const auto min_value = mStream.ReadValue<double>();
  const auto max_value = mStream.ReadValue<double>();
  take_stored_unit_and_format(unit, format);
  put_values(value, min_value, max_value);
}

TPr_Date::TPr_Date(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : DateTimeDefinition(ID_, Name_, ParentObject_, pkDate, platform::Date(), kFirstDate,
                         kLastDate) {}

std::string TPr_Date::range_text(double Value) const {
  return date_text(Value);
}

// The clock reading loses its milliseconds, so a new time starts on a full second.
TPr_Time::TPr_Time(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : DateTimeDefinition(ID_, Name_, ParentObject_, pkTime, time_without_msec(platform::Time()),
                         0.0, kLastTime) {}

std::string TPr_Time::range_text(double Value) const {
  return time_text(Value);
}

TPr_DateTime::TPr_DateTime(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : DateTimeDefinition(ID_, Name_, ParentObject_, pkDateTime, 0.0, 0.0, 0.0) {
  // The zeros passed to the base only fill the fields; the real start value and limits are set
  // here, once the object's own members exist.
  SetStartValuesDateTime();
}

// Only the step from the date-and-time mode to the date difference mode replaces value and limits,
// because a moment and a difference do not share a range. Other mode changes keep the numbers.
void TPr_DateTime::SetDateTimeTyp(uint8_t Value) {
  if (FDateTimeTyp == kDateTimeModeDateAndTime && Value == kDateTimeModeDateDiff)
    SetStartValuesDateDiff();
  FDateTimeTyp = Value;
}

void TPr_DateTime::SetStartValuesDateTime() {
  put_values(date_time_without_msec(platform::Now()), kFirstDate, kLastDate);
}

void TPr_DateTime::SetStartValuesDateDiff() {
  put_values(0.0, 0.0, kDateDiffMaximum);
  SetUnitDefID(kDateDiffUnitDefID);
}

// Used for the range messages. The modes not listed fall to the default and show the plain number.
std::string TPr_DateTime::range_text(double Value) const {
  switch (FDateTimeTyp) {
    case kDateTimeModeDate:
      return date_text(Value);
    case kDateTimeModeTime:
      return time_text(Value);
    case kDateTimeModeDateTime:
      return date_time_text(Value);
    default:
      return value_message_number(Value);
  }
}

// The extra byte is the mode, which follows the base block and brings the part after the base size
// to 33 bytes.
int32_t TPr_DateTime::GetSaveSize() const {
  return DateTimeDefinition::GetSaveSize() + 1;
}

void TPr_DateTime::write_value_block(platform::TStream& mStream, int32_t Version) const {
  DateTimeDefinition::write_value_block(mStream, Version);
  mStream.WriteValue(FDateTimeTyp);
}

void TPr_DateTime::read_value_block(platform::TStream& mStream, int32_t Version) {
  DateTimeDefinition::read_value_block(mStream, Version);
  // The mode is stored straight into the field. Going through SetDateTimeTyp could replace the
  // value and limits that were read just before.
  if (Version >= kFirstByteModeVersion) {
    FDateTimeTyp = mStream.ReadValue<uint8_t>();
    return;
  }
  const auto stored = mStream.ReadValue<int32_t>();
  // A stored number that does not fit a byte falls back to the date-and-time mode. A bare cast
  // would turn 300 into 44 instead.
  FDateTimeTyp =
      stored >= 0 && stored <= 255 ? static_cast<uint8_t>(stored) : kDateTimeModeDateAndTime;
}

void TPr_DateTime::assign_own_fields(const DateTimeDefinition& Source) {
  if (const auto* source = dynamic_cast<const TPr_DateTime*>(&Source))
    FDateTimeTyp = source->FDateTimeTyp;
}

// --- values ---

DateTimeValue::DateTimeValue(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                             TPropertyKind PK_, double Value)
    : TPr_CustomNum_Short(SourceProperty_, ParentObject_, PK_), FValue(Value) {}

// A definition of another kind counts as none, so its limits and its standard value are not
// applied to this value.
const DateTimeDefinition* DateTimeValue::definition() const {
  const auto* source = dynamic_cast<const DateTimeDefinition*>(GetSourceProperty());
  return source && source->GetPropertyKind() == GetPropertyKind() ? source : nullptr;
}

void DateTimeValue::set_value(double Value) {
  // Tested in every mode of a date-time definition, unlike the definition's own value.
  const DateTimeDefinition* source = GetValueTest_BySourceProperty() ? definition() : nullptr;
  // Without a matching definition, or with the test switched off, source is null and any value is
  // taken.
  if (source && !value_in_range(Value, source->GetMinValue(), source->GetMaxValue(),
                                [source](double v) { return source->range_text(v); }))
    return;
  FValue = Value;
  mark_changed();
}

double DateTimeValue::GetValueAsDouble(bool& Success) const {
  Success = true;
  return FValue;
}

// Values of different kinds are not compared, even where AssignValue would convert one into the
// other: a date against a date-time gives -2.
int32_t DateTimeValue::CompareValue(TCustomPropertyObject* ValueToCompare) {
  const auto* other = dynamic_cast<const DateTimeValue*>(ValueToCompare);
  if (!other || other->GetPropertyKind() != GetPropertyKind()) return -2;
  return CompareDoubles(FValue, other->FValue);
}

bool DateTimeValue::AssignValue(TCustomPropertyObject* Source) {
  double value = 0;
  if (!converted_value(GetPropertyKind(), Source, value)) return false;
  set_value(value);
  return true;
}

std::string DateTimeValue::GetValueAsString() {
  return value_text(*this, FValue);
}

// Without the now bit the definition's value is copied as it stands. With it, the clock reading is
// first pulled into the definition's limits and then finished by the class. Neither way marks the
// property changed, and without a matching definition the value stays.
void DateTimeValue::SetStandardValue() {
  const DateTimeDefinition* source = definition();
  if (!source) return;
  bool success = false;
  if (!source->GetPropStatusBit(kStandardValueIsNowBit)) {
    FValue = source->GetValueAsDouble(success);
    return;
  }
  double value = current_standard(*source);
  if (value > source->GetMaxValue())
    value = source->GetMaxValue();
  else if (value < source->GetMinValue())
    value = source->GetMinValue();
  // Finishing comes after the limits so that a limit is trimmed too: a time capped at 0.99999999,
  // 23:59:59.999, ends as 23:59:59.
  FValue = finish_standard(value);
}

// The value is copied without a range test, after the source's kind has been checked.
void DateTimeValue::Assign(const TPropertyObject_Short& Source) {
  FValue = same_kind_source<DateTimeValue>(Source, GetPropertyKind()).FValue;
  TPropertyObject_Short::Assign(Source);
}

// The 8 bytes are the one double; limits, unit and format are not part of a short value's block.
int32_t DateTimeValue::GetSaveSize() const {
  return TPropertyObject_Short::GetSaveSize() + 8;
}

void DateTimeValue::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  mStream.WriteValue(FValue);
}

void DateTimeValue::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  FValue = mStream.ReadValue<double>();
}

TPr_Date_Short::TPr_Date_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                               TPropertyKind PK_)
    : DateTimeValue(SourceProperty_, ParentObject_, PK_,
                    short_start_value([] { return platform::Date(); })) {}

double TPr_Date_Short::current_standard(const DateTimeDefinition& /*Source*/) const {
  return platform::Date();
}

TPr_Time_Short::TPr_Time_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                               TPropertyKind PK_)
    : DateTimeValue(SourceProperty_, ParentObject_, PK_,
                    short_start_value([] { return time_without_msec(platform::Time()); })) {}

// Milliseconds are still in this reading; finish_standard removes them after the limits have been
// applied.
double TPr_Time_Short::current_standard(const DateTimeDefinition& /*Source*/) const {
  return platform::Time();
}

double TPr_Time_Short::finish_standard(double Value) const {
  return time_without_msec(Value);
}

TPr_DateTime_Short::TPr_DateTime_Short(TPropertyObject* SourceProperty_,
                                       TUniversalObject* ParentObject_, TPropertyKind PK_)
    : DateTimeValue(SourceProperty_, ParentObject_, PK_,
                    short_start_value([] { return date_time_without_msec(platform::Now()); })) {}

double TPr_DateTime_Short::current_standard(const DateTimeDefinition& Source) const {
  const auto* source = dynamic_cast<const TPr_DateTime*>(&Source);
  // A definition that is no TPr_DateTime is treated as being in the date-and-time mode. The modes
  // not listed, the date difference among them, start from the present moment, which
  // SetStandardValue then pulls into the definition's limits.
  switch (source ? source->GetDateTimeTyp() : kDateTimeModeDateAndTime) {
    case kDateTimeModeDate:
      return platform::Date();
    case kDateTimeModeTime:
      return platform::Time();  // milliseconds kept in this mode
    default:
      return date_time_without_msec(platform::Now());
  }
}

}  // namespace objectlist
