// The numeric kinds: value and limits of the definitions, the values of the short forms, and the
// rules of each storage (range test of the numeric interface, conversion, text).
#include <cmath>
#include <type_traits>
#include <utility>

#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/value_messages.h"
#include "objectlist/properties/pr_number.h"
#include "platform/format_settings.h"
#include "platform/number_text.h"

namespace objectlist {

namespace {

// Only declared here, so a storage without its own specialization below stops at compile time
// instead of falling back to some general rule.
template <typename Storage>
struct rules;

// Each rules<Storage> has amount (the value as a double amount), convert (the range test of the
// numeric interface and the conversion to the storage, false when outside) and text.

// Integers: the numeric interface takes what the type can hold, unchanged.
template <typename T>
struct integer_rules {
  // A double represents every value of the 8, 16 and 32 bit integer storages exactly, so comparing
  // their amounts is as exact as comparing the integers.
  static double amount(T Value) { return static_cast<double>(Value); }
  static bool convert(int32_t Value, T& Stored) {
    // std::in_range compares by mathematical value, so for a byte both 256 and -1 fail here. The
    // cast alone would turn them into 0 and 255. On failure Stored is left as it was.
    if (!std::in_range<T>(Value)) return false;
    Stored = static_cast<T>(Value);
    return true;
  }
  static std::string text(T Value) { return platform::IntToStr(Value); }
};

template <>
struct rules<ByteNumber> : integer_rules<uint8_t> {};
template <>
struct rules<SmallIntNumber> : integer_rules<int16_t> {};
template <>
struct rules<LongIntNumber> : integer_rules<int32_t> {};
template <>
struct rules<CardinalNumber> : integer_rules<uint32_t> {};

// Shared by single, double and money. The process format settings are fetched on each call, so the
// text depends on them and is not a fixed notation.
std::string general_number(double Value) {
  return platform::FloatToStr(Value, platform::ProcessFormatSettings());
}

template <>
struct rules<SingleNumber> {
  // Widening a float is exact but shows its rounding: 0.1 written to a single comes back as about
  // 0.100000001. Limits and the read-back test work on that widened number.
  static double amount(float Value) { return Value; }
  // The bounds are not symmetric; both lie inside the float range, so the rounding to the
  // nearest float cannot overflow.
  static bool convert(double Value, float& Stored) {
    // Written as a negated conjunction so that a NaN, for which both comparisons are false, is
    // turned away too.
    if (!(Value >= -3.3e38 && Value <= 3.4e38)) return false;
    Stored = static_cast<float>(Value);
    return true;
  }
  static std::string text(float Value) { return general_number(Value); }
};

template <>
struct rules<DoubleNumber> {
  static double amount(double Value) { return Value; }
  // Every double passes, a NaN included. For a value write it is then the limit test in the
  // checked setter that refuses the NaN.
  static bool convert(double Value, double& Stored) {
    Stored = Value;
    return true;
  }
  static std::string text(double Value) { return general_number(Value); }
};

// Links amounts to stored units: the amount 12.3456 is stored as 123456.
constexpr double kMoneyScale = 10000.0;
// The amounts the currency type can hold, as the numeric interface tests them.
constexpr double kMoneyLimit = 922337203685477.5807;
// 2^63: the first scaled amount an int64 cannot hold.
constexpr double kInt64Bound = 9223372036854775808.0;

template <>
struct rules<MoneyNumber> {
  // Above 2^53 stored units, an amount of about 900 billion, the cast to double has to round, so
  // neighbouring stored values can give the same amount.
  static double amount(int64_t Value) { return static_cast<double>(Value) / kMoneyScale; }
  // Scaled and rounded half to even. Near the limits the scaled double can reach 2^63, which no
  // int64 holds: such an amount fails the test like any other out of range, instead of wrapping.
  static bool convert(double Value, int64_t& Stored) {
    if (!(Value >= -kMoneyLimit && Value <= kMoneyLimit)) return false;
    // An amount halfway between two units goes to the even one under the default rounding mode:
    // 0.03125 scales to 312.5 and is stored as 312, while 0.09375 scales to 937.5 and is stored as
    // 938.
    const double scaled = std::nearbyint(Value * kMoneyScale);
    // The double nearest to kMoneyLimit is 922337203685477.625. It passes the first test, but
    // scaled it rounds to exactly 2^63 and is stopped here. Its negative scales to -2^63, which an
    // int64 can hold, hence >= on one side and < on the other. The test must precede the cast,
    // because converting a double outside the int64 range is undefined.
    if (!(scaled >= -kInt64Bound && scaled < kInt64Bound)) return false;
    Stored = static_cast<int64_t>(scaled);
    return true;
  }
  // Made from the amount, not from the stored units, so 123456 is shown as 12.3456 with the
  // decimal separator of the settings.
  static std::string text(int64_t Value) { return general_number(amount(Value)); }
};

// Whether the field holds the argument it was written with: integers by number, reals by amount
// (a rounded float or currency does not).
template <typename Storage, typename Argument>
bool holds(typename Storage::type Stored, Argument Value) {
  // For a single, 0.5 is held exactly and answers true, while 0.1 is stored rounded and answers
  // false. For money, 0.03125 is stored as 312, reads back as 0.0312 and answers false as well.
  if constexpr (std::is_integral_v<Argument>)
    return Stored == Value;
  else
    return rules<Storage>::amount(Stored) == Value;
}

// The numeric-interface write: the range test and conversion (a failure answers false without a
// message), the write through the checked setter, then whether the field holds the argument.
template <typename Storage, typename Argument, typename Write, typename Read>
bool write_converted(Argument Value, const Write& WriteField, const Read& ReadField) {
  typename Storage::type stored{};
  // Leaving before WriteField means that an argument the storage cannot take changes nothing and
  // marks nothing as changed.
  if (!rules<Storage>::convert(Value, stored)) return false;
  // The checked setters return nothing, so a refusal shows only in the field. ReadField therefore
  // has to run after the write, and the answer is about equality with the argument, not about
  // whether the setter accepted it.
  WriteField(stored);
  return holds<Storage>(ReadField(), Value);
}

// The value test of every numeric kind, made on amounts. A NaN lies below every minimum.
bool value_within_limits(double Value, double MinValue, double MaxValue) {
  // The negated form matters: with Value < MinValue a NaN would compare false and slip through. A
  // value equal to a limit is accepted. The minimum is tested first and each failure returns at
  // once, so at most one message is reported.
  if (!(Value >= MinValue)) {
    report_value_below_minimum(value_message_number(Value), value_message_number(MinValue));
    return false;
  }
  if (!(Value <= MaxValue)) {
    report_value_above_maximum(value_message_number(Value), value_message_number(MaxValue));
    return false;
  }
  return true;
}

}  // namespace

// --- NumberWithLimits ---

template <typename Storage, typename Base>
NumberWithLimits<Storage, Base>::NumberWithLimits(int32_t ID_, const std::string& Name_,
                                                  TUniversalObject* ParentObject_,
                                                  TPropertyKind PropertyKind_, Number MinValue,
                                                  Number MaxValue)
    : Base(ID_, Name_, ParentObject_, PropertyKind_), FMinValue(MinValue), FMaxValue(MaxValue) {}

// A refused value leaves both the field and the changed mark alone. An accepted one marks changed
// even when it equals the old value.
template <typename Storage, typename Base>
void NumberWithLimits<Storage, Base>::set_value(Number Value) {
  using R = rules<Storage>;
  if (!value_within_limits(R::amount(Value), R::amount(FMinValue), R::amount(FMaxValue))) return;
  FValue = Value;
  this->mark_changed();
}

// Compared in the storage type, and equality is allowed. Because the minimum may not pass the
// value, moving a range takes the right order: from value 5 in 0..10 to 25 in 20..30, first raise
// the maximum, then the value, then the minimum. The all-values setter does it in one step.
template <typename Storage, typename Base>
void NumberWithLimits<Storage, Base>::SetMinValue(Number Value) {
  if (Value > FValue) {
    report_minimum_above_value();
    return;
  }
  FMinValue = Value;
  this->mark_changed();
}

// Mirror of SetMinValue: the maximum may come down to the value but not below it. For money the
// int64 units are compared directly, without the rounding of a double.
template <typename Storage, typename Base>
void NumberWithLimits<Storage, Base>::SetMaxValue(Number Value) {
  if (Value < FValue) {
    report_maximum_below_value();
    return;
  }
  FMaxValue = Value;
  this->mark_changed();
}

template <typename Storage, typename Base>
bool NumberWithLimits<Storage, Base>::set_all_values(double NewAmount, double NewMinAmount,
                                                     double NewMaxAmount, Number NewValue,
                                                     Number NewMinValue, Number NewMaxValue) {
  // Crossed limits are tested first so that they get their own message, since no value could lie
  // between them.
  if (NewMaxAmount < NewMinAmount) {
    report_maximum_below_minimum();
    return false;
  }
  // Tests the amounts before rounding to the storage. Money 1.00004 with a maximum of 1 is refused
  // here although both would be stored as 10000, whereas write_value converts first, stores 10000
  // and then answers false because 1 differs from 1.00004.
  if (!value_within_limits(NewAmount, NewMinAmount, NewMaxAmount)) return false;
  // All tests are done by now, so the three fields change together or not at all. The old value
  // and limits play no part.
  FValue = NewValue;
  FMinValue = NewMinValue;
  FMaxValue = NewMaxValue;
  this->mark_changed();
  return true;
}

// For a byte limited to 0..100, writing 300 fails the conversion and answers false silently, 150
// is refused by set_value with a message and answers false, and 50 is stored and answers true.
template <typename Storage, typename Base>
template <typename Argument>
bool NumberWithLimits<Storage, Base>::write_value(Argument Value) {
  return write_converted<Storage>(
      Value, [this](Number Stored) { set_value(Stored); }, [this] { return FValue; });
}

// The lambda reads FMinValue only when called, after SetMinValue has run, so the answer reflects
// the field after the write.
template <typename Storage, typename Base>
template <typename Argument>
bool NumberWithLimits<Storage, Base>::write_min_value(Argument Value) {
  return write_converted<Storage>(
      Value, [this](Number Stored) { SetMinValue(Stored); }, [this] { return FMinValue; });
}

// Same path through SetMaxValue: the argument is converted first, and the converted number is what
// gets compared with the current value.
template <typename Storage, typename Base>
template <typename Argument>
bool NumberWithLimits<Storage, Base>::write_max_value(Argument Value) {
  return write_converted<Storage>(
      Value, [this](Number Stored) { SetMaxValue(Stored); }, [this] { return FMaxValue; });
}

// All three arguments pass the range test and the conversion, or nothing happens.
template <typename Storage, typename Base>
template <typename Argument>
bool NumberWithLimits<Storage, Base>::write_all_values(Argument Value, Argument MinValue,
                                                       Argument MaxValue) {
  using R = rules<Storage>;
  Number value{}, min_value{}, max_value{};
  // Conversion goes into locals, so a failure in the third argument cannot leave the first two
  // written.
  if (!R::convert(Value, value) || !R::convert(MinValue, min_value) ||
      !R::convert(MaxValue, max_value))
    return false;
  // Passes on whether the three were stored, without the read-back of the single writes. A rounded
  // number, such as 0.1 in a single, therefore still answers true here.
  return set_all_values(Value, MinValue, MaxValue, value, min_value, max_value);
}

template <typename Storage, typename Base>
std::string NumberWithLimits<Storage, Base>::GetValueAsString() {
  std::string text = rules<Storage>::text(FValue);
  this->DoGetValueAsString(text);
  return text;
}

// The amounts go in as stored, so a copy is exact also where a double could not hold the
// scaled currency amount.
template <typename Storage, typename Base>
void NumberWithLimits<Storage, Base>::Assign(const TPropertyObject& Source) {
  using R = rules<Storage>;
  const auto& source = assign_source_cast<NumberWithLimits>(Source);
  // The result is ignored on purpose of the rule above: a source whose value lies outside its own
  // limits, possible after a read from a stream, leaves this object's three numbers, while unit,
  // format and base fields are still copied.
  set_all_values(R::amount(source.FValue), R::amount(source.FMinValue), R::amount(source.FMaxValue),
                 source.FValue, source.FMinValue, source.FMaxValue);
  this->assign_unit_and_format(source);
  // The qualified name calls the base version directly; a virtual call would come back into this
  // method.
  TPropertyObject::Assign(Source);
}

template <typename Storage, typename Base>
int32_t NumberWithLimits<Storage, Base>::GetSaveSize() const {
  // The 8 bytes are the two int32 references, followed by value, minimum and maximum: 11 bytes for
  // a byte, 32 for money, on top of the base size. Keep it in step with write_value_block.
  return Base::GetSaveSize() + 8 + 3 * static_cast<int32_t>(sizeof(Number));
}

template <typename Storage, typename Base>
void NumberWithLimits<Storage, Base>::write_value_block(platform::TStream& mStream,
                                                        int32_t /*Version*/) const {
  // Order and widths must match read_value_block exactly. The version is not consulted, so a
  // change here would make blocks already written unreadable.
  this->write_unit_and_format(mStream);
  mStream.WriteValue<Number>(FValue);
  mStream.WriteValue<Number>(FMinValue);
  mStream.WriteValue<Number>(FMaxValue);
}

template <typename Storage, typename Base>
void NumberWithLimits<Storage, Base>::read_value_block(platform::TStream& mStream,
                                                       int32_t /*Version*/) {
  // Separate statements fix the order of the reads, which the arguments of a single call would
  // not. The object is touched only after all five reads have returned.
  const auto unit = mStream.ReadValue<int32_t>();
  const auto format = mStream.ReadValue<int32_t>();
  const auto value = mStream.ReadValue<Number>();
  const auto min_value = mStream.ReadValue<Number>();
  const auto max_value = mStream.ReadValue<Number>();
  this->take_stored_unit_and_format(unit, format);
  // Set directly, since the checked setters would test each number against the old ones and could
  // refuse a valid stored set.
  FValue = value;
  FMinValue = min_value;
  FMaxValue = max_value;
}

// --- IntegerWithLimits ---

template <typename Storage>
int32_t IntegerWithLimits<Storage>::GetValueAsInteger() const {
  return static_cast<int32_t>(this->value());
}

// The int32 argument selects the integer conversion and the comparison by number, so nothing is
// rounded on this path.
template <typename Storage>
bool IntegerWithLimits<Storage>::SetValueWithInteger(int32_t NewValue) {
  return this->write_value(NewValue);
}

template <typename Storage>
int32_t IntegerWithLimits<Storage>::GetMaxValueAsInteger() const {
  return static_cast<int32_t>(this->GetMaxValue());
}

// A maximum below the current value is refused with a message and the old one stays.
template <typename Storage>
bool IntegerWithLimits<Storage>::SetMaxValueWithInteger(int32_t NewMaxValue) {
  return this->write_max_value(NewMaxValue);
}

template <typename Storage>
int32_t IntegerWithLimits<Storage>::GetMinValueAsInteger() const {
  return static_cast<int32_t>(this->GetMinValue());
}

// A byte refuses -1 silently at the conversion, while a minimum above the current value is refused
// with a message.
template <typename Storage>
bool IntegerWithLimits<Storage>::SetMinValueWithInteger(int32_t NewMinValue) {
  return this->write_min_value(NewMinValue);
}

// The way to move value and limits to a range that does not overlap the old one, as the old
// numbers are not looked at.
template <typename Storage>
bool IntegerWithLimits<Storage>::SetAllValuesWithInteger(int32_t NewValue, int32_t NewMinValue,
                                                         int32_t NewMaxValue) {
  return this->write_all_values(NewValue, NewMinValue, NewMaxValue);
}

// --- RealWithLimits ---

template <typename Storage>
double RealWithLimits<Storage>::GetValueAsDouble() const {
  return rules<Storage>::amount(this->value());
}

// A false answer does not prove that the field kept its old value: it may hold the argument
// rounded. GetValueAsDouble tells what is stored.
template <typename Storage>
bool RealWithLimits<Storage>::SetValueWithDouble(double NewValue) {
  return this->write_value(NewValue);
}

template <typename Storage>
double RealWithLimits<Storage>::GetMaxValueAsDouble() const {
  return rules<Storage>::amount(this->GetMaxValue());
}

// The limit is rounded before it is tested. A money maximum of 12.34567 becomes 123457 units and
// is accepted for a value of 12.3457, although the argument itself is slightly smaller.
template <typename Storage>
bool RealWithLimits<Storage>::SetMaxValueWithDouble(double NewMaxValue) {
  return this->write_max_value(NewMaxValue);
}

template <typename Storage>
double RealWithLimits<Storage>::GetMinValueAsDouble() const {
  return rules<Storage>::amount(this->GetMinValue());
}

// Rounding comes first here too: a money minimum of 12.34567 becomes 123457 units and is refused
// when the value is 12.3456.
template <typename Storage>
bool RealWithLimits<Storage>::SetMinValueWithDouble(double NewMinValue) {
  return this->write_min_value(NewMinValue);
}

template <typename Storage>
bool RealWithLimits<Storage>::SetAllValuesWithDouble(double NewValue, double NewMinValue,
                                                     double NewMaxValue) {
  return this->write_all_values(NewValue, NewMinValue, NewMaxValue);
}

// --- NumberValue ---

template <typename Storage, typename Base, typename Full>
void NumberValue<Storage, Base, Full>::set_value(Number Value) {
  using R = rules<Storage>;
  // The limits are read from the source at the moment of writing, so narrowing them later does not
  // touch values already stored. With no source, or one of another class, the cast gives null and
  // the value is stored untested.
  if (this->GetValueTest_BySourceProperty()) {
    if (const auto* source = dynamic_cast<const Full*>(this->GetSourceProperty())) {
      if (!value_within_limits(R::amount(Value), R::amount(source->GetMinValue()),
                               R::amount(source->GetMaxValue())))
        return;
    }
  }
  FValue = Value;
  this->mark_changed();
}

template <typename Storage, typename Base, typename Full>
template <typename Argument>
bool NumberValue<Storage, Base, Full>::write_value(Argument Value) {
  return write_converted<Storage>(
      Value, [this](Number Stored) { set_value(Stored); }, [this] { return FValue; });
}

template <typename Storage, typename Base, typename Full>
int32_t NumberValue<Storage, Base, Full>::CompareValue(TCustomPropertyObject* ValueToCompare) {
  // The cast matches only the same storage, interface and definition class, so a smallint is never
  // compared with a longint. A null argument also ends in -2.
  const auto* other = dynamic_cast<const NumberValue*>(ValueToCompare);
  if (!other) return -2;
  return CompareDoubles(rules<Storage>::amount(FValue), rules<Storage>::amount(other->FValue));
}

template <typename Storage, typename Base, typename Full>
std::string NumberValue<Storage, Base, Full>::GetValueAsString() {
  std::string text = rules<Storage>::text(FValue);
  this->DoGetValueAsString(text);
  return text;
}

// Without a source of class Full the present value stays.
template <typename Storage, typename Base, typename Full>
void NumberValue<Storage, Base, Full>::SetStandardValue() {
  if (const auto* source = dynamic_cast<const Full*>(this->GetSourceProperty()))
    FValue = source->value();
}

template <typename Storage, typename Base, typename Full>
void NumberValue<Storage, Base, Full>::Assign(const TPropertyObject_Short& Source) {
  // The copied value is not tested against the limits of this object's own source, even when
  // ValueTest_BySourceProperty is set.
  FValue = assign_source_cast<NumberValue>(Source).FValue;
  Base::Assign(Source);
}

template <typename Storage, typename Base, typename Full>
int32_t NumberValue<Storage, Base, Full>::GetSaveSize() const {
  // Only the number itself is added, from 1 byte for a byte to 8 for double and money, matching
  // write_value_block.
  return Base::GetSaveSize() + static_cast<int32_t>(sizeof(Number));
}

template <typename Storage, typename Base, typename Full>
void NumberValue<Storage, Base, Full>::write_value_block(platform::TStream& mStream,
                                                         int32_t /*Version*/) const {
  mStream.WriteValue<Number>(FValue);
}

template <typename Storage, typename Base, typename Full>
void NumberValue<Storage, Base, Full>::read_value_block(platform::TStream& mStream,
                                                        int32_t /*Version*/) {
  // Taken without a limit test, so a value outside the source's limits survives loading; this
  // method does not mark changed.
  FValue = mStream.ReadValue<Number>();
}

// --- IntegerValue, RealValue ---

template <typename Storage, typename Full>
int32_t IntegerValue<Storage, Full>::GetValueAsInteger() const {
  return static_cast<int32_t>(this->value());
}

// Silent false when the type cannot hold the number; beyond that, set_value decides by the
// source's limits.
template <typename Storage, typename Full>
bool IntegerValue<Storage, Full>::SetValueWithInteger(int32_t NewValue) {
  return this->write_value(NewValue);
}

template <typename Storage, typename Full>
double RealValue<Storage, Full>::GetValueAsDouble() const {
  return rules<Storage>::amount(this->value());
}

// As for definitions, the number is rounded to the storage before the limit test, and a rounded
// store answers false.
template <typename Storage, typename Full>
bool RealValue<Storage, Full>::SetValueWithDouble(double NewValue) {
  return this->write_value(NewValue);
}

// --- The kinds ---

TPr_Byte::TPr_Byte(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : IntegerWithLimits(ID_, Name_, ParentObject_, pkByte, 0, 255) {}

TPr_SmallInt::TPr_SmallInt(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : IntegerWithLimits(ID_, Name_, ParentObject_, pkSmallInt, -32768, 32767) {}

// An int32 argument of -2147483648 passes the range test but lies below this default minimum, so
// it is refused with a message until the minimum is lowered.
TPr_LongInt::TPr_LongInt(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : IntegerWithLimits(ID_, Name_, ParentObject_, pkLongInt, -2147483647, 2147483647) {}

// These defaults are a tenth of what the numeric interface accepts: 1e38 converts but is then
// refused with a message unless the maximum is raised first.
TPr_Single::TPr_Single(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : RealWithLimits(ID_, Name_, ParentObject_, pkSingle, -3.3e37f, 3.4e37f) {}

TPr_Double::TPr_Double(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : RealWithLimits(ID_, Name_, ParentObject_, pkDouble, -1.6e307, 1.7e307) {}

// Given in stored units: 9100000000000000000 / 10000 is the amount 910000000000000, which stays
// below the int64 maximum.
TPr_Money::TPr_Money(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : RealWithLimits(ID_, Name_, ParentObject_, pkMoney, -9100000000000000000,
                     9100000000000000000) {}

TPr_Cardinal::TPr_Cardinal(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : NumberWithLimits(ID_, Name_, ParentObject_, pkCardinal, 0, 4294967295u) {}

// Each uint32 converts to double exactly, so the same argument serves as amount and as stored
// number.
bool TPr_Cardinal::SetAllValues(uint32_t NewValue, uint32_t NewMinValue, uint32_t NewMaxValue) {
  return set_all_values(NewValue, NewMinValue, NewMaxValue, NewValue, NewMinValue, NewMaxValue);
}

// The kind comes from the caller, unlike in the definitions. The value starts at 0, not at the
// source's value; SetStandardValue takes that over.
TPr_Byte_Short::TPr_Byte_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                               TPropertyKind PK_)
    : IntegerValue(SourceProperty_, ParentObject_, PK_) {}

TPr_SmallInt_Short::TPr_SmallInt_Short(TPropertyObject* SourceProperty_,
                                       TUniversalObject* ParentObject_, TPropertyKind PK_)
    : IntegerValue(SourceProperty_, ParentObject_, PK_) {}

TPr_LongInt_Short::TPr_LongInt_Short(TPropertyObject* SourceProperty_,
                                     TUniversalObject* ParentObject_, TPropertyKind PK_)
    : IntegerValue(SourceProperty_, ParentObject_, PK_) {}

TPr_Single_Short::TPr_Single_Short(TPropertyObject* SourceProperty_,
                                   TUniversalObject* ParentObject_, TPropertyKind PK_)
    : RealValue(SourceProperty_, ParentObject_, PK_) {}

TPr_Double_Short::TPr_Double_Short(TPropertyObject* SourceProperty_,
                                   TUniversalObject* ParentObject_, TPropertyKind PK_)
    : RealValue(SourceProperty_, ParentObject_, PK_) {}

TPr_Money_Short::TPr_Money_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                                 TPropertyKind PK_)
    : RealValue(SourceProperty_, ParentObject_, PK_) {}

TPr_Cardinal_Short::TPr_Cardinal_Short(TPropertyObject* SourceProperty_,
                                       TUniversalObject* ParentObject_, TPropertyKind PK_)
    : NumberValue(SourceProperty_, ParentObject_, PK_) {}

// Reports success for every value, and the conversion keeps numbers above 2147483647 positive and
// exact.
double TPr_Cardinal_Short::GetValueAsDouble(bool& Success) const {
  Success = true;
  return value();
}

// The member bodies are defined in this source file, so other translation units can link to them
// only through these instantiations. A new kind needs its rules specialization and its lines here.
template class NumberWithLimits<ByteNumber, TPr_CustomNumInteger>;
template class NumberWithLimits<SmallIntNumber, TPr_CustomNumInteger>;
template class NumberWithLimits<LongIntNumber, TPr_CustomNumInteger>;
template class NumberWithLimits<SingleNumber, TPr_CustomNumReal>;
template class NumberWithLimits<DoubleNumber, TPr_CustomNumReal>;
template class NumberWithLimits<MoneyNumber, TPr_CustomNumReal>;
template class NumberWithLimits<CardinalNumber, TPr_CustomNum>;
// Instantiating these classes also brings in write_value and its siblings for int32 arguments,
// since member templates are not covered by the instantiations above.
template class IntegerWithLimits<ByteNumber>;
template class IntegerWithLimits<SmallIntNumber>;
template class IntegerWithLimits<LongIntNumber>;
template class RealWithLimits<SingleNumber>;
template class RealWithLimits<DoubleNumber>;
template class RealWithLimits<MoneyNumber>;
// The last argument names the definition whose limits and standard value are used, so storage and
// definition must belong to the same kind.
template class NumberValue<ByteNumber, TPr_CustomNumInteger_Short, TPr_Byte>;
template class NumberValue<SmallIntNumber, TPr_CustomNumInteger_Short, TPr_SmallInt>;
template class NumberValue<LongIntNumber, TPr_CustomNumInteger_Short, TPr_LongInt>;
template class NumberValue<SingleNumber, TPr_CustomNumReal_Short, TPr_Single>;
template class NumberValue<DoubleNumber, TPr_CustomNumReal_Short, TPr_Double>;
template class NumberValue<MoneyNumber, TPr_CustomNumReal_Short, TPr_Money>;
template class NumberValue<CardinalNumber, TPr_CustomNum_Short, TPr_Cardinal>;
template class IntegerValue<ByteNumber, TPr_Byte>;
template class IntegerValue<SmallIntNumber, TPr_SmallInt>;
template class IntegerValue<LongIntNumber, TPr_LongInt>;
template class RealValue<SingleNumber, TPr_Single>;
template class RealValue<DoubleNumber, TPr_Double>;
template class RealValue<MoneyNumber, TPr_Money>;

}  // namespace objectlist
