// The validating number edit's rules: the texts each kind of edit lets through while the user
// types, the value a text stands for and the text a value is shown as.

#include "app/input_rows/number_edit_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

using C = NumberTextCheck;

const TNumberEditFormat kEdge{dfInteger, 0, 0.0, 10000.0};
const TNumberEditFormat kOffset{dfInteger, 0, -5000.0, 5000.0};
const TNumberEditFormat kPlateThickness{dfInteger, 0, 4.0, 500.0};
const TNumberEditFormat kLoad{dfFloat, 3, std::nullopt, std::nullopt};
const TNumberEditFormat kFreeInteger{dfInteger, 0, std::nullopt, std::nullopt};

NumberEditRules rules(const TNumberEditFormat& Format) {
  return NumberEditRules(Format, platform::TFormatSettings::German());
}

TEST(NumberEditRulesTest, TextsWhileTyping) {
  struct Case {
    const TNumberEditFormat& format;
    std::string text;
    C expected;
  };
  const std::string too_long(400, '9');
  const Case cases[] = {
      // Whole numbers from 0 to 10000.
      {kEdge, "", C::Intermediate},
      {kEdge, "0", C::Accepted},
      {kEdge, "150", C::Accepted},
      {kEdge, "007", C::Accepted},
      {kEdge, "10000", C::Accepted},
      {kEdge, "10001", C::Refused},  // more digits only make it larger
      {kEdge, "-", C::Refused},      // nothing below 0
      {kEdge, "-5", C::Refused},
      {kEdge, "1,5", C::Accepted},  // a fraction, taken rounded
      {kEdge, "1.5", C::Accepted},
      {kEdge, "1.5.", C::Refused},  // a second separator
      {kEdge, "12a", C::Refused},
      {kEdge, " 12", C::Refused},
      {kEdge, "+3", C::Refused},
      {kEdge, "1e3", C::Refused},
      // Whole numbers from -5000 to 5000.
      {kOffset, "-", C::Intermediate},
      {kOffset, "-5000", C::Accepted},
      {kOffset, "-0", C::Accepted},
      {kOffset, "-5001", C::Refused},
      {kOffset, "5001", C::Refused},
      {kOffset, "--1", C::Refused},
      {kOffset, "1-", C::Refused},
      // From 4 to 500: a smaller start may still grow into the range.
      {kPlateThickness, "2", C::Intermediate},
      {kPlateThickness, "0", C::Intermediate},
      {kPlateThickness, "4", C::Accepted},
      {kPlateThickness, "500", C::Accepted},
      {kPlateThickness, "501", C::Refused},
      // Decimals with three places, no limits, the German separator.
      {kLoad, "2,5", C::Accepted},
      {kLoad, "-2,5", C::Accepted},
      {kLoad, ",5", C::Accepted},
      {kLoad, "2,", C::Accepted},
      {kLoad, "2,123", C::Accepted},
      {kLoad, "2,1234", C::Refused},  // a fourth decimal
      {kLoad, "2.5", C::Accepted},    // the other separator reads alike
      {kLoad, "1,2,3", C::Refused},
      {kLoad, "1.2,3", C::Refused},
      {kLoad, "1,2.3", C::Refused},
      {kLoad, ",", C::Intermediate},
      {kLoad, "-", C::Intermediate},
      {kLoad, "-,", C::Intermediate},
      {kLoad, "1E5", C::Refused},
      {kLoad, "1.000", C::Accepted},  // no thousands separators: one
      {kLoad, "1.000.000", C::Refused},
      {kLoad, too_long, C::Refused},  // beyond any double
      // Whole numbers without limits stay within an Integer.
      {kFreeInteger, "2147483647", C::Accepted},
      {kFreeInteger, "2147483648", C::Refused},
      {kFreeInteger, "-2147483648", C::Accepted},
      {kFreeInteger, "1.5", C::Accepted},  // taken rounded
      {kFreeInteger, "1,5", C::Accepted},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules(c.format).Check(c.text), c.expected) << "'" << c.text << "'";
  }
}

TEST(NumberEditRulesTest, ValuesAndTheirTexts) {
  struct Case {
    const TNumberEditFormat& format;
    std::string text;
    double value;
    std::string shown;
  };
  const Case cases[] = {
      {kEdge, "", 0, "0"},
      {kEdge, "007", 7, "7"},
      {kPlateThickness, "2", 4, "4"},  // held within the limits
      {kPlateThickness, "", 4, "4"},
      {kOffset, "-", 0, "0"},
      {kOffset, "-4999", -4999, "-4999"},
      {kLoad, "2,5", 2.5, "2,500"},
      {kLoad, "-2,5", -2.5, "-2,500"},
      {kLoad, ",125", 0.125, "0,125"},
      {kLoad, "-0", 0, "0,000"},  // no negative zero
      {kLoad, "", 0, "0,000"},
      {kLoad, "-", 0, "0,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    const NumberEditRules r = rules(c.format);
    EXPECT_EQ(r.ValueOf(c.text), c.value);
    EXPECT_EQ(r.TextOf(r.ValueOf(c.text)), c.shown);
  }
  // A value of 16 digits or more is written out: "1E16" would read as 0.
  for (const double value : {1e15, -1e16, 123456789012345678.0, 1.111111e299}) {
    SCOPED_TRACE(value);
    const NumberEditRules r = rules(kLoad);
    const std::string text = r.TextOf(value);
    EXPECT_EQ(r.Check(text), NumberTextCheck::Accepted) << text;
    EXPECT_EQ(r.ValueOf(text), value) << text;
  }
  EXPECT_EQ(rules(kLoad).TextOf(-1e16), "-10000000000000000,000");
  EXPECT_EQ(rules(kOffset).Limit(9999.6), 5000);
  EXPECT_EQ(rules(kFreeInteger).Limit(2.5), 2);  // halves to even
  EXPECT_EQ(NumberEditRules(kLoad, platform::TFormatSettings::Invariant()).TextOf(-1.5), "-1.500");
}

// Keys typed one after the other into an empty edit, as the edit takes them: a key whose text
// the rules refuse is dropped, and a separator is shown as the format settings write it.
std::string typed(const NumberEditRules& Rules, const std::string& Keys) {
  std::string text;
  for (const char key : Keys) {
    const std::string next = Rules.WithOwnSeparator(text + key);
    if (Rules.Check(next) != C::Refused) text = next;
  }
  return text;
}

// A point and a comma are the decimal separator alike under every locale: "12.5" typed under a
// German locale was 125, "12,5" under an English one too.
TEST(NumberEditRulesTest, EitherSeparatorUnderEveryLocale) {
  const platform::TFormatSettings german = platform::TFormatSettings::German();
  const platform::TFormatSettings c_locale = platform::TFormatSettings::Invariant();
  struct Case {
    const platform::TFormatSettings& settings;
    const TNumberEditFormat& format;
    std::string keys;
    std::string text;  // as the edit shows it while typing
    double value;
    std::string shown;  // once the edit ends
  };
  const Case cases[] = {
      {german, kLoad, "12.5", "12,5", 12.5, "12,500"},
      {german, kLoad, "12,5", "12,5", 12.5, "12,500"},
      {c_locale, kLoad, "12.5", "12.5", 12.5, "12.500"},
      {c_locale, kLoad, "12,5", "12.5", 12.5, "12.500"},
      // A second separator of either kind is refused like any key the edit refuses.
      {german, kLoad, "12.5.3", "12,53", 12.53, "12,530"},
      {german, kLoad, "12,5.3", "12,53", 12.53, "12,530"},
      {c_locale, kLoad, "12.5,3", "12.53", 12.53, "12.530"},
      {c_locale, kLoad, "12,5,3", "12.53", 12.53, "12.530"},
      {german, kLoad, "-.5", "-,5", -0.5, "-0,500"},
      {c_locale, kLoad, ",125", ".125", 0.125, "0.125"},
      {german, kLoad, "1.2345", "1,234", 1.234, "1,234"},  // a fourth decimal is refused
      // Whole numbers take a fraction under any locale and round it, half to even.
      {german, kEdge, "12.5", "12,5", 12, "12"},
      {german, kEdge, "12,5", "12,5", 12, "12"},
      {c_locale, kEdge, "12.5", "12.5", 12, "12"},
      {c_locale, kEdge, "12,5", "12.5", 12, "12"},
      {c_locale, kEdge, "12.5.3", "12.53", 13, "13"},
      {german, kEdge, "12,6", "12,6", 13, "13"},
      {german, kEdge, "12,0001", "12,0001", 12, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.keys + "' with the separator '" + c.settings.DecimalSeparator + "'");
    const NumberEditRules r(c.format, c.settings);
    const std::string text = typed(r, c.keys);
    EXPECT_EQ(text, c.text);
    EXPECT_DOUBLE_EQ(r.ValueOf(text), c.value);
    EXPECT_DOUBLE_EQ(r.ValueOf(c.text), c.value);
    EXPECT_EQ(r.TextOf(r.ValueOf(text)), c.shown);
  }
}

}  // namespace
}  // namespace app
