#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/exception.h"

namespace platform {
namespace {

TEST(DateTime, EncodeDateKnownDays) {
  struct Case {
    int y, m, d;
    double days;
  } cases[] = {
      {1899, 12, 30, 0},    {1899, 12, 31, 1},       {1899, 12, 29, -1},   {1900, 1, 1, 2},
      {1900, 3, 1, 61},     {2000, 1, 1, 36526},     {2000, 2, 29, 36585}, {2024, 3, 1, 45352},
      {1753, 1, 1, -53688}, {9999, 12, 31, 2958465}, {1, 1, 1, -693593},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
    int y = 0, m = 0, d = 0;
    DecodeDate(c.days, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.days;
  }
}

TEST(DateTime, InvalidDatesAndTimesAreRefused) {
  struct Case {
    int y, m, d;
  } dates[] = {{1900, 2, 29}, {2023, 2, 29}, {2000, 13, 1}, {2000, 0, 1},
               {2000, 4, 31}, {0, 1, 1},     {10000, 1, 1}, {2000, 1, 0}};
  for (const auto& c : dates) {
    TDateTime untouched = 42;
    EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, untouched)) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(untouched, 42);
    EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
  }
  try {
    EncodeDate(2023, 2, 29);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid argument to date encode");
  }
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 60, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
  EXPECT_THROW(EncodeDateTime(2000, 1, 1, 25, 0, 0, 0), EConvertError);
}

TEST(DateTime, DecodeDateRoundTripsEveryDayOfFiveCenturies) {
  // 1700..2200 covers the non-leap centuries 1700, 1800, 1900, 2100 and the leap year 2000.
  const int first = static_cast<int>(EncodeDate(1700, 1, 1));
  const int last = static_cast<int>(EncodeDate(2200, 12, 31));
  int y0 = 1699, m0 = 12, d0 = 31;
  for (int day = first; day <= last; ++day) {
    int y = 0, m = 0, d = 0;
    // 18:00 of that day; before day zero the time is subtracted (see the header).
    DecodeDate(day >= 0 ? day + 0.75 : day - 0.75, y, m, d);
    ASSERT_EQ(EncodeDate(y, m, d), day);
    // Each day follows the one before: same month and next day, or the first of the next month.
    const bool next_in_month = y == y0 && m == m0 && d == d0 + 1;
    const bool next_month = d == 1 && d0 == DaysInAMonth(y0, m0) &&
                            ((y == y0 && m == m0 + 1) || (y == y0 + 1 && m == 1 && m0 == 12));
    ASSERT_TRUE(next_in_month || next_month) << y << "-" << m << "-" << d;
    y0 = y, m0 = m, d0 = d;
  }
  EXPECT_EQ(DaysInAMonth(2000, 2), 29);
  EXPECT_EQ(DaysInAMonth(1900, 2), 28);
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
}

TEST(DateTime, TimeOfDay) {
  struct Case {
    double value;
    int h, n, s, ms;
  } cases[] = {
      {0.5, 12, 0, 0, 0},
      {0.25, 6, 0, 0, 0},
      {36526.75, 18, 0, 0, 0},
      {-1.25, 6, 0, 0, 0},  // before day zero the fraction still counts forward
      {EncodeTime(23, 59, 59, 999), 23, 59, 59, 999},
      {0.99999999999, 0, 0, 0, 0},  // rounds up to the next midnight
      {EncodeTime(1, 2, 3, 4), 1, 2, 3, 4},
  };
  for (const auto& c : cases) {
    int h = -1, n = -1, s = -1, ms = -1;
    DecodeTime(c.value, h, n, s, ms);
    EXPECT_EQ((std::vector<int>{h, n, s, ms}), (std::vector<int>{c.h, c.n, c.s, c.ms})) << c.value;
  }
  int y = 0, m = 0, d = 0;
  DecodeDate(0.99999999999, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 18991231);
}

TEST(DateTime, EncodeDateTimeBeforeDayZeroSubtractsTheTime) {
  EXPECT_EQ(EncodeDateTime(2000, 1, 1, 18, 0, 0, 0), 36526.75);
  EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
  int y, m, d, h, n, s, ms;
  DecodeDateTime(-1.25, y, m, d, h, n, s, ms);
  EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, ms}), (std::vector<int>{1899, 12, 29, 6, 0, 0, 0}));
}

TEST(DateTime, OutOfRangeDecodesToZeros) {
  for (double v : {-693594.5, 2958466.0, 1e300, -1e300, std::nan(""), HUGE_VAL}) {
    int y = 1, m = 1, d = 1, h = 1, n = 1, s = 1, ms = 1;
    DecodeDateTime(v, y, m, d, h, n, s, ms);
    EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, ms}), (std::vector<int>(7, 0))) << v;
    EXPECT_EQ(DayOfWeek(v), 0);
  }
}

TEST(DateTime, DayOfWeekSundayIsOne) {
  struct Case {
    int y, m, d, dow;
  } cases[] = {{1899, 12, 30, 7}, {1899, 12, 31, 1}, {2000, 1, 1, 7},
               {2024, 2, 29, 5},  {1899, 12, 25, 2}, {1, 1, 1, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(DayOfWeek(EncodeDateTime(c.y, c.m, c.d, 12, 0, 0, 0)), c.dow) << c.y << "-" << c.m;
}

TEST(DateTime, InjectedClock) {
  const TDateTime fixed = EncodeDateTime(2021, 6, 15, 13, 45, 30, 250);
  SetClock([fixed] { return fixed; });
  EXPECT_EQ(Now(), fixed);
  EXPECT_EQ(Date(), EncodeDate(2021, 6, 15));
  EXPECT_NEAR(Time(), EncodeTime(13, 45, 30, 250), 1e-9);
  SetClock(nullptr);
  // The system clock is back: some day after this code was written and before year 9999.
  EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
  EXPECT_LT(Now(), MaxDateTime);
  EXPECT_GE(Time(), 0.0);
  EXPECT_LT(Time(), 1.0);
}

}  // namespace
}  // namespace platform
