#include "update_client/ui/locale_format_settings.h"

#include <QString>

namespace update_client {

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

char SingleChar(const QString& text, char fallback) {
  return text.size() == 1 && text[0].unicode() < 0x80 ? static_cast<char>(text[0].unicode())
                                                      : fallback;
}

}  // namespace

platform::TFormatSettings FormatSettingsFromLocale(const QLocale& aLocale) {
  platform::TFormatSettings settings;
  settings.DecimalSeparator = SingleChar(aLocale.decimalPoint(), '.');
  settings.ThousandSeparator = SingleChar(aLocale.groupSeparator(), ' ');
  settings.ShortDateFormat = PlatformFormat(aLocale.dateFormat(QLocale::ShortFormat));
  settings.LongDateFormat = PlatformFormat(aLocale.dateFormat(QLocale::LongFormat));
  settings.ShortTimeFormat = PlatformFormat(aLocale.timeFormat(QLocale::ShortFormat));
  settings.LongTimeFormat = PlatformFormat(aLocale.timeFormat(QLocale::LongFormat));
  for (int month = 1; month <= 12; ++month) {
    settings.ShortMonthNames[month - 1] =
        aLocale.monthName(month, QLocale::ShortFormat).toStdString();
    settings.LongMonthNames[month - 1] =
        aLocale.monthName(month, QLocale::LongFormat).toStdString();
  }
  for (int day = 0; day < 7; ++day) {
    const int qt_day = day == 0 ? 7 : day;  // Sunday first
    settings.ShortDayNames[day] = aLocale.dayName(qt_day, QLocale::ShortFormat).toStdString();
    settings.LongDayNames[day] = aLocale.dayName(qt_day, QLocale::LongFormat).toStdString();
  }
  return settings;
}

}  // namespace update_client
