#include "platform/date_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const TFormatSettings kGerman = TFormatSettings::German();

TEST(DateText, GermanDateAndTime) {
  struct Case {
    TDateTime value;
    const char *date, *time, *both;
  } cases[] = {
      {EncodeDateTime(2024, 12, 31, 13, 5, 9, 0), "31.12.2024", "13:05:09", "31.12.2024 13:05:09"},
      {EncodeDate(2000, 1, 1), "01.01.2000", "00:00:00", "01.01.2000"},  // midnight: no time
      {0, "30.12.1899", "00:00:00", "30.12.1899"},
      {0.5, "30.12.1899", "12:00:00", "30.12.1899 12:00:00"},
      {EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), "29.12.1899", "06:00:00", "29.12.1899 06:00:00"},
      {EncodeDateTime(2024, 2, 29, 23, 59, 59, 999), "29.02.2024", "23:59:59",
       "29.02.2024 23:59:59"},
      {EncodeDate(9999, 12, 31), "31.12.9999", "00:00:00", "31.12.9999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateToStr(c.value, kGerman), c.date) << c.value;
    EXPECT_EQ(TimeToStr(c.value, kGerman), c.time) << c.value;
    EXPECT_EQ(DateTimeToStr(c.value, kGerman), c.both) << c.value;
  }
}

TEST(DateText, FormatLetters) {
  const TDateTime afternoon = EncodeDateTime(2007, 3, 4, 15, 6, 7, 89);  // a Sunday
  const TDateTime morning = EncodeDateTime(2007, 3, 4, 0, 6, 7, 89);
  TFormatSettings slash = TFormatSettings::Invariant();
  slash.DateSeparator = '-';
  slash.TimeSeparator = '.';
  struct Case {
    const char* format;
    TDateTime value;
    const TFormatSettings& settings;
    const char* text;
  } cases[] = {
      {"d/m/yy", afternoon, slash, "4-3-07"},
      {"dd/mm/yyyy", afternoon, slash, "04-03-2007"},
      {"yyy", afternoon, slash, "2007"},
      {"hh:nn:ss", afternoon, slash, "15.06.07"},
      {"h:mm", afternoon, slash, "15.06"},  // m right after an hour means minutes
      {"hh:mm:ss.zzz", afternoon, kGerman, "15:06:07.089"},
      {"s z", afternoon, kGerman, "7 89"},
      {"HH:MM", afternoon, kGerman, "15:06"},
      {"h:nn am/pm", afternoon, kGerman, "3:06 pm"},
      {"h:nn AM/PM", morning, kGerman, "12:06 AM"},
      {"hh a/p", morning, kGerman, "12 a"},
      {"ddd, d. mmm yyyy", afternoon, kGerman, "So, 4. Mär 2007"},
      {"dddd, d. mmmm", afternoon, kGerman, "Sonntag, 4. März"},
      {"dddd mmmm", afternoon, slash, "Sunday March"},
      {"ddddd", afternoon, kGerman, "04.03.2007"},
      {"dddddd", afternoon, kGerman, "4. März 2007"},
      {"t", afternoon, kGerman, "15:06"},
      {"tt", afternoon, kGerman, "15:06:07"},
      {"", afternoon, kGerman, "04.03.2007 15:06:07"},
      {"'Datum:' dd \"(m)\"", afternoon, kGerman, "Datum: 04 (m)"},
      {"'open", afternoon, kGerman, "open"},
      {"[yyyy]", afternoon, kGerman, "[2007]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDateTime(c.format, c.value, c.settings), c.text) << c.format;
}

TEST(DateText, SelfNamingFormatStops) {
  TFormatSettings loop = kGerman;
  loop.ShortDateFormat = "ddddd|";
  EXPECT_EQ(DateToStr(0, loop), "||");
}

}  // namespace
}  // namespace platform
