#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/exception.h"

namespace platform {
namespace {

const TFormatSettings kPoint = TFormatSettings::Invariant();
const TFormatSettings kGerman = TFormatSettings::German();

TEST(NumberText, FloatToStrGeneralWith15Digits) {
  struct Case {
    double value;
    const char* point;
    const char* comma;
  } cases[] = {
      {0.5, "0.5", "0,5"},
      {0.1f, "0.100000001490116", "0,100000001490116"},  // a single widened to double
      {0, "0", "0"},
      {-0.0, "0", "0"},
      {-2.25, "-2.25", "-2,25"},
      {100, "100", "100"},
      {1.0 / 3, "0.333333333333333", "0,333333333333333"},
      {2.0 / 3, "0.666666666666667", "0,666666666666667"},
      {123456789012345.0, "123456789012345", "123456789012345"},  // 15 integer digits: fixed
      {1e15, "1E15", "1E15"},
      {1234567890123456.0, "1.23456789012346E15", "1,23456789012346E15"},
      {1e20, "1E20", "1E20"},
      {1e100, "1E100", "1E100"},
      {0.0001, "0.0001", "0,0001"},  // the smallest value still written fixed
      {0.00001, "1E-5", "1E-5"},
      {1.5e-7, "1.5E-7", "1,5E-7"},
      {-4.42615029219009e-5, "-4.42615029219009E-5", "-4,42615029219009E-5"},
      {999999999999999.9, "1E15", "1E15"},  // rounding carries into a new digit
      {0.1 + 0.2, "0.3", "0,3"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
      {HUGE_VAL, "INF", "INF"},
      {-HUGE_VAL, "-INF", "-INF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloatToStr(c.value, kPoint), c.point) << c.point;
    EXPECT_EQ(FloatToStr(c.value, kGerman), c.comma) << c.comma;
  }
}

TEST(NumberText, FloatToStrF) {
  struct Case {
    double value;
    TFloatFormat format;
    int precision, digits;
    const char* text;
  } cases[] = {
      // General with 3 significant digits and 3 exponent digits, as force labels use it.
      {12.345, ffGeneral, 3, 3, "12,3"},
      {5, ffGeneral, 3, 3, "5"},
      {999.5, ffGeneral, 3, 3, "1E003"},
      {1234.5, ffGeneral, 3, 3, "1,23E003"},
      {0.000012, ffGeneral, 3, 3, "1,2E-005"},
      {123456789.123456789, ffGeneral, 2, 3, "1,2E008"},
      {123456789.123456789, ffGeneral, 15, 3, "123456789,123457"},
      // Fixed: Digits decimals, at most Precision significant digits, then general.
      {2.5, ffFixed, 7, 2, "2,50"},
      {0.125, ffFixed, 7, 2, "0,13"},  // half away from zero, not to even
      {-0.125, ffFixed, 7, 2, "-0,13"},
      {2.675, ffFixed, 7, 2, "2,67"},  // the double lies below 2.675
      {123.456789, ffFixed, 7, 6, "123,456800"},
      {1234567.891, ffFixed, 7, 2, "1234568,00"},
      {12345678.9, ffFixed, 7, 2, "1,234568E7"},
      {-0.001, ffFixed, 7, 2, "0,00"},  // rounds to zero: no sign
      {0.5, ffFixed, 7, 0, "1"},
      {99.996, ffFixed, 7, 2, "100,00"},
      // Number: fixed with thousands separators.
      {1234567.891, ffNumber, 15, 2, "1.234.567,89"},
      {-1234.5, ffNumber, 15, 0, "-1.235"},
      {999, ffNumber, 15, 1, "999,0"},
      // Exponent: Precision digits, signed exponent of at least Digits digits.
      {1234.5, ffExponent, 4, 2, "1,235E+03"},
      {1234.5, ffExponent, 15, 3, "1,23450000000000E+003"},
      {0.00012, ffExponent, 3, 0, "1,20E-4"},
      {0, ffExponent, 3, 2, "0,00E+00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, kGerman), c.text)
        << c.value << " " << c.format << " " << c.precision << " " << c.digits;
}

TEST(NumberText, FormatFloatMasks) {
  struct Case {
    const char* mask;
    double value;
    const char* text;
  } cases[] = {
      {"", 1234, "1234"},
      {"", -0.5, "-0.5"},
      {"0", 1234, "1234"},
      {"0", -1234, "-1234"},
      {"0", 0.5, "1"},
      {"0", 0, "0"},
      {"0.00", 1234, "1234.00"},
      {"0.00", 0.5, "0.50"},
      {"0.00", 0.125, "0.13"},
      {"0.00", -0.001, "0.00"},
      {"#.##", 1234, "1234"},
      {"#.##", -1234, "-1234"},
      {"#.##", 0.5, ".5"},
      {"#.##", 0, ""},
      {"0.###", 1.5, "1.5"},
      {"0.###", 2, "2"},
      {"0.###", 1.23456, "1.235"},
      {"#,##0.00", 1234, "1,234.00"},
      {"#,##0.00", -1234567.891, "-1,234,567.89"},
      {"#,##0.00", 0.5, "0.50"},
      {"#,##0.00;(#,##0.00)", -1234, "(1,234.00)"},
      {"#,##0.00;;Zero", 0, "Zero"},
      {"#,##0.00;;Zero", -1234, "-1,234.00"},
      {"0.000E+00", 1234, "1.234E+03"},
      {"0.000E+00", -1234, "-1.234E+03"},
      {"0.000E+00", 0.5, "5.000E-01"},
      {"0.000E+00", 0, "0.000E+00"},
      {"#.###E-0", 1234, "1.234E3"},
      {"#.###E-0", 0.5, "5E-1"},
      {"#.###E-0", 0, "0E0"},
      {"0.00E+0", 1234567, "1.23E+6"},
      {"000.000", 12.3456, "012.346"},
      {"#,#.#", 1234567, "1,234,567"},
      {"0,0.0", 1234567, "1,234,567.0"},
      {"00", 12345, "12345"},  // digits the mask has no room for still show
      {"0.0 'mm'", 2.25, "2.3 mm"},
      {"\"Ø\"0", 12, "Ø12"},
      {"0.0;-0.0;'zero'", 0, "zero"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.mask, c.value, kPoint), c.text) << c.mask << " " << c.value;
  EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, kGerman), "1.234.567,89");
  EXPECT_EQ(FormatFloat("0.###", 0.5, kGerman), "0,5");
}

TEST(NumberText, StrToFloat) {
  struct Case {
    const char* text;
    double value;
  } good[] = {
      {"0,5", 0.5}, {"-2,25", -2.25}, {"+3", 3},
      {" 7 ", 7},   {"1e3", 1000},    {"1,5E-7", 1.5e-7},
      {",5", 0.5},  {"5,", 5},        {"0,100000001490116", 0.100000001490116},
  };
  for (const auto& c : good) {
    EXPECT_EQ(StrToFloat(c.text, kGerman), c.value) << c.text;
  }
  for (const char* bad : {"", " ", "xyz", "0.5", "1.000,5", "1e", "e5", ",", "1,5x", "- 1", "1e400",
                          "NAN", "INF", "0x10"}) {
    double v = 42;
    EXPECT_FALSE(TryStrToFloat(bad, v, kGerman)) << bad;
    EXPECT_EQ(v, 42) << bad;
  }
  EXPECT_EQ(StrToFloat("0.5", kPoint), 0.5);
  try {
    StrToFloat("xyz", kGerman);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'xyz' is not a valid floating point value");
  }
}

TEST(NumberText, IntegerText) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
  EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
  struct Case {
    const char* text;
    int32_t value;
  } good[] = {{"0", 0},
              {"-17", -17},
              {"+5", 5},
              {"  42", 42},
              {"2147483647", INT32_MAX},
              {"-2147483648", INT32_MIN},
              {"007", 7}};
  for (const auto& c : good) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  for (const char* bad :
       {"", "-", "x", "12 ", "1.5", "2147483648", "-2147483649", "99999999999999999999", "1e3"}) {
    int32_t v = 42;
    EXPECT_FALSE(TryStrToInt(bad, v)) << bad;
    EXPECT_EQ(v, 42);
  }
  try {
    StrToInt("x");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
  }
}

}  // namespace
}  // namespace platform
