#include "app/ui/session/locale_format_settings.h"

namespace app {
namespace {

// The first character of the format that is not a letter or a quote: its separator.
char SeparatorOf(const QString& Format, char Fallback) {
  for (QChar c : Format) {
    if (!c.isLetter() && c != '\'' && c.unicode() < 0x80) return static_cast<char>(c.unicode());
  }
  return Fallback;
}

// Separators outside ASCII (a narrow no-break space) have no place in a one-byte field.
char AsciiOr(QString Text, char Fallback) {
  return Text.size() == 1 && Text[0].unicode() < 0x80 ? static_cast<char>(Text[0].unicode())
                                                      : Fallback;
}

}  // namespace

platform::TFormatSettings FormatSettingsFromLocale(const QLocale& Locale) {
  platform::TFormatSettings settings;
  settings.DecimalSeparator = AsciiOr(Locale.decimalPoint(), '.');
  settings.ThousandSeparator = AsciiOr(Locale.groupSeparator(), ' ');
  const QString short_date = Locale.dateFormat(QLocale::ShortFormat);
  const QString short_time = Locale.timeFormat(QLocale::ShortFormat);
  settings.ShortDateFormat = short_date.toStdString();
  settings.LongDateFormat = Locale.dateFormat(QLocale::LongFormat).toStdString();
  settings.ShortTimeFormat = short_time.toStdString();
  settings.LongTimeFormat = Locale.timeFormat(QLocale::LongFormat).toStdString();
  settings.DateSeparator = SeparatorOf(short_date, settings.DateSeparator);
  settings.TimeSeparator = SeparatorOf(short_time, settings.TimeSeparator);
  for (int month = 1; month <= 12; ++month) {
    settings.ShortMonthNames[month - 1] =
        Locale.monthName(month, QLocale::ShortFormat).toStdString();
    settings.LongMonthNames[month - 1] = Locale.monthName(month, QLocale::LongFormat).toStdString();
  }
  for (int day = 0; day < 7; ++day) {
    const int qt_day = day == 0 ? 7 : day;  // the list starts with Sunday, Qt's week with Monday
    settings.ShortDayNames[day] = Locale.dayName(qt_day, QLocale::ShortFormat).toStdString();
    settings.LongDayNames[day] = Locale.dayName(qt_day, QLocale::LongFormat).toStdString();
  }
  return settings;
}

}  // namespace app
