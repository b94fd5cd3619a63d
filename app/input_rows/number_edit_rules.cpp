#include "app/input_rows/number_edit_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/number_text.h"

namespace app {
namespace {

// The fixed format shows at most 15 digits before the separator.
constexpr double kLargestFixedText = 1e15;

// The shape of a number text: an optional minus, digits, and for decimals the separator with
// the digits after it.
struct NumberShape {
  bool Negative = false;
  std::string Whole;  // the digits before the separator
  bool Separator = false;
  std::string Decimals;  // the digits after it
  bool HasDigits() const { return !Whole.empty() || !Decimals.empty(); }
};

// A decimal separator as typed: the one of the format settings, a point or a comma.
bool is_decimal_separator(char C, char OwnSeparator) {
  return C == OwnSeparator || C == '.' || C == ',';
}

// nullopt when Text has a character or a form that no number of the format has.
std::optional<NumberShape> shape_of(const std::string& Text, const TNumberEditFormat& Format,
                                    char DecimalSeparator) {
  NumberShape shape;
  size_t i = 0;
  if (i < Text.size() && Text[i] == '-') {
    shape.Negative = true;
    ++i;
  }
  for (; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c >= '0' && c <= '9') {
      (shape.Separator ? shape.Decimals : shape.Whole) += c;
    } else if (is_decimal_separator(c, DecimalSeparator) && !shape.Separator) {
      shape.Separator = true;
    } else {
      return std::nullopt;
    }
  }
  // A whole-number edit takes a fraction too and rounds it when the value is taken: refusing
  // the separator alone made "12.5" a length ten times too large.
  if (Format.DisplayFormat == dfFloat &&
      std::cmp_greater(shape.Decimals.size(), std::max(Format.DecimalPlaces, 0)))
    return std::nullopt;
  return shape;
}

}  // namespace

bool WithinLimits(const TNumberEditFormat& Format, double Value) {
  if (!std::isfinite(Value)) return false;
  if (Format.MinValue && Value < *Format.MinValue) return false;
  return !(Format.MaxValue && Value > *Format.MaxValue);
}

NumberEditRules::NumberEditRules(TNumberEditFormat Format, platform::TFormatSettings Settings)
    : format_(std::move(Format)), settings_(std::move(Settings)) {}

std::optional<double> NumberEditRules::parse(const std::string& Text) const {
  const std::optional<NumberShape> shape = shape_of(Text, format_, settings_.DecimalSeparator);
  if (!shape || !shape->HasDigits()) return std::nullopt;
  // Written anew with a point: from_chars reads no locale.
  const std::string plain = (shape->Negative ? "-" : "") +
                            (shape->Whole.empty() ? std::string("0") : shape->Whole) + "." +
                            (shape->Decimals.empty() ? std::string("0") : shape->Decimals);
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return value + 0.0;  // no negative zero
}

NumberTextCheck NumberEditRules::Check(const std::string& Text) const {
  const std::optional<NumberShape> shape = shape_of(Text, format_, settings_.DecimalSeparator);
  if (!shape) return NumberTextCheck::Refused;
  // A minus where no value may be negative.
  if (shape->Negative && format_.MinValue && *format_.MinValue >= 0)
    return NumberTextCheck::Refused;
  if (!shape->HasDigits()) return NumberTextCheck::Intermediate;
  const std::optional<double> value = parse(Text);
  if (!value) return NumberTextCheck::Refused;
  if (format_.DisplayFormat == dfInteger && (*value > std::numeric_limits<int32_t>::max() ||
                                             *value < std::numeric_limits<int32_t>::min()))
    return NumberTextCheck::Refused;
  // More digits only take a value further from zero: beyond a limit on its own side of zero
  // no typing brings it back.
  if (format_.MaxValue && *value > *format_.MaxValue)
    return *value > 0 ? NumberTextCheck::Refused : NumberTextCheck::Intermediate;
  if (format_.MinValue && *value < *format_.MinValue)
    return *value < 0 ? NumberTextCheck::Refused : NumberTextCheck::Intermediate;
  return NumberTextCheck::Accepted;
}

std::string NumberEditRules::WithOwnSeparator(const std::string& Text) const {
  std::string text = Text;
  for (char& c : text) {
    if (is_decimal_separator(c, settings_.DecimalSeparator)) c = settings_.DecimalSeparator;
  }
  return text;
}

double NumberEditRules::Limit(double Value) const {
  if (!std::isfinite(Value)) Value = 0;
  if (format_.DisplayFormat == dfInteger) {
    Value = std::nearbyint(Value);
    Value = std::clamp(Value, double{std::numeric_limits<int32_t>::min()},
                       double{std::numeric_limits<int32_t>::max()});
  }
  if (format_.MinValue && Value < *format_.MinValue) Value = *format_.MinValue;
  if (format_.MaxValue && Value > *format_.MaxValue) Value = *format_.MaxValue;
  return Value + 0.0;
}

double NumberEditRules::ValueOf(const std::string& Text) const {
  return Limit(parse(Text).value_or(0));
}

std::optional<double> NumberEditRules::AcceptedValue(const std::string& Text) const {
  const std::string number = Text.substr(std::min(Text.find_first_not_of(' '), Text.size()));
  if (Check(number) != NumberTextCheck::Accepted) return std::nullopt;
  return ValueOf(number);
}

std::string NumberEditRules::TextOf(double Value) const {
  const double value = Limit(Value);
  if (format_.DisplayFormat == dfInteger) return platform::IntToStr(static_cast<int64_t>(value));
  // Beyond 15 digits before the separator the fixed format turns to "1E16", a text the edit
  // refuses and reads as 0: confirming such a value unchanged would have written 0. Written
  // out in full, it reads back as the same value.
  if (std::fabs(value) >= kLargestFixedText) {
    std::array<char, 400> digits;
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed,
                      std::max(format_.DecimalPlaces, 0));
    if (error == std::errc()) {
      std::string text(digits.data(), end);
      std::replace(text.begin(), text.end(), '.', settings_.DecimalSeparator);
      return text;
    }
  }
  return platform::FloatToStrF(value, platform::ffFixed, 15, format_.DecimalPlaces, settings_);
}

}  // namespace app
