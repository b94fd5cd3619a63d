#pragma once
// Date and time text as the original runtime wrote it, with the formats and separators of the
// settings passed in; never the process locale.

#include <string>

#include "platform/date_time.h"
#include "platform/format_settings.h"

namespace platform {

// Format letters (any case; a run of the same letter counts):
//   d dd        day, without / with leading zero    ddd dddd   short / long day name
//   ddddd       the short date format               dddddd     the long date format
//   m mm        month (minutes right after an h)    mmm mmmm   short / long month name
//   yy yyyy     year in two / four digits           h hh       hour (12-hour with am/pm)
//   n nn        minutes                             s ss       seconds
//   z zzz       milliseconds                        t tt       short / long time format
//   c           short date, then " " and the long time unless the time is 00:00:00
//   am/pm a/p   the format's own letters for before / after noon
//   /  :        the settings' date and time separators
// Text in '…' or "…" and every other character are copied. An empty format is "c".
std::string FormatDateTime(const std::string& Format, TDateTime DateTime,
                           const TFormatSettings& Settings);

// The short date format ("31.12.2024" with the German settings).
std::string DateToStr(TDateTime Date, const TFormatSettings& Settings);
// The long time format ("13:05:09").
std::string TimeToStr(TDateTime Time, const TFormatSettings& Settings);
// Short date, a blank and the long time; the time is left out at midnight.
std::string DateTimeToStr(TDateTime DateTime, const TFormatSettings& Settings);

}  // namespace platform
