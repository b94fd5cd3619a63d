#pragma once
// The user's number, date and time formats from a Qt locale, in the format letters of the
// platform's text helpers. The programs build theirs once at start from QLocale::system().

#include <QLocale>

#include "platform/format_settings.h"

namespace platform::ui {

// Decimal and thousands separators, short and long date formats, short and long time formats
// with their separators, and the month and day names of the locale.
TFormatSettings FormatSettingsFromLocale(const QLocale& locale);

}  // namespace platform::ui
