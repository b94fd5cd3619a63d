#pragma once
// The number and date format settings that every text conversion takes as a value.
// Programs build one from the user's locale at start; libraries and tests pass their own.

#include <array>
#include <string>

namespace platform {

struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "dd/MM/yyyy";
  std::string LongDateFormat = "dd MMMM yyyy";
  std::string ShortTimeFormat = "hh:mm";
  std::string LongTimeFormat = "hh:mm:ss";
  // For "mmm", "mmmm", "ddd" and "dddd" in date formats; the days start with Sunday.
  std::array<std::string, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> LongMonthNames = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
  std::array<std::string, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

  // "." and no locale: what file formats and the calculation libraries use. One instance for
  // the process: readers and writers of files ask for it on every value.
  static const TFormatSettings& Invariant();
  // The settings tests pin: "," decimal, "." thousands, dd.MM.yyyy, hh:mm:ss.
  static TFormatSettings German();
};

// The process-wide settings: what texts written without settings of their own use (property
// values as text, value messages). Invariant until the program sets the user's at start.
TFormatSettings& ProcessFormatSettings();

}  // namespace platform
