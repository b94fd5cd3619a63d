#include "platform/format_settings.h"

namespace platform {

const TFormatSettings& TFormatSettings::Invariant() {
  static const TFormatSettings settings{};
  return settings;
}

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
  fs.ShortMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                        "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  fs.LongMonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  fs.ShortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  fs.LongDayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                     "Donnerstag", "Freitag", "Samstag"};
  return fs;
}

TFormatSettings& ProcessFormatSettings() {
  static TFormatSettings settings = TFormatSettings::Invariant();
  return settings;
}

}  // namespace platform
