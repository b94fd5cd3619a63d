/*
 * Exercises the date, time and date-time properties in two forms: full definitions, which carry
 * limits, and short values, which may point to a definition and check against it. The fixture
 * fixes the process-wide clock and text formats, so start values and message texts can be compared
 * exactly. Tests on values set something, then read back the value, the changed status and the
 * message log, because a refused value keeps the old one and reports a message. The later tests
 * write value blocks into memory streams and read them back, with older layouts and shortened
 * blocks among them.
 */
#include "objectlist/properties/pr_date_time.h"

#include <gtest/gtest.h>

#include <vector>

#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/tests/value_block_support.h"
#include "objectlist/tests/scalar_test_support.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"
#include "platform/stream.h"

namespace objectlist {
namespace {

using platform::EncodeDate;
using platform::EncodeDateTime;
using platform::EncodeTime;
using test_support::MessageLog;

// Every test runs at 2024-03-15 13:45:30.250 with German texts.
class DateTimeKinds : public ::testing::Test {
 protected:
  // Runs before each test body, so properties built there already take their start values from the
  // fixed clock. The clock and the format settings belong to the process, not to the fixture.
  void SetUp() override {
    platform::SetClock([] { return kNow; });
    platform::ProcessFormatSettings() = platform::TFormatSettings::German();
  }
  // Both settings outlive the fixture object, so they are put back here for whatever test runs
  // next in the same process.
  void TearDown() override {
    platform::SetClock(nullptr);
    platform::ProcessFormatSettings() = platform::TFormatSettings::Invariant();
  }

  // Days count from 1899-12-30 and the time is the fraction of a day: 2024-03-15 is 45366, and
  // 13:45:30.250 adds about 0.573267. The declaration order matters, since the two constants below
  // are computed from this one.
  static inline const double kToday = EncodeDate(2024, 3, 15);
  static inline const double kNow = kToday + EncodeTime(13, 45, 30, 250);
  // The start value of a new date-time: the clock with its 250 milliseconds dropped.
  static inline const double kNowWithoutMSec = kToday + EncodeTime(13, 45, 30, 0);
  MessageLog log_;
};

using test_support::above_maximum;
using test_support::below_minimum;

// Covers definitions and short values alike. Neither needs an owner or a definition to get its
// start value.
TEST_F(DateTimeKinds, NewPropertiesStartAtTheClockWithoutMilliseconds) {
  TPr_Date date(1, "d", nullptr);
  TPr_Time time(2, "t", nullptr);
  TPr_DateTime date_time(3, "dt", nullptr);
  struct {
    DateTimeDefinition& property;
    // The date limits -53688 and 2958465 are 1753-01-01 and 9999-12-31. The time's maximum lies
    // just under 1.0, which would be the next midnight.
    double value, min, max;
  } definitions[] = {
      {date, kToday, -53688.0, 2958465.0},
      {time, EncodeTime(13, 45, 30, 0), 0.0, 0.99999999},
      {date_time, kNowWithoutMSec, -53688.0, 2958465.0},
  };
  for (auto& d : definitions) {
    // Starts as false, so the check below proves that the call itself reported success.
    bool ok = false;
    EXPECT_EQ(d.property.GetValueAsDouble(ok), d.value) << d.property.GetName();
    EXPECT_TRUE(ok);
    EXPECT_EQ(d.property.GetMinValue(), d.min);
    EXPECT_EQ(d.property.GetMaxValue(), d.max);
    EXPECT_EQ(d.property.GetMinValueAsDouble(ok), d.min);
  }
  EXPECT_EQ(date_time.GetDateTimeTyp(), 0);

  TPr_Date_Short date_value(nullptr, nullptr, pkDate);
  TPr_Time_Short time_value(nullptr, nullptr, pkTime);
  TPr_DateTime_Short date_time_value(nullptr, nullptr, pkDateTime);
  EXPECT_EQ(date_value.GetValue_Date(), kToday);
  EXPECT_EQ(time_value.GetValue_Time(), EncodeTime(13, 45, 30, 0));
  EXPECT_EQ(date_time_value.GetValue_DateTime(), kNowWithoutMSec);
  // Taking start values must not produce messages.
  EXPECT_TRUE(log_.entries().empty());
}

// A refused value leaves the old value and the changed status alone and logs one warning. The
// limits themselves are allowed values.
TEST_F(DateTimeKinds, DatesAndTimesRefuseValuesOutsideTheirLimits) {
  TPr_Date date(1, "d", nullptr);
  // Clears the status first, so the check after the refused set sees only what that set did.
  date.ResetStatus(false, false);
  date.SetValue_Date(EncodeDate(1700, 1, 1));
  EXPECT_EQ(date.GetValue_Date(), kToday);
  EXPECT_FALSE(date.GetStatus_Changed());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_.last(), below_minimum("01.01.1700", "01.01.1753"));
  EXPECT_EQ(log_.entries().back().type, mtWarning);

  TPr_Time time(2, "t", nullptr);
  time.SetValue_Time(1.0);  // 24:00 lies above 23:59:59.999
  // The texts have no milliseconds. 1.0 is a whole day without a time part and reads 00:00:00,
  // while 0.99999999 of a day is 86399.999 seconds and is cut to 23:59:59, not rounded up.
  EXPECT_EQ(log_.last(), above_maximum("00:00:00", "23:59:59"));
  EXPECT_EQ(time.GetValue_Time(), EncodeTime(13, 45, 30, 0));
  // Exactly the maximum, so the upper limit is inclusive. The log stays at two entries.
  time.SetValue_Time(0.99999999);
  EXPECT_EQ(time.GetValue_Time(), 0.99999999);
  EXPECT_EQ(log_.size(), 2u);

  UniList_ShowValueMessages = false;  // refused in silence
  date.SetValue_Date(EncodeDate(1700, 1, 1));
  EXPECT_EQ(log_.size(), 2u);
  EXPECT_EQ(date.GetValue_Date(), kToday);
}

// Outside the date difference mode, setting a date-time's value skips the limits: 1600-01-01 is
// stored although the minimum is 1753-01-01. In date difference mode the same setter does refuse.
TEST_F(DateTimeKinds, DateTimeTestsItsValueOnlyAsADateDifference) {
  TPr_DateTime date_time(1, "dt", nullptr);
  date_time.SetValue_DateTime(EncodeDate(1600, 1, 1));
  EXPECT_EQ(date_time.GetValue_DateTime(), EncodeDate(1600, 1, 1));
  EXPECT_TRUE(log_.entries().empty());

  TPr_DateTime difference(2, "diff", nullptr);
  difference.ResetStatus(false, false);
  // Entering this mode on a new definition replaces its start values: value 0, limits 0 to 50000
  // and unit 4. Code that sets a value before the mode would lose it.
  difference.SetDateTimeTyp(kDateTimeModeDateDiff);
  EXPECT_EQ(difference.GetValue_DateTime(), 0.0);
  EXPECT_EQ(difference.GetMinValue(), 0.0);
  EXPECT_EQ(difference.GetMaxValue(), 50000.0);
  EXPECT_EQ(difference.GetUnitDefID(), 4);
  EXPECT_TRUE(difference.GetStatus_Changed());  // by the unit
  // 60000 is above 50000, so the value stays 0. This mode writes its texts as plain numbers with
  // three decimals and a German comma.
  difference.SetValue_DateTime(60000);
  EXPECT_EQ(log_.last(), above_maximum("60000,000", "50000,000"));
  EXPECT_EQ(difference.GetValue_DateTime(), 0.0);
  difference.SetValue_DateTime(365);
  EXPECT_EQ(difference.GetValue_DateTime(), 365.0);

  // Coming from another mode, only the mode changes.
  TPr_DateTime dates(3, "d", nullptr);
  dates.ResetStatus(false, false);
  // This first switch takes the definition out of its initial mode, so the second one no longer
  // loads 0, 50000 and unit 4. The status was reset before both, which shows that neither marks a
  // change.
  dates.SetDateTimeTyp(kDateTimeModeDate);
  dates.SetDateTimeTyp(kDateTimeModeDateDiff);
  EXPECT_EQ(dates.GetDateTimeTyp(), kDateTimeModeDateDiff);
  EXPECT_EQ(dates.GetValue_DateTime(), kNowWithoutMSec);
  EXPECT_EQ(dates.GetMinValue(), -53688.0);
  EXPECT_EQ(dates.GetMaxValue(), 2958465.0);
  EXPECT_EQ(dates.GetUnitDefID(), 0);
  EXPECT_FALSE(dates.GetStatus_Changed());
}

TEST_F(DateTimeKinds, RangeMessagesWriteValuesByTheDefinitionsMode) {
  // A value checks against its definition in every mode; the definition's mode decides the
  // texts. 1753-01-01 is the minimum, 1752-12-31 the refused value.
  struct {
    // The date difference mode has no row, because switching a new definition to it sets the
    // minimum to 0 and the limit in the message would no longer be -53688.
    uint8_t mode;
    std::string value, limit;
  } cases[] = {
      {kDateTimeModeDateAndTime, "-53689,000", "-53688,000"},
      {kDateTimeModeDate, "31.12.1752", "01.01.1753"},
      {kDateTimeModeTime, "00:00:00", "00:00:00"},
      {kDateTimeModeDateTime, "31.12.1752", "01.01.1753"},  // midnight: no time
      {7, "-53689,000", "-53688,000"},
  };
  // Time mode shows 00:00:00 twice because both numbers are whole days without a time part. Mode 7
  // matches no special text form and falls back to plain numbers.
  for (const auto& c : cases) {
    // Built anew in each pass, because the effect of setting a mode depends on the mode before it.
    // It is declared before the value that points to it and so is destroyed after it.
    TPr_DateTime definition(1, "dt", nullptr);
    definition.SetDateTimeTyp(c.mode);
    TPr_DateTime_Short value(&definition, nullptr, pkDateTime);
    // One day below the minimum of -53688, the smallest whole-day step that is refused.
    value.SetValue_DateTime(-53689.0);
    EXPECT_EQ(log_.last(), below_minimum(c.value, c.limit)) << int(c.mode);
    EXPECT_EQ(value.GetValue_DateTime(), kNowWithoutMSec);
  }
}

TEST_F(DateTimeKinds, LimitsAndAllValuesAtOnce) {
  TPr_Date date(1, "d", nullptr);
  const double yesterday = kToday - 1, tomorrow = kToday + 1;
  // A minimum above the current value is refused with an error, where a refused value only gives a
  // warning. The maximum below follows the same rule in the other direction.
  date.SetMinValue(tomorrow);
  EXPECT_EQ(log_.last(),
            "Der neue Minimalwert ist größer als der aktuelle Wert. Bitte ändern Sie zuerst den "
            "aktuellen Wert, bevor der Minimalwert auf den gewünschten Wert gesetzt werden kann.");
  EXPECT_EQ(log_.entries().back().type, mtError);
  date.SetMaxValue(yesterday);
  EXPECT_EQ(log_.last(),
            "Der neue Maximalwert ist kleiner als der aktuelle Wert. Bitte ändern Sie zuerst den "
            "aktuellen Wert, bevor der Minimalwert auf den gewünschten Wert gesetzt werden kann.");
  // A limit equal to the current value is accepted on both sides, which narrows the range to the
  // single day 2024-03-15.
  date.SetMinValue(kToday);
  date.SetMaxValue(kToday);
  EXPECT_EQ(date.GetMinValue(), kToday);
  EXPECT_EQ(date.GetMaxValue(), kToday);

  // The arguments are value, minimum, maximum. Today lies outside both new limits as well, yet the
  // message is about the limits contradicting each other.
  EXPECT_FALSE(date.SetAllValues(kToday, tomorrow, yesterday));
  EXPECT_EQ(log_.last(), "Der neue Maximalwert ist kleiner als der neue Minimalwert!");
  EXPECT_FALSE(date.SetAllValues(yesterday, kToday, tomorrow));
  EXPECT_EQ(log_.last(), below_minimum("14.03.2024", "15.03.2024"));
  EXPECT_EQ(date.GetMinValue(), kToday);
  date.ResetStatus(false, false);
  // The value is tested against the new limits, not the old ones: yesterday lies below the old
  // minimum of today but equals the new minimum and is accepted.
  EXPECT_TRUE(date.SetAllValues(yesterday, yesterday, tomorrow));
  EXPECT_EQ(date.GetValue_Date(), yesterday);
  EXPECT_EQ(date.GetMaxValue(), tomorrow);
  EXPECT_TRUE(date.GetStatus_Changed());

  // A date-time tests all three at once in every mode, with the texts of its mode.
  TPr_DateTime date_time(2, "dt", nullptr);
  // Unlike the plain setter, this call tests the value outside the date difference mode too: -1 is
  // below 0. The untouched initial mode writes both as numbers.
  EXPECT_FALSE(date_time.SetAllValues(-1, 0, 10));
  EXPECT_EQ(log_.last(), below_minimum("-1,000", "0,000"));
}

// A short value has no limits of its own. It borrows those of its definition, unless the test is
// switched off or there is no definition.
TEST_F(DateTimeKinds, ValuesCheckAgainstTheirDefinitionWhenAsked) {
  TPr_Date definition(1, "d", nullptr);
  const double old_date = EncodeDate(1700, 1, 1);
  TPr_Date_Short value(&definition, nullptr, pkDate);
  value.SetValue_Date(old_date);
  EXPECT_EQ(value.GetValue_Date(), kToday);
  EXPECT_EQ(log_.last(), below_minimum("01.01.1700", "01.01.1753"));
  // With the test off the same date that was just refused is stored. The single log entry at the
  // end comes from the first attempt alone.
  value.SetValueTest_BySourceProperty(false);
  value.SetValue_Date(old_date);
  EXPECT_EQ(value.GetValue_Date(), old_date);
  TPr_Date_Short alone(nullptr, nullptr, pkDate);
  alone.SetValue_Date(old_date);
  EXPECT_EQ(alone.GetValue_Date(), old_date);
  EXPECT_EQ(log_.size(), 1u);
}

// The standard value is either the definition's own value or the current clock, chosen by a status
// bit of the definition. The clock value is pulled into the definition's limits instead of being
// refused.
TEST_F(DateTimeKinds, StandardValueIsTheDefinitionsOrNowWithinItsLimits) {
  const double yesterday = kToday - 1, tomorrow = kToday + 1;
  TPr_Date definition(1, "d", nullptr);
  TPr_Date_Short value(&definition, nullptr, pkDate);
  value.ResetStatus(false, false);

  // Value 2024-03-13 with maximum 2024-03-14, so the definition's value, today and the maximum are
  // three different days and the checks below can tell them apart.
  ASSERT_TRUE(definition.SetAllValues(yesterday - 1, -53688.0, yesterday));
  value.SetStandardValue();  // bit 3 clear: the definition's value
  EXPECT_EQ(value.GetValue_Date(), yesterday - 1);
  definition.SetPropStatusBit(kStandardValueIsNowBit, true);
  value.SetStandardValue();  // today, held down to the maximum
  EXPECT_EQ(value.GetValue_Date(), yesterday);
  // Now the minimum is 2024-03-16, so today is raised to it. The definition's own value,
  // 2024-03-17, is ignored while the bit is set.
  ASSERT_TRUE(definition.SetAllValues(tomorrow + 1, tomorrow, 2958465.0));
  value.SetStandardValue();
  EXPECT_EQ(value.GetValue_Date(), tomorrow);
  // The value moved three times, yet setting the standard value does not mark a date as changed.
  EXPECT_FALSE(value.GetStatus_Changed());

  TPr_Time time_definition(2, "t", nullptr);
  time_definition.SetPropStatusBit(kStandardValueIsNowBit, true);
  TPr_Time_Short time_value(&time_definition, nullptr, pkTime);
  // Moves the value away from the clock, since a new time value would already equal the expected
  // result.
  time_value.SetValue_Time(0.1);
  time_value.SetStandardValue();
  EXPECT_EQ(time_value.GetValue_Time(), EncodeTime(13, 45, 30, 0));

  // A date-time's standard "now" follows the definition's mode.
  struct {
    uint8_t mode;
    double expected;
  } modes[] = {
      {kDateTimeModeDateAndTime, kNowWithoutMSec},      {kDateTimeModeDate, kToday},
      {kDateTimeModeTime, EncodeTime(13, 45, 30, 250)},  // milliseconds kept
      {kDateTimeModeDateTime, kNowWithoutMSec},         {kDateTimeModeDateDiff, kNowWithoutMSec},
  };
  for (const auto& m : modes) {
    TPr_DateTime date_time_definition(3, "dt", nullptr);
    date_time_definition.SetDateTimeTyp(m.mode);
    date_time_definition.SetPropStatusBit(kStandardValueIsNowBit, true);
    TPr_DateTime_Short date_time_value(&date_time_definition, nullptr, pkDateTime);
    date_time_value.SetValueTest_BySourceProperty(false);
    // 1.0 differs from each expected result, so a standard value that was not applied would show
    // up.
    date_time_value.SetValue_DateTime(1.0);
    date_time_value.SetStandardValue();
    // The tolerance of 1e-9 days is under 0.1 milliseconds, fine enough to tell a kept 250
    // milliseconds from a dropped one.
    EXPECT_NEAR(date_time_value.GetValue_DateTime(), m.expected, 1e-9) << int(m.mode);
  }

  // Without a definition there is no source for a standard value, and the call leaves the value as
  // it is.
  TPr_Date_Short alone(nullptr, nullptr, pkDate);
  alone.SetValue_Date(5.0);
  alone.SetStandardValue();
  EXPECT_EQ(alone.GetValue_Date(), 5.0);
}

// A date takes the day part of a date-time and a time takes the fraction. A date-time takes either
// kind as it stands, while date and time refuse each other.
TEST_F(DateTimeKinds, ValueTransferConvertsBetweenTheKinds) {
  // About 43968.5729: day 43968 plus 13:45 as 0.5729.
  const double moment = EncodeDateTime(2020, 5, 17, 13, 45, 0, 0);
  const double day = EncodeDate(2020, 5, 17), hour = EncodeTime(13, 45, 0, 0);
  TPr_DateTime date_time(1, "dt", nullptr);
  date_time.SetValue_DateTime(moment);
  TPr_Date_Short date_value(nullptr, nullptr, pkDate);
  date_value.SetValue_Date(day);
  TPr_Time_Short time_value(nullptr, nullptr, pkTime);
  time_value.SetValue_Time(hour);

  TPr_Date date(2, "d", nullptr);
  TPr_Time time(3, "t", nullptr);
  TPr_DateTime_Short date_time_value(nullptr, nullptr, pkDateTime);
  struct {
    // The rows run in order on shared targets. The two refused rows therefore expect the value
    // that an earlier accepted row left behind, so changing the order breaks them.
    TCustomPropertyObject& target;
    TCustomPropertyObject& source;
    bool accepted;
    double expected;
  } cases[] = {
      {date, date_time, true, day},
      {time, date_time, true, hour},
      {date, date_value, true, day},
      {time, time_value, true, hour},
      {date, time_value, false, day},
      {time, date_value, false, hour},
      {date_time_value, date_value, true, day},
      {date_time_value, time_value, true, hour},
      {date_time_value, date_time, true, moment},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.target.AssignValue(&c.source), c.accepted);
    bool ok = false;
    double value = 0;
    // Definitions and short values are read through different classes. The reference cast in the
    // other branch throws if a target is neither.
    if (auto* full = dynamic_cast<TPropertyObject*>(&c.target))
      value = full->GetValueAsDouble(ok);
    else
      value = dynamic_cast<TPropertyObject_Short&>(c.target).GetValueAsDouble(ok);
    EXPECT_NEAR(value, c.expected, 1e-9);
  }

  // Another kind of property and a null source are both refused by the return value, without an
  // exception.
  TPr_LongInt_Short number(nullptr, nullptr, pkLongInt);
  EXPECT_FALSE(date.AssignValue(&number));
  EXPECT_FALSE(date_time_value.AssignValue(nullptr));

  // Accepted although the target refuses the value.
  date_time.SetValue_DateTime(EncodeDate(1600, 1, 1));
  // True here means that the kinds fit, not that the value arrived: the date keeps 2020-05-17 and
  // the refusal is seen only in the log.
  EXPECT_TRUE(date.AssignValue(&date_time));
  EXPECT_NEAR(date.GetValue_Date(), day, 1e-9);
  EXPECT_EQ(log_.last(), below_minimum("01.01.1600", "01.01.1753"));
}

TEST_F(DateTimeKinds, ADateTimeBefore1900GivesTheTimeOfDay) {
  // -1.25 is 1899-12-29 06:00: its day counts back, its time forward from midnight.
  TPr_DateTime_Short early(nullptr, nullptr, pkDateTime);
  // Split towards zero, this is day -1 and time 0.25. Rounding down instead would give day -2 and
  // time 0.75, which is 18:00.
  early.SetValue_DateTime(-1.25);
  TPr_Time time(1, "t", nullptr);
  EXPECT_TRUE(time.AssignValue(&early));
  EXPECT_EQ(time.GetValue_Time(), 0.25);
  EXPECT_TRUE(log_.entries().empty());
  TPr_Date date(2, "d", nullptr);
  EXPECT_TRUE(date.AssignValue(&early));
  EXPECT_EQ(date.GetValue_Date(), -1.0);

  // "Now" before 1900 keeps its day when the milliseconds go.
  platform::SetClock([] { return -1.25 - EncodeTime(0, 0, 0, 500); });
  // The clock stands at 1899-12-29 06:00:00.500. Below zero the time makes the number more
  // negative, so dropping the half second has to move it up to -1.25.
  TPr_DateTime_Short then(nullptr, nullptr, pkDateTime);
  EXPECT_NEAR(then.GetValue_DateTime(), -1.25, 1e-12);
}

TEST_F(DateTimeKinds, TextsUseTheDateAndTimeFormats) {
  TPr_Date date(1, "d", nullptr);
  EXPECT_EQ(date.GetValueAsString(), "15.03.2024");
  TPr_Time_Short time(nullptr, nullptr, pkTime);
  EXPECT_EQ(time.GetValueAsString(), "13:45:30");
  TPr_DateTime date_time(2, "dt", nullptr);
  EXPECT_EQ(date_time.GetValueAsString(), "15.03.2024 13:45:30");
  // A date-time at exactly midnight is written without a time part.
  date_time.SetValue_DateTime(EncodeDate(2020, 5, 17));
  EXPECT_EQ(date_time.GetValueAsString(), "17.05.2020");
  // The handler receives the finished text by reference and may change it. It runs after the
  // formatting, so the mark is added behind the date.
  date_time.SetOnGetValueAsString([](TCustomPropertyObject*, std::string& text) { text += "!"; });
  EXPECT_EQ(date_time.GetValueAsString(), "17.05.2020!");
}

// The result is -1, 0 or 1 for comparable values and -2 for values that cannot be compared.
TEST_F(DateTimeKinds, ValuesCompareAsNumbersWithinTheirKind) {
  TPr_Time_Short a(nullptr, nullptr, pkTime), b(nullptr, nullptr, pkTime);
  a.SetValue_Time(EncodeTime(10, 0, 0, 0));
  // One millisecond is about 1.16e-8 of a day and is still enough for a difference.
  b.SetValue_Time(EncodeTime(10, 0, 0, 1));
  EXPECT_EQ(a.CompareValue(&b), -1);
  EXPECT_EQ(b.CompareValue(&a), 1);
  b.SetValue_Time(a.GetValue_Time());
  EXPECT_EQ(a.CompareValue(&b), 0);
  TPr_Date_Short date(nullptr, nullptr, pkDate);
  // Holds the same number as the time value, so only the differing kind can cause the -2.
  date.SetValue_Date(a.GetValue_Time());
  EXPECT_EQ(a.CompareValue(&date), -2);
  // Full definitions do not compare at all, even with one of their own kind.
  TPr_Time full(1, "t", nullptr), other(2, "t", nullptr);
  EXPECT_EQ(full.CompareValue(&other), -2);
}

TEST_F(DateTimeKinds, AssignCopiesValuesModeAndReferences) {
  TPr_DateTime source(1, "Quelle", nullptr);
  // The mode has to come before the value, because entering it on a new definition resets the
  // value to 0.
  source.SetDateTimeTyp(kDateTimeModeDateDiff);
  source.SetValue_DateTime(12);
  source.SetFormatDef(9);
  TPr_DateTime target(2, "Ziel", nullptr);
  target.Assign(source);
  EXPECT_EQ(target.GetDateTimeTyp(), kDateTimeModeDateDiff);
  EXPECT_EQ(target.GetValue_DateTime(), 12.0);
  EXPECT_EQ(target.GetMaxValue(), 50000.0);
  EXPECT_EQ(target.GetUnitDefID(), 4);
  EXPECT_EQ(target.GetFormatDef(), 9);
  EXPECT_EQ(target.GetName(), "Quelle");

  TPr_Time time(3, "t", nullptr);
  TPr_Date date(4, "d", nullptr);
  // Assign needs the same kind on both sides and throws otherwise, while AssignValue reports a
  // mismatch by returning false.
  EXPECT_THROW(date.Assign(time), platform::EInvalidCast);

  // Values copy unchecked.
  TPr_Date_Short old_date(nullptr, nullptr, pkDate);
  old_date.SetValue_Date(EncodeDate(1700, 1, 1));
  // This value has a definition with the minimum 1753-01-01, so its setter would refuse the year
  // 1700. Assign copies it past that test.
  TPr_Date_Short copy(&date, nullptr, pkDate);
  copy.Assign(old_date);
  EXPECT_EQ(copy.GetValue_Date(), EncodeDate(1700, 1, 1));
  TPr_Time_Short time_value(nullptr, nullptr, pkTime);
  EXPECT_THROW(copy.Assign(time_value), platform::EInvalidCast);
}

// ---- value blocks ----

TEST_F(DateTimeKinds, ValueBlockGoldenBytes) {
  TPr_DateTime date_time(1, "dt", nullptr);
  date_time.SetDateTimeTyp(kDateTimeModeDateDiff);  // value 0, limits 0 and 50000, unit 4
  date_time.SetFormatDef(2);
  // Numbers are stored with the low byte first. 0.5 is the double 3FE0 followed by zeros, so its
  // bytes end in E0 3F.
  date_time.SetValue_DateTime(0.5);
  // Unit 4, format 2, value 0.5, minimum 0, maximum 50000, mode 4.
  const std::vector<uint8_t> full = {0x04, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  //
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,  //
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x6A, 0xE8, 0x40, 0x04};
  EXPECT_EQ(test_support::value_block(date_time, 17), full);
  TPr_Date_Short value(nullptr, nullptr, pkDate);
  value.SetValue_Date(0.5);
  // The value alone.
  EXPECT_EQ(test_support::value_block(value, 15),
            (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F}));

  TPr_Date date(1, "Datum", nullptr);
  // The qualified call gives the size of the base part alone. The value block adds 4 + 4 + 3 * 8 =
  // 32 bytes, plus one mode byte for a date-time. A short value adds just its 8 bytes.
  EXPECT_EQ(date.GetSaveSize(), date.TPropertyObject::GetSaveSize() + 32);
  EXPECT_EQ(date_time.GetSaveSize(), date_time.TPropertyObject::GetSaveSize() + 33);
  EXPECT_EQ(value.GetSaveSize(), value.TPropertyObject_Short::GetSaveSize() + 8);
}

TEST_F(DateTimeKinds, ValueBlocksReadBackAsStoredWithoutMarkingChanged) {
  TPr_Time time(1, "t", nullptr);
  // A negative number shows that the unit id survives as a signed value.
  time.SetUnitDefID(-3);
  time.SetFormatDef(8);
  time.SetValue_Time(EncodeTime(7, 8, 9, 10));  // milliseconds stay
  TPr_DateTime date_time(2, "dt", nullptr);
  date_time.SetDateTimeTyp(kDateTimeModeTime);
  TPr_DateTime_Short value(nullptr, nullptr, pkDateTime);
  value.SetValue_DateTime(-700000.0);  // outside every range: read unchecked

  for (int32_t version : {15, 16, 17}) {
    TPr_Time time_copy(0, "", nullptr);
    TPr_DateTime date_time_copy(0, "", nullptr);
    TPr_DateTime_Short value_copy(nullptr, nullptr, pkDateTime);
    struct {
      TCustomPropertyObject& from;
      TCustomPropertyObject& to;
    } pairs[] = {{time, time_copy}, {date_time, date_time_copy}, {value, value_copy}};
    for (auto& p : pairs) {
      platform::TMemoryStream stream;
      p.from.write_value_block(stream, version);
      stream.SetPosition(0);
      // Clears the status so that a mark set during reading would be seen. Loading stored data is
      // not a change by the user.
      p.to.SetStatusDef(0);
      p.to.read_value_block(stream, version);
      // The reader must use up exactly what the writer produced, otherwise whatever follows the
      // block in a larger stream would be read from the wrong place.
      EXPECT_EQ(stream.Remaining(), 0);
      EXPECT_EQ(p.to.GetStatusDef(), 0);
    }
    EXPECT_EQ(time_copy.GetValue_Time(), time.GetValue_Time());
    EXPECT_EQ(time_copy.GetUnitDefID(), -3);
    EXPECT_EQ(time_copy.GetFormatDef(), 8);
    EXPECT_EQ(time_copy.GetMaxValue(), 0.99999999);
    EXPECT_EQ(date_time_copy.GetDateTimeTyp(), kDateTimeModeTime);
    EXPECT_EQ(date_time_copy.GetValue_DateTime(), date_time.GetValue_DateTime());
    EXPECT_EQ(value_copy.GetValue_DateTime(), -700000.0);
  }
}

// New values normally start at the clock. A list that builds its items while loading must skip
// that, since the stored values replace the start values anyway.
TEST_F(DateTimeKinds, ShortListsReadFromAStreamLeaveTheClockAlone) {
  TPropertyList_Short stored;
  // The cast has to match the kind passed to NewItem, as nothing checks it at run time.
  static_cast<TPr_Date_Short*>(stored.NewItem(nullptr, pkDate))->SetValue_Date(kToday - 3);
  static_cast<TPr_Time_Short*>(stored.NewItem(nullptr, pkTime))
      ->SetValue_Time(EncodeTime(1, 2, 3, 0));
  static_cast<TPr_DateTime_Short*>(stored.NewItem(nullptr, pkDateTime))
      ->SetValue_DateTime(-700000.0);
  const double values[] = {kToday - 3, EncodeTime(1, 2, 3, 0), -700000.0};
  platform::TMemoryStream stream;
  stored.SaveTo_MemoryStream(stream, 17);
  stream.SetPosition(1);  // behind the list marker

  int clock_reads = 0;
  // Replaces the fixture's clock with one that returns the same moment and counts how often it is
  // asked.
  platform::SetClock([&clock_reads] {
    ++clock_reads;
    return kNow;
  });
  TPropertyList_Short loaded;
  loaded.LoadFrom_MemoryStream(stream, 17);
  EXPECT_EQ(clock_reads, 0);
  ASSERT_EQ(loaded.GetCount(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    bool ok = false;
    // An exact comparison is right here, because the doubles go through the stream without
    // conversion.
    EXPECT_EQ(loaded.Get(i)->GetValueAsDouble(ok), values[i]);
  }
  // Outside the reader new values start at the clock again.
  TPr_DateTime_Short fresh(nullptr, nullptr, pkDateTime);
  EXPECT_EQ(fresh.GetValue_DateTime(), kNowWithoutMSec);
  // Proves that the counting clock was really in use, which gives the zero above its meaning.
  EXPECT_GT(clock_reads, 0);
}

TEST_F(DateTimeKinds, OldDateTimeBlocksHoldTheModeAsAnInteger) {
  struct {
    int32_t version;
    std::vector<uint8_t> mode_bytes;
    uint8_t mode;
    // Bytes that must remain unread after the block.
    int64_t left;
  } cases[] = {
      {10, {0x2C, 0x01, 0x00, 0x00}, 0, 0},  // 300 is no mode
      {10, {0x04, 0x00, 0x00, 0x00}, 4, 0},
      {10, {0xFF, 0x00, 0x00, 0x00}, 255, 0},
      {10, {0xFF, 0xFF, 0xFF, 0xFF}, 0, 0},
      {11, {0x02, 0x00, 0x00, 0x00}, 2, 3},  // one byte; the rest belongs to what follows
  };
  for (const auto& c : cases) {
    // Unit and format take 8 bytes, value and limits 24, all zero. The mode follows directly
    // behind them.
    std::vector<uint8_t> bytes(8 + 24, 0);
    bytes.insert(bytes.end(), c.mode_bytes.begin(), c.mode_bytes.end());
    platform::TMemoryStream stream(bytes);
    TPr_DateTime date_time(1, "dt", nullptr);
    // In version 10 the mode is a four-byte integer, taken if it fits 0 to 255 and otherwise
    // replaced by 0: 2C 01 00 00 is 300 and gives 0, FF 00 00 00 gives 255. Version 11 reads one
    // byte and leaves three.
    date_time.read_value_block(stream, c.version);
    EXPECT_EQ(date_time.GetDateTimeTyp(), c.mode) << c.version;
    EXPECT_EQ(stream.Remaining(), c.left);
    EXPECT_EQ(date_time.GetValue_DateTime(), 0.0);  // no start values of the mode
  }
}

TEST_F(DateTimeKinds, ShortBlocksFailCleanly) {
  TPr_Date date(1, "d", nullptr);
  TPr_DateTime date_time(2, "dt", nullptr);
  TPr_Time_Short value(nullptr, nullptr, pkTime);
  for (TCustomPropertyObject* property :
       std::initializer_list<TCustomPropertyObject*>{&date, &date_time, &value}) {
    const std::vector<uint8_t> whole = test_support::value_block(*property, 10);
    // The written date-time block ends in a one-byte mode, but the version 10 reader wants four
    // bytes. Even the whole block is therefore 3 bytes short for it.
    const size_t needed = property == &date_time ? whole.size() + 3 : whole.size();
    for (size_t cut = 0; cut < needed; ++cut) {
      std::vector<uint8_t> bytes = whole;
      // For the extra passes the cut exceeds the block. The minimum keeps resize from padding with
      // zeros, which would complete the mode.
      bytes.resize(std::min(cut, whole.size()));
      platform::TMemoryStream stream(bytes);
      EXPECT_THROW(property->read_value_block(stream, 10), platform::EReadError) << cut;
    }
  }
}

}  // namespace
}  // namespace objectlist
