/*
 * Exercises the number properties from byte to money, as definitions with a minimum and a maximum
 * and as short values checked against the definition they come from. Single writes, limit writes,
 * writes of value and limits together, and conversions from int32 or double are run mostly from
 * tables of cases. A MessageLog collects what each write reports, which separates refusals with a
 * message from silent ones. The closing tests cover defaults, money scaling and copying, where
 * values have to arrive exactly.
 */
#include "objectlist/properties/pr_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "objectlist/tests/scalar_test_support.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/exception.h"

namespace objectlist {
namespace {

using test_support::above_maximum;
using test_support::as;
using test_support::below_minimum;
using test_support::definition;
using test_support::GermanNumbers;
using test_support::kMaximumBelowMinimum;
using test_support::kMaximumBelowValue;
using test_support::kMinimumAboveValue;
using test_support::MessageLog;
using test_support::value_of;

using Property = std::unique_ptr<TCustomPropertyObject>;

// Keeps the order of the log, so comparing the result checks the sequence of messages as well as
// their wording.
std::vector<std::string> texts(const MessageLog& log) {
  std::vector<std::string> result;
  for (const auto& e : log.entries()) result.push_back(e.text);
  return result;
}

// A definition of Kind whose limits were narrowed first (accepted writes).
template <typename T>
Property narrowed(TPropertyKind Kind, const std::function<void(T&)>& Narrow) {
  Property p = definition(Kind);
  // The reference cast throws if Kind and T do not belong together, so a mismatched table row
  // fails at once.
  Narrow(dynamic_cast<T&>(*p));
  return p;
}

// A value outside the limits is refused with one warning and the old value stays, here the 0 of a
// new property; the limits themselves are allowed values. A short value uses the limits of its
// source, unless it has none or the source test is switched off.
TEST(NumberKinds, ValueWritesAreCheckedAgainstTheLimits) {
  // The expected texts are written with a decimal comma, so this has to be in place before values
  // are formatted.
  GermanNumbers german;
  // Static, so that the lambdas below can refer to it without capturing it; it also outlives the
  // short values that point to it.
  static TPr_LongInt long_source(7, "Quelle", nullptr);
  long_source.SetMaxValue(10);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // An empty message list stands for an accepted write. Messages show amounts with three decimals:
  // money 25000 against a maximum of 15000 reads "2,500" and "1,500", while the value text of
  // 15000 is "1,5".
  struct Case {
    const char* what;
    std::function<Property()> make;
    std::function<void(TCustomPropertyObject&)> write;
    std::string text_after;
    std::vector<std::string> messages;
  } cases[] = {
      {"longint below its default minimum",
       [] { return Property(definition(pkLongInt)); },
       [](auto& p) { dynamic_cast<TPr_LongInt&>(p).SetValue_LongInt(INT32_MIN); },
       "0",
       {below_minimum("-2147483648,000", "-2147483647,000")}},
      {"longint on its minimum",
       [] { return Property(definition(pkLongInt)); },
       [](auto& p) { dynamic_cast<TPr_LongInt&>(p).SetValue_LongInt(-2147483647); },
       "-2147483647",
       {}},
      {"byte above a narrowed maximum",
       [] { return narrowed<TPr_Byte>(pkByte, [](auto& b) { b.SetMaxValue(20); }); },
       [](auto& p) { dynamic_cast<TPr_Byte&>(p).SetValue_Byte(21); },
       "0",
       {above_maximum("21,000", "20,000")}},
      {"smallint on its minimum",
       [] { return Property(definition(pkSmallInt)); },
       [](auto& p) { dynamic_cast<TPr_SmallInt&>(p).SetValue_SmallInt(-32768); },
       "-32768",
       {}},
      {"cardinal compares unsigned",
       [] { return Property(definition(pkCardinal)); },
       [](auto& p) { dynamic_cast<TPr_Cardinal&>(p).SetValue_Cardinal(4294967295u); },
       "4294967295",
       {}},
      {"cardinal above a narrowed maximum",
       [] { return narrowed<TPr_Cardinal>(pkCardinal, [](auto& c) { c.SetMaxValue(10); }); },
       [](auto& p) { dynamic_cast<TPr_Cardinal&>(p).SetValue_Cardinal(11); },
       "0",
       {above_maximum("11,000", "10,000")}},
      {"single above a narrowed maximum",
       [] { return narrowed<TPr_Single>(pkSingle, [](auto& s) { s.SetMaxValue(2.5f); }); },
       [](auto& p) { dynamic_cast<TPr_Single&>(p).SetValue_Single(3.75f); },
       "0",
       {above_maximum("3,750", "2,500")}},
      {"double below a narrowed minimum",
       [] { return narrowed<TPr_Double>(pkDouble, [](auto& d) { d.SetMinValue(-0.5); }); },
       [](auto& p) { dynamic_cast<TPr_Double&>(p).SetValue_Double(-0.75); },
       "0",
       {below_minimum("-0,750", "-0,500")}},
      {"double NaN lies below every minimum",
       [] { return narrowed<TPr_Double>(pkDouble, [](auto& d) { d.SetMinValue(-0.5); }); },
       [nan](auto& p) { dynamic_cast<TPr_Double&>(p).SetValue_Double(nan); },
       "0",
       {below_minimum("NAN", "-0,500")}},
      {"money compares amounts",
       [] { return narrowed<TPr_Money>(pkMoney, [](auto& m) { m.SetMaxValue(15000); }); },
       [](auto& p) { dynamic_cast<TPr_Money&>(p).SetValue_Money(25000); },
       "0",
       {above_maximum("2,500", "1,500")}},
      {"money on a narrowed maximum",
       [] { return narrowed<TPr_Money>(pkMoney, [](auto& m) { m.SetMaxValue(15000); }); },
       [](auto& p) { dynamic_cast<TPr_Money&>(p).SetValue_Money(15000); },
       "1,5",
       {}},
      {"short value against its source's limits",
       [] { return Property(value_of(pkLongInt, &long_source)); },
       [](auto& p) { dynamic_cast<TPr_LongInt_Short&>(p).SetValue_LongInt(11); },
       "0",
       {above_maximum("11,000", "10,000")}},
      {"short value with the source test off",
       [] {
         Property p = value_of(pkLongInt, &long_source);
         dynamic_cast<TPr_LongInt_Short&>(*p).SetValueTest_BySourceProperty(false);
         return p;
       },
       [](auto& p) { dynamic_cast<TPr_LongInt_Short&>(p).SetValue_LongInt(11); },
       "11",
       {}},
      {"short value without a source",
       [] { return Property(value_of(pkByte)); },
       [](auto& p) { dynamic_cast<TPr_Byte_Short&>(p).SetValue_Byte(255); },
       "255",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Created before the property, so a message raised while narrowing the limits would show up in
    // the comparison too.
    MessageLog log;
    Property p = c.make();
    // Building and narrowing may already have set the changed flag; after this it reflects the
    // tested write alone.
    p->ResetStatus(false, false);
    c.write(*p);
    EXPECT_EQ(p->GetValueAsString(), c.text_after);
    EXPECT_EQ(texts(log), c.messages);
    for (const auto& e : log.entries()) EXPECT_EQ(e.type, mtWarning);
    EXPECT_EQ(p->GetStatus_Changed(), c.messages.empty());  // a refusal changes nothing
  }

  MessageLog log;
  // Silences the message but not the check: the value below the minimum is still refused.
  UniList_ShowValueMessages = false;
  TPr_LongInt silent(1, "n", nullptr);
  silent.SetValue_LongInt(INT32_MIN);
  EXPECT_EQ(silent.GetValue_LongInt(), 0);
  EXPECT_EQ(log.size(), 0u);
}

// Value Base + 15 Unit between the limits Base + 10 Unit and Base + 20 Unit, then the four limit
// writes around it.
template <typename Full, typename Number>
void expect_limit_rules(void (Full::*SetValue)(Number), Number Base, Number Unit) {
  // The cast brings the result back to the property's own type, since arithmetic on small integers
  // is done in int.
  auto at = [&](int k) { return static_cast<Number>(Base + k * Unit); };
  MessageLog log;
  Full p(1, "n", nullptr);
  // A new property holds 0, and a limit that would exclude the current value is refused. For a
  // negative range the minimum therefore moves first, then the value, then the maximum; for a
  // positive range it is the other way round. With Base -32000 and Unit 1, a maximum of -31980
  // would be refused while the value is still 0.
  if (at(15) < 0) {
    p.SetMinValue(at(10));
    (p.*SetValue)(at(15));
    p.SetMaxValue(at(20));
  } else {
    p.SetMaxValue(at(20));
    (p.*SetValue)(at(15));
    p.SetMinValue(at(10));
  }
  // What follows relies on the starting position, so there is no point in going on if one of these
  // writes was refused.
  ASSERT_EQ(log.size(), 0u);
  p.ResetStatus(false, false);

  // 16 lies above the value at 15 and 14 below it, so both limit writes fail and the old limits
  // stay. These refusals are logged as errors, whereas a refused value gives a warning.
  p.SetMinValue(at(16));
  EXPECT_EQ(p.GetMinValue(), at(10));
  p.SetMaxValue(at(14));
  EXPECT_EQ(p.GetMaxValue(), at(20));
  EXPECT_EQ(texts(log), (std::vector<std::string>{kMinimumAboveValue, kMaximumBelowValue}));
  for (const auto& e : log.entries()) EXPECT_EQ(e.type, mtError);
  EXPECT_FALSE(p.GetStatus_Changed());

  // A limit may equal the value, so both can close in on it until a single value remains allowed.
  p.SetMinValue(at(15));
  p.SetMaxValue(at(15));
  EXPECT_EQ(p.GetMinValue(), at(15));
  EXPECT_EQ(p.GetMaxValue(), at(15));
  EXPECT_TRUE(p.GetStatus_Changed());
  EXPECT_EQ(log.size(), 2u);
}

// The cardinal row goes up to 4000000000, beyond the signed 32-bit range, and the double row works
// around 1e301. The single row uses quarters, which a float holds exactly, so the limits can be
// compared with plain equality.
TEST(NumberKinds, LimitWritesKeepTheValueInside) {
  expect_limit_rules<TPr_Byte, uint8_t>(&TPr_Byte::SetValue_Byte, 0, 1);
  expect_limit_rules<TPr_SmallInt, int16_t>(&TPr_SmallInt::SetValue_SmallInt, -32000, 1);
  expect_limit_rules<TPr_LongInt, int32_t>(&TPr_LongInt::SetValue_LongInt, -2000000, 100000);
  expect_limit_rules<TPr_Cardinal, uint32_t>(&TPr_Cardinal::SetValue_Cardinal, 0, 200000000);
  expect_limit_rules<TPr_Single, float>(&TPr_Single::SetValue_Single, -10.0f, 0.25f);
  expect_limit_rules<TPr_Double, double>(&TPr_Double::SetValue_Double, 0, 1e300);
  expect_limit_rules<TPr_Money, int64_t>(&TPr_Money::SetValue_Money, -1000000, 10000);
}

TEST(NumberKinds, UnsignedLimitsCompareUnsigned) {
  MessageLog log;
  TPr_Byte byte(1, "b", nullptr);
  byte.SetValue_Byte(200);
  byte.SetMinValue(5);  // 200 read as a signed byte would lie below 5
  EXPECT_EQ(byte.GetMinValue(), 5);
  TPr_Cardinal cardinal(2, "c", nullptr);
  // Read as a signed 32-bit number this would be -294967296, and the minimum of 5 would be
  // refused.
  cardinal.SetValue_Cardinal(4000000000u);
  cardinal.SetMinValue(5);
  EXPECT_EQ(cardinal.GetMinValue(), 5u);
  EXPECT_EQ(log.size(), 0u);
}

// The call takes over value and limits together or leaves the three as they were. Numbers that do
// not fit the kind are refused silently; after that come the check of the limits against each
// other and that of the value against them, both with a message. The new limits are judged with
// the new value, so the order problem of single writes does not arise.
TEST(NumberKinds, AllValuesAtOnceThroughTheIntegerInterface) {
  GermanNumbers german;
  struct Case {
    int32_t value, min, max;
    bool byte, smallint, longint;       // the answer of each kind
    std::vector<std::string> messages;  // the same for every kind that passes the range test
  } cases[] = {
      {5, 10, 1, false, false, false, {kMaximumBelowMinimum}},
      {5, 1, 10, true, true, true, {}},
      {0, 1, 10, false, false, false, {below_minimum("0,000", "1,000")}},
      {11, 1, 10, false, false, false, {above_maximum("11,000", "10,000")}},
      {5, -1, 10, false, true, true, {}},     // outside a byte: silent
      {5, 1, 40000, false, false, true, {}},  // outside a smallint: silent
  };
  for (const Case& c : cases) {
    const std::pair<TPropertyKind, bool> kinds[] = {
        {pkByte, c.byte}, {pkSmallInt, c.smallint}, {pkLongInt, c.longint}};
    for (const auto& [kind, expected] : kinds) {
      SCOPED_TRACE(::testing::Message()
                   << "kind " << int(kind) << " set " << c.value << ", " << c.min << ", " << c.max);
      MessageLog log;
      auto p = definition(kind);
      auto& number = as<TPr_CustomNumInteger>(p);
      // Each kind has its own default limits, so they are noted here to recognise an untouched
      // property after a refusal.
      const int32_t min_before = number.GetMinValueAsInteger();
      const int32_t max_before = number.GetMaxValueAsInteger();
      EXPECT_EQ(number.SetAllValuesWithInteger(c.value, c.min, c.max), expected);
      // A refusal in a row without messages can only come from the range test of the kind, for
      // example 40000 as the maximum of a smallint.
      const bool range_refused = !expected && c.messages.empty();
      EXPECT_EQ(texts(log), range_refused ? std::vector<std::string>{} : c.messages);
      EXPECT_EQ(number.GetValueAsInteger(), expected ? c.value : 0);
      EXPECT_EQ(number.GetMinValueAsInteger(), expected ? c.min : min_before);
      EXPECT_EQ(number.GetMaxValueAsInteger(), expected ? c.max : max_before);
    }
  }
}

TEST(NumberKinds, AllValuesAtOnceThroughTheRealInterface) {
  const double kMoneyTop = 922337203685477.5807;  // scales to 2^63: no int64 holds it
  // The range tests are narrower than the types: -3.35e38 would fit a float but is refused for a
  // single, and 1e15 is refused for money. Both happen without a message. On refusal the stored
  // value is the initial 0.
  struct Case {
    TPropertyKind kind;
    double value, min, max;
    bool expected;
    std::vector<std::string> messages;
    double stored_value;
  } cases[] = {
      {pkSingle, 0.5, 0, 1, true, {}, 0.5},
      {pkDouble, 0.5, 0, 1, true, {}, 0.5},
      {pkMoney, 0.5, 0, 1, true, {}, 0.5},
      {pkDouble, 5, 10, 1, false, {kMaximumBelowMinimum}, 0},
      {pkSingle, -3.35e38, -3.4e38, 0, false, {}, 0},  // below the single's range test
      {pkDouble, -3.35e38, -3.4e38, 0, true, {}, -3.35e38},
      {pkMoney, 1e15, 0, 1e15, false, {}, 0},  // above the currency range
      {pkMoney, kMoneyTop, 0, kMoneyTop, false, {}, 0},
      {pkMoney, 0.03125, 0, 1, true, {}, 0.0312},  // stored rounded, still accepted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << " value " << c.value);
    MessageLog log;
    auto p = definition(c.kind);
    auto& number = as<TPr_CustomNumReal>(p);
    const double min_before = number.GetMinValueAsDouble();
    // The answer says whether the three numbers were accepted, not whether they were stored
    // exactly: 0.03125 becomes 0.0312 as money and still gives true.
    EXPECT_EQ(number.SetAllValuesWithDouble(c.value, c.min, c.max), c.expected);
    EXPECT_EQ(texts(log), c.messages);
    EXPECT_DOUBLE_EQ(number.GetValueAsDouble(), c.stored_value);
    if (!c.expected) {
      EXPECT_EQ(number.GetMinValueAsDouble(), min_before);
    }
  }
}

// Cardinal has an all-values call of its own with unsigned arguments, as its upper half does not
// fit an int32. Crossed limits are logged as an error, a value outside them as a warning.
TEST(NumberKinds, CardinalAllValues) {
  GermanNumbers german;
  MessageLog log;
  TPr_Cardinal c(1, "c", nullptr);
  EXPECT_FALSE(c.SetAllValues(5, 10, 1));
  EXPECT_FALSE(c.SetAllValues(3, 5, 4294967295u));
  EXPECT_EQ(texts(log),
            (std::vector<std::string>{kMaximumBelowMinimum, below_minimum("3,000", "5,000")}));
  EXPECT_EQ(log.entries()[0].type, mtError);
  EXPECT_EQ(log.entries()[1].type, mtWarning);
  // Value and both limits may coincide, even at the very top of the type.
  EXPECT_TRUE(c.SetAllValues(4294967295u, 4294967295u, 4294967295u));
  EXPECT_EQ(c.GetValue_Cardinal(), 4294967295u);
  EXPECT_EQ(c.GetMinValue(), 4294967295u);
}

// The answer is true only if the given number was stored unchanged. False covers two outcomes: a
// refusal, which leaves 0, and a rounded value that was stored all the same.
TEST(NumberKinds, NumericInterfaceConvertsAndAnswersExactness) {
  GermanNumbers german;
  using Op = std::function<bool(TCustomPropertyObject&)>;
  // Tries the definition form first. The pointer cast gives null for a short value, which then
  // goes through the reference cast; that one throws if the property is no integer kind at all.
  auto integer = [](int32_t v) -> Op {
    return [v](TCustomPropertyObject& p) {
      if (auto* full = dynamic_cast<TPr_CustomNumInteger*>(&p)) return full->SetValueWithInteger(v);
      return dynamic_cast<TPr_CustomNumInteger_Short&>(p).SetValueWithInteger(v);
    };
  };
  auto real = [](double v) -> Op {
    return [v](TCustomPropertyObject& p) {
      if (auto* full = dynamic_cast<TPr_CustomNumReal*>(&p)) return full->SetValueWithDouble(v);
      return dynamic_cast<TPr_CustomNumReal_Short&>(p).SetValueWithDouble(v);
    };
  };
  // Limits belong to definitions, so there is no branch for short values here.
  auto limit = [](bool minimum, double v) -> Op {
    return [minimum, v](TCustomPropertyObject& p) {
      auto& n = dynamic_cast<TPr_CustomNumReal&>(p);
      return minimum ? n.SetMinValueWithDouble(v) : n.SetMaxValueWithDouble(v);
    };
  };
  auto integer_limit = [](bool minimum, int32_t v) -> Op {
    return [minimum, v](TCustomPropertyObject& p) {
      auto& n = dynamic_cast<TPr_CustomNumInteger&>(p);
      return minimum ? n.SetMinValueWithInteger(v) : n.SetMaxValueWithInteger(v);
    };
  };
  // Times 10000 this becomes 2^63, one more than an int64 can hold. On the negative side -2^63
  // would still fit, which is why the minimum row goes one unit further down.
  const double kMoneyTop = 922337203685477.5807;
  // Rows with the answer false differ in value_after and messages. Single 0.1 is stored as the
  // nearest float, without a message. Single 3.35e38 passes the range test and then fails the
  // default maximum with one message, while -3.35e38 already fails the range test silently. Money
  // rounds ties to the even digit: 0.03125 scales to 312.5 and becomes 312, 0.09375 scales to
  // 937.5 and becomes 938. Rows that write a limit expect the value to remain 0.
  struct Case {
    const char* what;
    bool full;
    TPropertyKind kind;
    Op op;
    bool expected;
    double value_after;  // GetValueAsDouble
    size_t messages;
  } cases[] = {
      {"byte 256", true, pkByte, integer(256), false, 0, 0},
      {"byte -1", true, pkByte, integer(-1), false, 0, 0},
      {"byte 255", true, pkByte, integer(255), true, 255, 0},
      {"byte minimum -1", true, pkByte, integer_limit(true, -1), false, 0, 0},
      {"byte maximum 300", true, pkByte, integer_limit(false, 300), false, 0, 0},
      {"smallint 32768", true, pkSmallInt, integer(32768), false, 0, 0},
      {"smallint -32768", true, pkSmallInt, integer(-32768), true, -32768, 0},
      {"longint below its minimum", true, pkLongInt, integer(INT32_MIN), false, 0, 1},
      {"longint maximum kept", true, pkLongInt, integer_limit(false, 2147483647), true, 0, 0},
      {"single 0.1 is no float", true, pkSingle, real(0.1), false, double(0.1f), 0},
      {"single 0.5", true, pkSingle, real(0.5), true, 0.5, 0},
      {"single 3.35e38 above the default maximum", true, pkSingle, real(3.35e38), false, 0, 1},
      {"single -3.35e38 outside the range test", true, pkSingle, real(-3.35e38), false, 0, 0},
      {"single NaN outside the range test", true, pkSingle,
       real(std::numeric_limits<double>::quiet_NaN()), false, 0, 0},
      {"double 0.1", true, pkDouble, real(0.1), true, 0.1, 0},
      {"money 0.03125 ties to even", true, pkMoney, real(0.03125), false, 0.0312, 0},
      {"money 0.09375 ties to even", true, pkMoney, real(0.09375), false, 0.0938, 0},
      {"money -0.03125 ties to even", true, pkMoney, real(-0.03125), false, -0.0312, 0},
      {"money 1.5", true, pkMoney, real(1.5), true, 1.5, 0},
      {"money above the currency range", true, pkMoney, real(1e15), false, 0, 0},
      {"money whose scaled amount overflows", true, pkMoney, real(kMoneyTop), false, 0, 0},
      {"money maximum that overflows", true, pkMoney, limit(false, kMoneyTop), false, 0, 0},
      {"money minimum that overflows", true, pkMoney, limit(true, -kMoneyTop - 1), false, 0, 0},
      {"money maximum 1.5", true, pkMoney, limit(false, 1.5), true, 0, 0},
      {"short byte 256", false, pkByte, integer(256), false, 0, 0},
      {"short smallint -7", false, pkSmallInt, integer(-7), true, -7, 0},
      {"short longint minimum of the type", false, pkLongInt, integer(INT32_MIN), true,
       double(INT32_MIN), 0},
      {"short single 0.1", false, pkSingle, real(0.1), false, double(0.1f), 0},
      {"short money 0.03125", false, pkMoney, real(0.03125), false, 0.0312, 0},
      {"short money overflow", false, pkMoney, real(kMoneyTop), false, 0, 0},
      {"short double 1e300", false, pkDouble, real(1e300), true, 1e300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageLog log;
    // The short values are made without a source and so have no limits to obey; that is why a
    // short longint takes INT32_MIN and a definition does not.
    Property p = c.full ? Property(definition(c.kind)) : Property(value_of(c.kind));
    EXPECT_EQ(c.op(*p), c.expected);
    EXPECT_EQ(log.size(), c.messages);
    bool success = false;
    // The two forms are reached through different base classes; c.full tells which one was built,
    // so the unchecked casts match the object.
    const double value = c.full ? static_cast<TPropertyObject&>(*p).GetValueAsDouble(success)
                                : static_cast<TPropertyObject_Short&>(*p).GetValueAsDouble(success);
    EXPECT_TRUE(success);
    EXPECT_DOUBLE_EQ(value, c.value_after);
  }
}

TEST(NumberKinds, MoneyStoresAmountsTimesTenThousand) {
  TPr_Money money(1, "m", nullptr);
  // The amount is held as an integer in ten-thousandths, so these limits stand for 910000000000000
  // either way.
  EXPECT_EQ(money.GetMinValue(), -9100000000000000000);
  EXPECT_EQ(money.GetMaxValue(), 9100000000000000000);
  EXPECT_EQ(money.GetMaxValueAsDouble(), 910000000000000.0);
  // False because 312.5 had to be rounded; the rounded amount is stored nevertheless.
  EXPECT_FALSE(money.SetValueWithDouble(0.03125));
  EXPECT_EQ(money.GetValue_Money(), 312);
  // Four decimals are held: the amount reads back as the double it was given.
  for (double amount : {-12.3456, 0.07, 123456789.1234}) {
    EXPECT_TRUE(money.SetValueWithDouble(amount)) << amount;
    EXPECT_EQ(money.GetValueAsDouble(), amount);
  }
  // The last amount of the loop, 123456789.1234, with its four decimals shifted into the integer.
  EXPECT_EQ(money.GetValue_Money(), 1234567891234);
}

// The longint minimum is one above that of the type, and the single and double limits stay well
// inside what the types can hold. The single limits are written as floats widened to double,
// because that is what the reader returns.
TEST(NumberKinds, DefaultsAndDoubleReadersOfDefinitions) {
  struct Case {
    TPropertyKind kind;
    double min, max;
  } cases[] = {
      {pkByte, 0, 255},
      {pkSmallInt, -32768, 32767},
      {pkLongInt, -2147483647, 2147483647},
      {pkSingle, double(-3.3e37f), double(3.4e37f)},
      {pkDouble, -1.6e307, 1.7e307},
      {pkMoney, -910000000000000.0, 910000000000000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    auto p = definition(c.kind);
    bool success = false;
    EXPECT_EQ(p->GetValueAsDouble(success), 0.0);
    EXPECT_TRUE(success);
    EXPECT_EQ(p->GetMinValueAsDouble(success), c.min);
    EXPECT_EQ(p->GetMaxValueAsDouble(success), c.max);
    EXPECT_EQ(as<TPr_CustomNum>(p).GetUnitDefID(), 0);
    EXPECT_EQ(as<TPr_CustomNum>(p).GetFormatDef(), 0);
  }
  TPr_Cardinal cardinal(1, "c", nullptr);
  EXPECT_EQ(cardinal.GetMaxValue(), 4294967295u);
  cardinal.SetValue_Cardinal(7);
  // Preset to true, so that the call has to clear it.
  bool success = true;
  EXPECT_EQ(cardinal.GetValueAsDouble(success), 0.0);  // definitions: not a number reader
  EXPECT_FALSE(success);
  // The short form of the same kind does read as a number, and its largest value comes through a
  // double unchanged.
  TPr_Cardinal_Short value(&cardinal, nullptr, pkCardinal);
  value.SetValue_Cardinal(4294967295u);
  EXPECT_EQ(value.GetValueAsDouble(success), 4294967295.0);
  EXPECT_TRUE(success);
}

// Value and limits pass through the same check as the all-values call, so Assign can refuse them
// while other fields are still copied. The source has to be of the same class; another integer
// kind throws.
TEST(NumberKinds, AssignCopiesThroughTheAllValuesRule) {
  MessageLog log;
  TPr_Byte source(3, "Quelle", nullptr);
  source.SetMaxValue(20);
  // The value has to be raised before the minimum, as a minimum of 10 would be refused while the
  // value is still 0.
  source.SetValue_Byte(15);
  source.SetMinValue(10);
  source.SetUnitDefID(-4);
  source.SetFormatDef(9);
  source.ResetStatus(false, false);
  TPr_Byte target(8, "Ziel", nullptr);
  target.Assign(source);
  EXPECT_EQ(target.GetValue_Byte(), 15);
  EXPECT_EQ(target.GetMinValue(), 10);
  EXPECT_EQ(target.GetMaxValue(), 20);
  EXPECT_EQ(target.GetUnitDefID(), -4);
  EXPECT_EQ(target.GetFormatDef(), 9);
  EXPECT_EQ(target.GetID(), 3);
  EXPECT_EQ(target.GetName(), "Quelle");
  EXPECT_EQ(target.GetStatusDef(), 0);

  // A source read with its value outside its limits is refused with the message; unit and
  // format still come over.
  platform::TMemoryStream block(
      std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0, /*value*/ 5, /*min*/ 10, /*max*/ 20});
  // Reading does not check the value against the limits, which is how the source comes to hold 5
  // between 10 and 20. The block starts with the unit (1) and the format (2) as 32-bit numbers.
  source.read_value_block(block, 17);
  TPr_Byte refusing(8, "Ziel", nullptr);
  refusing.Assign(source);
  // Value and maximum are still those of a new byte property, while the unit is already the
  // source's.
  EXPECT_EQ(refusing.GetValue_Byte(), 0);
  EXPECT_EQ(refusing.GetMaxValue(), 255);
  EXPECT_EQ(refusing.GetUnitDefID(), 1);
  EXPECT_EQ(log.size(), 1u);

  TPr_LongInt other(1, "x", nullptr);
  EXPECT_THROW(target.Assign(other), platform::EInvalidCast);
  TPr_Byte_Short short_target(nullptr, nullptr, pkByte);
  TPr_LongInt_Short short_other(nullptr, nullptr, pkLongInt);
  EXPECT_THROW(short_target.Assign(short_other), platform::EInvalidCast);
}

TEST(NumberKinds, MoneyAssignIsExactBeyondDoublePrecision) {
  TPr_Money source(1, "m", nullptr);
  // Doubles of this size are 1024 apart, so a copy by way of a double would end in 1024 instead of
  // 1234. The amount is still below the default maximum of 9100000000000000000.
  source.SetValue_Money(9000000000000001234);  // more digits than a double holds
  TPr_Money target(2, "n", nullptr);
  target.Assign(source);
  EXPECT_EQ(target.GetValue_Money(), 9000000000000001234);
}

TEST(NumberKinds, ShortFormsCopyAndTakeTheStandardValue) {
  MessageLog log;
  TPr_Double definition_(4, "d", nullptr);
  definition_.SetMaxValue(10);
  definition_.SetValue_Double(2.5);
  TPr_Double_Short value(&definition_, nullptr, pkDouble);
  EXPECT_EQ(value.GetID(), 4);
  value.ResetStatus(false, false);
  // Takes the 2.5 of the definition without setting the changed flag.
  value.SetStandardValue();
  EXPECT_EQ(value.GetValue_Double(), 2.5);
  EXPECT_FALSE(value.GetStatus_Changed());

  TPr_Double_Short unchecked(nullptr, nullptr, pkDouble);
  unchecked.SetValue_Double(99);  // no source: any value
  value.Assign(unchecked);        // the value comes over unchecked, also beyond the source's limits
  EXPECT_EQ(value.GetValue_Double(), 99);
  // Assign brings the ID along as well: the source has none, so the 4 taken from the definition is
  // replaced by 0.
  EXPECT_EQ(value.GetID(), 0);
  TPr_Double_Short alone(nullptr, nullptr, pkDouble);
  alone.SetValue_Double(1);
  alone.SetStandardValue();  // without a source nothing happens
  EXPECT_EQ(alone.GetValue_Double(), 1);
  // Covers the whole test: the 99 beyond the maximum of 10 was not even reported.
  EXPECT_EQ(log.size(), 0u);
}

}  // namespace
}  // namespace objectlist
