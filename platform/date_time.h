#pragma once
// TDateTime: a double counting days since 1899-12-30 00:00, local time; the fraction is the
// time of day. Before that day the integral part counts back while the fraction still counts
// forward from midnight (-1.25 is 1899-12-29 06:00). Every "now" of the system comes from the
// one clock here, which tests replace.

#include <functional>

namespace platform {

using TDateTime = double;

// The range the encode and decode helpers accept: 0001-01-01 to 9999-12-31 23:59:59.999.
constexpr TDateTime MinDateTime = -693593.0;
constexpr TDateTime MaxDateTime = 2958465.99999;

bool IsLeapYear(int Year);
// 0 for a month outside 1..12.
int DaysInAMonth(int Year, int Month);

// Year 1..9999, a valid month and day. The Try forms answer false and leave Date untouched;
// the others raise EConvertError "Invalid argument to date encode" / "... time encode".
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date);
TDateTime EncodeDate(int Year, int Month, int Day);
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
// Date plus time of day; before 1899-12-30 the time is subtracted, as the fraction counts
// forward from midnight there too.
bool TryEncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec,
                       TDateTime& Value);
TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec);

// The value is rounded to whole milliseconds first, so 23:59:59.9999 decodes as the next day.
// A value outside MinDateTime..MaxDateTime (or not finite) decodes to all zeros.
void DecodeDate(TDateTime Date, int& Year, int& Month, int& Day);
void DecodeTime(TDateTime Time, int& Hour, int& Min, int& Sec, int& MSec);
void DecodeDateTime(TDateTime Value, int& Year, int& Month, int& Day, int& Hour, int& Min, int& Sec,
                    int& MSec);

// 1 = Sunday ... 7 = Saturday; 0 outside the range.
int DayOfWeek(TDateTime Date);

// The clock: local date and time now, today at 00:00, and the time of day (no date part).
TDateTime Now();
TDateTime Date();
TDateTime Time();
// Replaces the clock (tests pin "now" with it); nullptr restores the system clock.
void SetClock(std::function<TDateTime()> Clock);

}  // namespace platform
