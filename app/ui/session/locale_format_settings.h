#pragma once
// The program's number and date formats from the user's locale, built once at start.

#include <QLocale>

#include "platform/format_settings.h"

namespace app {

// Decimal and thousands separators, short and long date formats, short and long time formats
// with their separators, and the month and day names of the locale.
platform::TFormatSettings FormatSettingsFromLocale(const QLocale& Locale);

}  // namespace app
