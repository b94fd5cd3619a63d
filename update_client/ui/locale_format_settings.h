#pragma once
// The user's number, date and time formats from a Qt locale, in the format letters of the
// platform's text helpers.

#include <QLocale>

#include "platform/format_settings.h"

namespace update_client {

platform::TFormatSettings FormatSettingsFromLocale(const QLocale& aLocale);

}  // namespace update_client
