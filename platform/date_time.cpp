#include "platform/date_time.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <utility>

#include "platform/exception.h"

namespace platform {
namespace {

constexpr int64_t kMSecsPerDay = 86400000;
// 1899-12-30 counted from 1970-01-01.
constexpr int64_t kDayZeroFromUnixEpoch = -25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithm).
int64_t days_from_civil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civil_from_days(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// A TDateTime split into its day number and the milliseconds since that day's midnight.
struct DayAndTime {
  int64_t day = 0;
  int64_t msec = 0;
};

// False for values outside the supported range. Rounding to whole milliseconds happens before
// the split, so a time that rounds up to midnight moves to the next day.
bool split(TDateTime value, DayAndTime& out) {
  if (!(value > MinDateTime - 1.0 && value < MaxDateTime + 1.0)) return false;
  const auto ms = static_cast<int64_t>(std::nearbyint(value * static_cast<double>(kMSecsPerDay)));
  out.day = ms / kMSecsPerDay;  // toward zero: the fraction counts forward on both sides
  out.msec = (ms < 0 ? -ms : ms) % kMSecsPerDay;
  return out.day >= static_cast<int64_t>(MinDateTime) &&
         out.day <= static_cast<int64_t>(MaxDateTime);
}

TDateTime system_clock_now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  TDateTime date = 0, time = 0;
  TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
  // tm_sec may be 60 during a leap second.
  TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                static_cast<int>(ts.tv_nsec / 1000000), time);
  return date + time;
}

std::mutex clock_mutex;
std::function<TDateTime()> clock_function;

}  // namespace

bool IsLeapYear(int Year) {
  return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

int DaysInAMonth(int Year, int Month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (Month < 1 || Month > 12) return 0;
  return kDays[Month - 1] + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date) {
  if (Year < 1 || Year > 9999 || Day < 1 || Day > DaysInAMonth(Year, Month)) return false;
  Date = static_cast<TDateTime>(days_from_civil(Year, Month, Day) - kDayZeroFromUnixEpoch);
  return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
  TDateTime result = 0;
  if (!TryEncodeDate(Year, Month, Day, result))
    throw EConvertError("Invalid argument to date encode");
  return result;
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time) {
  if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)
    return false;
  const int64_t ms = ((Hour * 60LL + Min) * 60 + Sec) * 1000 + MSec;
  Time = static_cast<double>(ms) / static_cast<double>(kMSecsPerDay);
  return true;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
  TDateTime result = 0;
  if (!TryEncodeTime(Hour, Min, Sec, MSec, result))
    throw EConvertError("Invalid argument to time encode");
  return result;
}

bool TryEncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec,
                       TDateTime& Value) {
  TDateTime date = 0, time = 0;
  if (!TryEncodeDate(Year, Month, Day, date) || !TryEncodeTime(Hour, Min, Sec, MSec, time))
    return false;
  Value = date >= 0 ? date + time : date - time;
  return true;
}

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec) {
  const TDateTime date = EncodeDate(Year, Month, Day);
  const TDateTime time = EncodeTime(Hour, Min, Sec, MSec);
  return date >= 0 ? date + time : date - time;
}

void DecodeDate(TDateTime Date, int& Year, int& Month, int& Day) {
  DayAndTime dt;
  if (!split(Date, dt)) {
    Year = Month = Day = 0;
    return;
  }
  civil_from_days(dt.day + kDayZeroFromUnixEpoch, Year, Month, Day);
}

void DecodeTime(TDateTime Time, int& Hour, int& Min, int& Sec, int& MSec) {
  DayAndTime dt;
  if (!split(Time, dt)) {
    Hour = Min = Sec = MSec = 0;
    return;
  }
  MSec = static_cast<int>(dt.msec % 1000);
  Sec = static_cast<int>(dt.msec / 1000 % 60);
  Min = static_cast<int>(dt.msec / 60000 % 60);
  Hour = static_cast<int>(dt.msec / 3600000);
}

void DecodeDateTime(TDateTime Value, int& Year, int& Month, int& Day, int& Hour, int& Min, int& Sec,
                    int& MSec) {
  DecodeDate(Value, Year, Month, Day);
  DecodeTime(Value, Hour, Min, Sec, MSec);
}

int DayOfWeek(TDateTime Date) {
  DayAndTime dt;
  if (!split(Date, dt)) return 0;
  // 1899-12-30 was a Saturday (7).
  const int64_t r = ((dt.day + 6) % 7 + 7) % 7;
  return static_cast<int>(r) + 1;
}

TDateTime Now() {
  std::function<TDateTime()> clock;
  {
    std::lock_guard<std::mutex> lock(clock_mutex);
    clock = clock_function;
  }
  return clock ? clock() : system_clock_now();
}

TDateTime Date() {
  return std::trunc(Now());
}

TDateTime Time() {
  const TDateTime now = Now();
  return std::fabs(now - std::trunc(now));
}

void SetClock(std::function<TDateTime()> Clock) {
  std::lock_guard<std::mutex> lock(clock_mutex);
  clock_function = std::move(Clock);
}

}  // namespace platform
