#pragma once
// The number and date format settings that every text conversion takes as a value.
// Programs build one from the user's locale at start; libraries and tests pass their own.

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

  // "." and no locale: what file formats and the calculation libraries use.
  static TFormatSettings Invariant();
  // The settings tests pin: "," decimal, "." thousands, dd.MM.yyyy, hh:mm:ss.
  static TFormatSettings German();
};

}  // namespace platform
