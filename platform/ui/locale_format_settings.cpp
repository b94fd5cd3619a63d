#include "platform/ui/locale_format_settings.h"

#include <QString>

namespace platform::ui {
namespace {

// Qt's date and time letters mostly match the platform's; the differences: "AP"/"ap" (the
// platform's "am/pm"), "t" (the time zone, which the platform reads as a time format) and
// Qt's quoted text, which both write in single quotes.
std::string PlatformFormat(const QString& qt_format) {
  QString result;
  bool quoted = false;
  for (qsizetype i = 0; i < qt_format.size(); ++i) {
    const QChar c = qt_format[i];
    if (c == '\'') quoted = !quoted;
    if (quoted || c == '\'') {
      result += c;
      continue;
    }
    if ((c == 'A' || c == 'a') && i + 1 < qt_format.size() &&
        (qt_format[i + 1] == 'P' || qt_format[i + 1] == 'p')) {
      result += "am/pm";
      ++i;
      continue;
    }
    if (c == 't') continue;
    result += c;
  }
  return result.trimmed().toStdString();
}

// The first character of the format that is not a letter or a quote: its separator.
char SeparatorOf(const QString& format, char fallback) {
  for (QChar c : format) {
    if (!c.isLetter() && c != '\'' && c.unicode() < 0x80) return static_cast<char>(c.unicode());
  }
  return fallback;
}

// Separators outside ASCII (a narrow no-break space) have no place in a one-byte field.
char AsciiOr(const QString& text, char fallback) {
  return text.size() == 1 && text[0].unicode() < 0x80 ? static_cast<char>(text[0].unicode())
                                                      : fallback;
}

}  // namespace

TFormatSettings FormatSettingsFromLocale(const QLocale& locale) {
  TFormatSettings settings;
  settings.DecimalSeparator = AsciiOr(locale.decimalPoint(), '.');
  settings.ThousandSeparator = AsciiOr(locale.groupSeparator(), ' ');
  const QString short_date = locale.dateFormat(QLocale::ShortFormat);
  const QString short_time = locale.timeFormat(QLocale::ShortFormat);
  settings.ShortDateFormat = PlatformFormat(short_date);
  settings.LongDateFormat = PlatformFormat(locale.dateFormat(QLocale::LongFormat));
  settings.ShortTimeFormat = PlatformFormat(short_time);
  settings.LongTimeFormat = PlatformFormat(locale.timeFormat(QLocale::LongFormat));
  settings.DateSeparator = SeparatorOf(short_date, settings.DateSeparator);
  settings.TimeSeparator = SeparatorOf(short_time, settings.TimeSeparator);
  for (int month = 1; month <= 12; ++month) {
    settings.ShortMonthNames[month - 1] =
        locale.monthName(month, QLocale::ShortFormat).toStdString();
    settings.LongMonthNames[month - 1] = locale.monthName(month, QLocale::LongFormat).toStdString();
  }
  for (int day = 0; day < 7; ++day) {
    const int qt_day = day == 0 ? 7 : day;  // the list starts with Sunday, Qt's week with Monday
    settings.ShortDayNames[day] = locale.dayName(qt_day, QLocale::ShortFormat).toStdString();
    settings.LongDayNames[day] = locale.dayName(qt_day, QLocale::LongFormat).toStdString();
  }
  return settings;
}

}  // namespace platform::ui
