#include "platform/format.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace platform {
namespace {

TEST(Format, Directives) {
  const TFormatSettings point = TFormatSettings::Invariant();
  const TFormatSettings german = TFormatSettings::German();
  struct Case {
    const char* fmt;
    FormatArg arg;
    const TFormatSettings& settings;
    const char* text;
  } cases[] = {
      {"%d", 42, point, "42"},
      {"%d", -7, point, "-7"},
      {"%.3d", 7, point, "007"},
      {"%u", -1, point, "4294967295"},
      {"%s", "Dübel", point, "Dübel"},
      {"%.2s", "abc", point, "ab"},
      {"%.2f", 0.5, german, "0,50"},
      {"%.2f", 0.5, point, "0.50"},
      {"%f", 2.0, point, "2.00"},
      {"%.3f", 0.0005, german, "0,001"},  // half away from zero
      {"%.0f", 2.5, point, "3"},
      {"%.3f", -1234.5678, german, "-1234,568"},
      {"%n", 1234567.891, german, "1.234.567,89"},
      {"%g", 0.5, german, "0,5"},
      {"%g", 0.1f, point, "0.100000001490116"},
      {"%g", 1e20, point, "1E020"},
      {"%.2g", 123456789.123, point, "1.2E008"},
      {"%.2g", 123456789.123, german, "1,2E008"},
      {"%e", 1234.5, point, "1.23450000000000E+003"},
      {"%.3e", -0.00012345, german, "-1,23E-004"},
      {"%x", 255, point, "FF"},
      {"%X", 48879, point, "BEEF"},
      {"%.4x", 10, point, "000A"},
      {"%5d", 42, point, "   42"},
      {"%-5d|", 42, point, "42   |"},
      {"%6s", "ab", point, "    ab"},
      {"%-6s|", "ab", point, "ab    |"},
      {"%8.2f", 3.14159, german, "    3,14"},
      {"%1d", 12345, point, "12345"},  // width is a minimum
      {"%d%%", 50, point, "50%"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.fmt, {c.arg}, c.settings), c.text) << c.fmt;
}

TEST(Format, SeveralArgumentsInOrder) {
  EXPECT_EQ(Format("Zeile %d, Spalte %d der Tabelle >%s<", {3, 4, "T1"}),
            "Zeile 3, Spalte 4 der Tabelle >T1<");
  EXPECT_EQ(Format("Index:  -  %d", {5}), "Index:  -  5");
}

TEST(Format, MismatchRaisesEConvertError) {
  struct Case {
    const char* fmt;
    std::initializer_list<FormatArg> args;
  };
  const Case cases[] = {
      {"%d", {}},      // missing argument
      {"%d %d", {1}},  // one missing of two
      {"%d", {"x"}},   // text for an integer
      {"%s", {1}},     // integer for a text
      {"%f", {1}},     // integer for a float
      {"%d", {1.5}},   // float for an integer
      {"%", {1}},      // cut off directive
      {"%q", {1}},     // unknown directive
  };
  for (const auto& c : cases) EXPECT_THROW(Format(c.fmt, c.args), EConvertError) << c.fmt;
}

}  // namespace
}  // namespace platform
