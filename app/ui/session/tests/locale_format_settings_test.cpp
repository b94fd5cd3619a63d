// The program's number and date formats from a locale.

#include "app/ui/session/locale_format_settings.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(LocaleFormatSettingsTest, TakesTheSeparatorsAndNamesOfTheLocale) {
  struct Case {
    QLocale locale;
    char decimal, thousands, date, time;
    const char* january;
    const char* sunday;
  };
  // The two locales exchange comma and point, so a mix-up of decimal and thousands separator fails
  // in both cases.
  const Case cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), ',', '.', '.', ':', "Januar", "Sonntag"},
      {QLocale(QLocale::English, QLocale::UnitedStates), '.', ',', '/', ':', "January", "Sunday"},
  };
  for (const Case& c : cases) {
    const platform::TFormatSettings settings = FormatSettingsFromLocale(c.locale);
    const std::string name = c.locale.name().toStdString();
    EXPECT_EQ(settings.DecimalSeparator, c.decimal) << name;
    EXPECT_EQ(settings.ThousandSeparator, c.thousands) << name;
    EXPECT_EQ(settings.DateSeparator, c.date) << name;
    EXPECT_EQ(settings.TimeSeparator, c.time) << name;
    EXPECT_EQ(settings.LongMonthNames[0], c.january) << name;
    // Index 0 is Sunday, whereas QLocale numbers the days from Monday as 1 to Sunday as 7. Names
    // taken over in QLocale's order would put "Montag" here.
    EXPECT_EQ(settings.LongDayNames[0], c.sunday) << name;
    // The expected format comes from the same QLocale, so this checks that it is passed on
    // unchanged.
    EXPECT_EQ(settings.ShortDateFormat, c.locale.dateFormat(QLocale::ShortFormat).toStdString());
  }
}

}  // namespace
}  // namespace app
