#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/exception.h"

namespace platform {
namespace {

constexpr int kMaxPrecision = 18;
constexpr int kAllDecimals = 9999;

// A value ready for writing: |value| = 0.d1d2d3… × 10^exponent. No trailing zeros in digits;
// empty digits mean zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

void strip_trailing_zeros(DecimalDigits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) {
    d.exponent = 0;
    d.negative = false;  // a value that rounds to zero is written without a sign
  }
}

// Keeps the first `count` digits, rounding half away from zero on the next one.
void round_to_digits(DecimalDigits& d, int count) {
  if (count < 0) {
    d.digits.clear();
  } else if (count < static_cast<int>(d.digits.size())) {
    const bool up = d.digits[static_cast<size_t>(count)] >= '5';
    d.digits.resize(static_cast<size_t>(count));
    if (up) {
      int i = count - 1;
      while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') --i;
      if (i < 0) {
        d.digits = "1";
        ++d.exponent;
      } else {
        ++d.digits[static_cast<size_t>(i)];
        d.digits.resize(static_cast<size_t>(i) + 1);
      }
    }
  }
  strip_trailing_zeros(d);
}

// The 18 significant digits the runtime worked from, then rounded to `precision` significant
// digits and `decimals` digits after the point, whichever cuts first.
DecimalDigits to_decimal(double value, int precision, int decimals) {
  DecimalDigits d;
  d.negative = std::signbit(value);
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, kMaxPrecision - 1);
  const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));  // "d.ddd…e+XX"
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  int exp10 = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp10);
  d.exponent = exp10 + 1;
  strip_trailing_zeros(d);
  if (!d.digits.empty()) {
    const long long by_decimals = static_cast<long long>(d.exponent) + decimals;
    round_to_digits(d, static_cast<int>(std::min<long long>(precision, by_decimals)));
  }
  return d;
}

std::string special_value_text(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// The digit at a position counted from the decimal point: 1 = units, 2 = tens, …;
// 0 = first decimal, -1 = second, ….
char digit_at(const DecimalDigits& d, int position) {
  const long long index = static_cast<long long>(d.exponent) - position;
  return index >= 0 && index < static_cast<long long>(d.digits.size())
             ? d.digits[static_cast<size_t>(index)]
             : '0';
}

std::string integer_digits(const DecimalDigits& d) {
  std::string out;
  for (int p = d.exponent; p >= 1; --p) out += digit_at(d, p);
  return out;
}

// Inserts the thousands separator between groups of three digits.
std::string group_thousands(const std::string& digits, char separator) {
  if (separator == '\0') return digits;
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    const size_t left = digits.size() - 1 - i;
    if (left > 0 && left % 3 == 0) out += separator;
  }
  return out;
}

void append_exponent(std::string& out, int exponent, bool always_sign, int min_digits) {
  if (exponent < 0)
    out += '-';
  else if (always_sign)
    out += '+';
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(digits.size()) < min_digits)
    digits.insert(0, static_cast<size_t>(min_digits) - digits.size(), '0');
  out += digits;
}

std::string general_text(const DecimalDigits& d, int precision, int exp_digits, char separator) {
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  if (d.exponent > precision || d.exponent < -3) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += separator;
      out.append(d.digits, 1);
    }
    out += 'E';
    append_exponent(out, d.exponent - 1, false, exp_digits);
    return out;
  }
  const std::string integer = integer_digits(d);
  out += integer.empty() ? "0" : integer;
  const int decimals = static_cast<int>(d.digits.size()) - d.exponent;
  if (decimals > 0) {
    out += separator;
    for (int p = 0; p > -decimals; --p) out += digit_at(d, p);
  }
  return out;
}

std::string exponent_text(const DecimalDigits& d, int precision, int exp_digits, char separator) {
  std::string out = d.negative ? "-" : "";
  std::string mantissa = d.digits;
  mantissa.resize(static_cast<size_t>(precision), '0');
  out += mantissa[0];
  if (precision > 1) {
    out += separator;
    out.append(mantissa, 1);
  }
  out += 'E';
  append_exponent(out, d.digits.empty() ? 0 : d.exponent - 1, true, exp_digits);
  return out;
}

std::string fixed_text(const DecimalDigits& d, int decimals, const TFormatSettings& settings,
                       bool thousands) {
  std::string out = d.negative ? "-" : "";
  std::string integer = integer_digits(d);
  if (integer.empty()) integer = "0";
  out += thousands ? group_thousands(integer, settings.ThousandSeparator) : integer;
  if (decimals > 0) {
    out += settings.DecimalSeparator;
    for (int p = 0; p > -decimals; --p) out += digit_at(d, p);
  }
  return out;
}

// ---- FormatFloat -------------------------------------------------------------------------

// Splits the mask at ";" outside quotes.
std::vector<std::string> split_sections(const std::string& mask) {
  std::vector<std::string> sections(1);
  char quote = 0;
  for (char c : mask) {
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

bool is_exponent_at(const std::string& s, size_t i) {
  return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// What a section asks for, counted over its digit placeholders.
struct MaskLayout {
  int placeholders = 0;
  int integer_placeholders = -1;  // placeholders before the first "."
  int first_zero = INT_MAX;       // index of the first "0"
  int last_zero = 0;              // index after the last "0"
  bool thousands = false;
  bool scientific = false;
};

MaskLayout scan_section(const std::string& s) {
  MaskLayout m;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\'' || c == '"') {
      const size_t end = s.find(c, i + 1);
      i = end == std::string::npos ? s.size() : end;
    } else if (c == '#') {
      ++m.placeholders;
    } else if (c == '0') {
      m.first_zero = std::min(m.first_zero, m.placeholders);
      m.last_zero = ++m.placeholders;
    } else if (c == '.') {
      if (m.integer_placeholders < 0) m.integer_placeholders = m.placeholders;
    } else if (c == ',') {
      m.thousands = true;
    } else if (is_exponent_at(s, i)) {
      m.scientific = true;
      for (i += 2; i < s.size() && s[i] == '0';) ++i;
      --i;
    }
  }
  if (m.integer_placeholders < 0) m.integer_placeholders = m.placeholders;
  return m;
}

std::string format_section(const std::string& s, const MaskLayout& m, DecimalDigits d,
                           bool write_sign, const TFormatSettings& settings) {
  int shown_exponent = 0;
  if (m.scientific) {
    // The digits are placed so that the first one fills the first integer placeholder.
    if (!d.digits.empty()) shown_exponent = d.exponent - m.integer_placeholders;
    d.exponent = m.integer_placeholders;
  }
  const int decimal_placeholders = m.placeholders - m.integer_placeholders;
  const int min_integer =
      m.first_zero == INT_MAX ? 0 : std::max(0, m.integer_placeholders - m.first_zero);
  const int min_decimals = std::max(0, m.last_zero - m.integer_placeholders);
  std::string integer = d.digits.empty() ? "" : integer_digits(d);
  if (m.scientific && integer.empty() && m.integer_placeholders > 0) integer = "0";
  if (static_cast<int>(integer.size()) < min_integer)
    integer.insert(0, static_cast<size_t>(min_integer) - integer.size(), '0');
  const int significant_decimals =
      d.digits.empty() ? 0 : std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
  const int decimals = std::min(decimal_placeholders, std::max(min_decimals, significant_decimals));
  const char thousands = m.thousands ? settings.ThousandSeparator : '\0';
  const int integer_count = static_cast<int>(integer.size());

  // Writes the integer digits from `from` (a position counted from the point) down to `to`.
  auto put_integer = [&](std::string& out, int from, int to) {
    for (int p = from; p >= to; --p) {
      out += integer[static_cast<size_t>(integer_count - p)];
      if (thousands != '\0' && p > 1 && (p - 1) % 3 == 0) out += thousands;
    }
  };

  std::string out = write_sign ? "-" : "";
  int placeholder = 0;
  bool point_seen = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\'' || c == '"') {
      const size_t end = s.find(c, i + 1);
      const size_t stop = end == std::string::npos ? s.size() : end;
      out.append(s, i + 1, stop - i - 1);
      i = stop;
    } else if (c == '0' || c == '#') {
      if (placeholder < m.integer_placeholders) {
        const int position = m.integer_placeholders - placeholder;
        // The first placeholder also takes every digit the mask has no room for.
        const int from = placeholder == 0 ? integer_count : std::min(position, integer_count);
        if (from >= position) put_integer(out, from, position);
      } else {
        const int decimal = placeholder - m.integer_placeholders + 1;
        if (decimal <= decimals) out += digit_at(d, 1 - decimal);
      }
      ++placeholder;
    } else if (c == '.') {
      if (!point_seen) {
        point_seen = true;
        if (m.integer_placeholders == 0) put_integer(out, integer_count, 1);
        if (decimals > 0) out += settings.DecimalSeparator;
      }
    } else if (c == ',') {
      // Only switches the thousands separators on.
    } else if (is_exponent_at(s, i)) {
      out += c;
      size_t j = i + 2;
      int zeros = 0;
      while (j < s.size() && s[j] == '0') ++j, ++zeros;
      append_exponent(out, shown_exponent, s[i + 1] == '+', std::clamp(zeros, 1, 4));
      i = j - 1;
    } else {
      out += c;
    }
  }
  return out;
}

bool parse_int(std::string_view s, long long min, long long max, long long& value) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    if (v > max + 1) return false;  // stop before overflowing; max + 1 allows the minimum
  }
  v = negative ? -v : v;
  if (v < min || v > max) return false;
  value = v;
  return true;
}

}  // namespace

std::string FloatToStr(double Value, const TFormatSettings& Settings) {
  return FloatToStrF(Value, ffGeneral, 15, 0, Settings);
}

std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits,
                        const TFormatSettings& Settings) {
  if (!std::isfinite(Value)) return special_value_text(Value);
  const int precision = std::clamp(Precision, 1, kMaxPrecision);
  switch (Format) {
    case ffExponent:
      return exponent_text(to_decimal(Value, precision, kAllDecimals), precision,
                           std::clamp(Digits, 0, 4), Settings.DecimalSeparator);
    case ffFixed:
    case ffNumber: {
      const int decimals = std::clamp(Digits, 0, kMaxPrecision);
      const DecimalDigits d = to_decimal(Value, precision, decimals);
      if (d.exponent > precision) return general_text(d, precision, 0, Settings.DecimalSeparator);
      return fixed_text(d, decimals, Settings, Format == ffNumber);
    }
    case ffGeneral:
    default:
      return general_text(to_decimal(Value, precision, kAllDecimals), precision,
                          std::clamp(Digits, 0, 4), Settings.DecimalSeparator);
  }
}

std::string FormatFloat(const std::string& Format, double Value, const TFormatSettings& Settings) {
  if (!std::isfinite(Value)) return special_value_text(Value);
  const std::vector<std::string> sections = split_sections(Format);
  if (sections[0].empty()) return FloatToStr(Value, Settings);

  const DecimalDigits exact = to_decimal(Value, kMaxPrecision, kAllDecimals);
  size_t section = exact.digits.empty() ? 2 : (exact.negative ? 1 : 0);
  if (section >= sections.size() || sections[section].empty()) section = 0;
  const std::string& mask = sections[section];

  const MaskLayout layout = scan_section(mask);
  DecimalDigits d;
  if (layout.scientific) {
    d = to_decimal(Value, std::clamp(layout.placeholders, 1, kMaxPrecision), kAllDecimals);
  } else {
    d = to_decimal(Value, kMaxPrecision, layout.placeholders - layout.integer_placeholders);
    // More integer digits than the runtime's 18 cannot be written digit by digit.
    if (d.exponent > kMaxPrecision) return FloatToStr(Value, Settings);
  }
  // The negative section carries its own sign.
  return format_section(mask, layout, d, d.negative && section == 0, Settings);
}

bool TryStrToFloat(const std::string& S, double& Value, const TFormatSettings& Settings) {
  size_t i = 0;
  const size_t n = S.size();
  auto skip_blanks = [&] {
    while (i < n && S[i] == ' ') ++i;
  };
  auto digits = [&](std::string& into) {
    const size_t start = i;
    while (i < n && S[i] >= '0' && S[i] <= '9') into += S[i++];
    return i - start;
  };
  skip_blanks();
  std::string text;  // rebuilt with "." for the locale-free parser
  if (i < n && (S[i] == '+' || S[i] == '-')) {
    if (S[i] == '-') text += '-';
    ++i;
  }
  size_t mantissa_digits = digits(text);
  if (i < n && S[i] == Settings.DecimalSeparator) {
    ++i;
    text += '.';
    mantissa_digits += digits(text);
  }
  if (mantissa_digits == 0) return false;
  if (i < n && (S[i] == 'e' || S[i] == 'E')) {
    ++i;
    text += 'e';
    if (i < n && (S[i] == '+' || S[i] == '-')) text += S[i++];
    if (digits(text) == 0) return false;
  }
  skip_blanks();
  if (i != n) return false;
  double v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  Value = v;
  return true;
}

double StrToFloat(const std::string& S, const TFormatSettings& Settings) {
  double v = 0;
  if (!TryStrToFloat(S, v, Settings))
    throw EConvertError("'" + S + "' is not a valid floating point value");
  return v;
}

std::string IntToStr(int64_t Value) {
  return std::to_string(Value);
}

bool TryStrToInt(const std::string& S, int32_t& Value) {
  long long v = 0;
  if (!parse_int(S, INT32_MIN, INT32_MAX, v)) return false;
  Value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(const std::string& S) {
  int32_t v = 0;
  if (!TryStrToInt(S, v)) throw EConvertError("'" + S + "' is not a valid integer value");
  return v;
}

}  // namespace platform
