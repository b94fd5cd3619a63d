// The programs' number, date and time formats from a locale.

#include "platform/ui/locale_format_settings.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

TEST(LocaleFormatSettingsTest, TakesTheSeparatorsAndNamesOfTheLocale) {
  struct Case {
    QLocale locale;
    char decimal, thousands, date, time;
    const char* january;
    const char* sunday;
  };
  const Case cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), ',', '.', '.', ':', "Januar", "Sonntag"},
      {QLocale(QLocale::English, QLocale::UnitedStates), '.', ',', '/', ':', "January", "Sunday"},
  };
  for (const Case& c : cases) {
    const TFormatSettings settings = FormatSettingsFromLocale(c.locale);
    const std::string name = c.locale.name().toStdString();
    EXPECT_EQ(settings.DecimalSeparator, c.decimal) << name;
    EXPECT_EQ(settings.ThousandSeparator, c.thousands) << name;
    EXPECT_EQ(settings.DateSeparator, c.date) << name;
    EXPECT_EQ(settings.TimeSeparator, c.time) << name;
    EXPECT_EQ(settings.LongMonthNames[0], c.january) << name;
    EXPECT_EQ(settings.LongDayNames[0], c.sunday) << name;
    EXPECT_EQ(settings.ShortDateFormat, c.locale.dateFormat(QLocale::ShortFormat).toStdString());
  }
}

TEST(LocaleFormatSettingsTest, TheUsersFormatsComeFromTheLocale) {
  const TFormatSettings german = FormatSettingsFromLocale(QLocale(QLocale::German));
  EXPECT_EQ(german.DecimalSeparator, ',');
  EXPECT_EQ(german.ThousandSeparator, '.');
  EXPECT_EQ(german.ShortDateFormat, "dd.MM.yy");
  EXPECT_EQ(german.ShortTimeFormat, "HH:mm");
  EXPECT_EQ(german.LongMonthNames[2], "März");
  EXPECT_EQ(german.ShortDayNames[0].substr(0, 2), "So");

  const TFormatSettings us =
      FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(us.DecimalSeparator, '.');
  EXPECT_EQ(us.ShortTimeFormat, "h:mm am/pm");
}

}  // namespace
}  // namespace platform::ui
