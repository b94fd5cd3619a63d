/*
 * Runs the formula parser from text to value and checks its failure reports. Variables, format
 * settings and handlers are set first, then the parse string, then the parse is run; value, error
 * state and rewritten text are read afterwards. MIN and MAX groups are evaluated first and their
 * results are put back into the text as numbers, which explains several of the expected values and
 * errors. Each formula of a table gets its own parser, so no error carries over.
 */
#include "anchormodel/math_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace anchormodel {
namespace {

struct Var {
  const char* name;
  double value;
};

// One row type for both tables. In the table of refused formulas a code of 0 stands for an
// arithmetic error, since syntax errors have codes above 0.
struct Case {
  const char* formula;
  std::vector<Var> vars;
  long double value;  // expected when no error
  int code;           // expected parse error code (0 none)
  bool math;          // expected arithmetic error
};

TEST(MathParser, Evaluates) {
  // Some rows fix rules that are easy to break. Powers group from the right, so 2^3^2 is 2^9 =
  // 512. A leading minus binds tighter than the power, so -2^2 is 4. ROUND takes a half to the
  // even neighbour, so 2.5 gives 2.
  const Case cases[] = {
      {"2 + 3 * 4", {}, 14, 0, false},
      {"(2 + 3) * 4", {}, 20, 0, false},
      {"2^3^2", {}, 512, 0, false},
      {"-2^2", {}, 4, 0, false},
      {"2 * -3", {}, -6, 0, false},
      {"2^-2", {}, 0.25, 0, false},
      {"2--3", {}, 5, 0, false},
      {"hef * 1.5", {{"HEF", 100}}, 150, 0, false},
      {"MAX(2 * HEF;100)", {{"HEF", 40}}, 100, 0, false},
      {"MIN(MAX(1;2);3)", {}, 2, 0, false},
      {"max(5;min(1;2))+1", {}, 6, 0, false},
      {"1e3", {}, 1000, 0, false},
      {"1E300*1E300/1E599", {}, 10, 0, false},  // only the result must fit a double
      {"1E+3", {}, 1000, 0, false},
      {".5+1", {}, 1.5, 0, false},
      {"INT(-2.7)", {}, -2, 0, false},
      {"ROUND(2.5)", {}, 2, 0, false},
      {"CEIL(2.1)", {}, 3, 0, false},
      {"FLOOR(-2.1)", {}, -3, 0, false},
      {"FRAC(2.25)", {}, 0.25, 0, false},
      {"TRUNC(-2.7)", {}, -2, 0, false},
      {"SQR(3)+SQRT(16)", {}, 13, 0, false},
      {"MIN (7)", {}, 7, 0, false},  // not expanded: a function returning its argument
      {"0^0", {}, 1, 0, false},
      {"(-2)^3", {}, -8, 0, false},
      {"HEF_2 * 2", {{"HEF", 1}, {"HEF_2", 3}}, 6, 0, false},
      {"X", {{"X", 1}, {"X", 2}}, 1, 0, false},  // the first variable of a name wins
  };
  for (const auto& c : cases) {
    TMathParser p;
    // The last argument is the number of decimals for the value string; it does not round the
    // value used in the calculation.
    for (const auto& v : c.vars) p.AddVariable(v.name, v.value, 2);
    p.SetParseString(c.formula);
    p.Parse();
    EXPECT_FALSE(p.GetParseError()) << c.formula << " code " << p.GetLastErrorCode();
    EXPECT_NEAR(static_cast<double>(p.ParseValue), static_cast<double>(c.value), 1e-12)
        << c.formula;
  }
}

TEST(MathParser, RefusesBadFormulas) {
  // Expansion decides some of these codes. In -MIN(-1;2) the group becomes -1, which leaves "--1",
  // and a doubled leading minus is refused with code 3. An error inside an argument surfaces as
  // code 4 of the outer formula, even for a division by zero.
  const Case cases[] = {
      {"hef * 1.5", {{"hef", 100}}, 0, 3, false},  // names match in capitals only
      {"1,5", {}, 0, 4, false},
      {"1E12345", {}, 0, 4, false},
      {"ABS 3", {}, 0, 5, false},
      {"3 4", {}, 0, 4, false},
      {"(3", {}, 0, 6, false},
      {"*3", {}, 0, 3, false},
      {"+3", {}, 0, 3, false},
      {"--2", {}, 0, 3, false},
      {"-MIN(-1;2)", {}, 0, 3, false},  // becomes "--1"
      {"MIN(1;2", {}, 0, 6, false},
      {"MIN()", {}, 0, 4, false},  // the empty argument fails, its marker fails the formula
      {"MAX(1;X)", {}, 0, 4, false},
      {"10/0", {}, 0, 0, true},
      {"SQRT(-1)", {}, 0, 0, true},
      {"LN(0)", {}, 0, 0, true},
      {"(-8)^0.5", {}, 0, 0, true},
      {"0^-1", {}, 0, 0, true},
      {"(-10)^5001", {}, 0, 0, true},
      {"1E4000*1E4000", {}, 0, 0, true},
      {"1E400", {}, 0, 0, true},  // beyond the double range of every caller
      {"-1E200*1E200", {}, 0, 0, true},
      {"EXP(20000)", {}, 0, 0, true},
      {"1.2.3", {}, 0, 0, true},
      {".", {}, 0, 0, true},
      {"2*.", {}, 0, 0, true},
      {"3+!", {}, 0, 0, true},
      {"NAN+1", {{"NAN", std::numeric_limits<double>::quiet_NaN()}}, 0, 0, true},
      {"((((((((((((((((1))))))))))))))))", {}, 0, 1, false},
      {"MAX(1;2/0)", {}, 0, 4, false},  // the argument's arithmetic error becomes a marker
  };
  for (const auto& c : cases) {
    TMathParser p;
    for (const auto& v : c.vars) p.AddVariable(v.name, v.value, 2);
    int reported = 0;
    bool math_reported = false;
    p.OnParseError = [&](TMathParser*, int code) { reported = code; };
    p.OnMathError = [&](TMathParser*) { math_reported = true; };
    p.SetParseString(c.formula);
    p.Parse();
    // The parse error flag is also set after a purely arithmetic error, so it alone tells a caller
    // that there is no result; the value is then 0.
    EXPECT_TRUE(p.GetParseError()) << c.formula;
    EXPECT_EQ(p.ParseValue, 0) << c.formula;
    EXPECT_EQ(p.GetLastErrorCode(), c.code) << c.formula;
    EXPECT_EQ(reported, c.code) << c.formula;
    if (c.code == 0) {
      EXPECT_TRUE(p.GetMathError()) << c.formula;
      EXPECT_TRUE(math_reported) << c.formula;
    }
  }
}

// Counted from one, the second number, 4, is the eighth character: a number directly after a
// number is the error, not the 3 before it.
TEST(MathParser, ErrorPositionPointsAtTheOffendingToken) {
  TMathParser p;
  p.SetParseString("12 + 3 4");
  p.Parse();
  EXPECT_EQ(p.GetLastErrorCode(), 4);
  EXPECT_EQ(p.GetErrorPosition(), 8u);
}

// 2 x 40 = 80 is less than 100, so the group is replaced by 100. After parsing, the parse string
// is therefore no longer the text that was set.
TEST(MathParser, ExpandsGroupsIntoTheParseString) {
  TMathParser p;
  p.AddVariable("HEF", 40, 0);
  p.SetParseString("MAX(2 * HEF;100) + 1");
  p.Parse();
  EXPECT_EQ(p.GetParseString(), "100 + 1");
  EXPECT_EQ(p.ParseValue, 101);
}

// A value with a fraction is written with the variable's decimals, 12.5 as 12,500, while a whole
// value such as 12 gets none. The separator comes from the settings given to the parser.
TEST(MathParser, ValueStringUsesTheInjectedSettings) {
  struct {
    double value;
    const char* expected;
    char separator;
  } cases[] = {{12.5, "2 * 12,500", ','}, {12.0, "2 * 12", ','}, {12.5, "2 * 12.500", '.'}};
  for (const auto& c : cases) {
    TMathParser p;
    platform::TFormatSettings fs;
    fs.DecimalSeparator = c.separator;
    p.SetFormatSettings(fs);
    p.AddVariable("HEF", c.value, 3);
    p.SetParseString("2 * hef");
    p.Parse();
    EXPECT_EQ(p.GetValueString(), c.expected);
  }
  // Only whole words are replaced, and a value containing the name does not loop.
  TMathParser p;
  p.AddVariable("D", 5, 0);
  p.AddVariable("NAN", std::numeric_limits<double>::quiet_NaN(), 0);
  p.SetParseString("D + DO + NAN");
  p.Parse();
  // Only the start is compared, because the rest is the text for NaN. DO names no variable, yet
  // the value string is still produced.
  EXPECT_EQ(p.GetValueString().substr(0, 9), "5 + DO + ");
}

// Very deep nesting, a NUL character and a non-ASCII letter must end in an ordinary error with
// value 0. Length alone is no reason to refuse, as the last formula shows.
TEST(MathParser, HostileInputsEndCleanly) {
  std::string nested_min, nested_paren, long_text;
  for (int i = 0; i < 10000; ++i) nested_min += "MIN(";
  nested_paren.assign(10000, '(');
  for (int i = 0; i < 10000; ++i) long_text += "MIN(1;2)+";
  long_text += "1";
  std::string deep = "1";
  // Wraps the text 40 times with matching brackets, so the formula is well formed and is refused
  // for its depth, unlike the two unclosed ones.
  for (int i = 0; i < 40; ++i) deep = "MAX(" + deep + ";0)";
  // The literal is split because "\02" would be read as a single octal escape, and the length is
  // passed because the text would otherwise end at the NUL.
  const std::string with_nul(
      "1+\0"
      "2",
      4);
  for (const std::string& text : {nested_min, nested_paren, deep, with_nul, std::string("1+ä")}) {
    TMathParser p;
    p.SetParseString(text);
    p.Parse();
    EXPECT_TRUE(p.GetParseError());
    EXPECT_EQ(p.ParseValue, 0);
  }
  TMathParser p;
  p.SetParseString(long_text);
  p.Parse();
  EXPECT_FALSE(p.GetParseError());
  // 10000 groups side by side, each with the minimum 1, plus the final 1.
  EXPECT_EQ(p.ParseValue, 10001);
}

}  // namespace
}  // namespace anchormodel
