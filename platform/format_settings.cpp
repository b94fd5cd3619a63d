#include "platform/format_settings.h"

namespace platform {

TFormatSettings TFormatSettings::Invariant() { return TFormatSettings{}; }

TFormatSettings TFormatSettings::German() {
  TFormatSettings fs;
  fs.DecimalSeparator = ',';
  fs.ThousandSeparator = '.';
  fs.DateSeparator = '.';
  fs.TimeSeparator = ':';
  fs.ShortDateFormat = "dd.MM.yyyy";
  fs.LongDateFormat = "d. MMMM yyyy";
  fs.ShortTimeFormat = "hh:mm";
  fs.LongTimeFormat = "hh:mm:ss";
  return fs;
}

}  // namespace platform
