#pragma once
// The rules of a validating number edit, without the widget: which texts the user may type,
// the value a text stands for and the text a value is shown as. A number edit holds either
// whole numbers or decimals with a fixed count of decimal places, each optionally held within
// a lowest and a highest value. Texts have no thousands separators: a number takes a point and
// a comma alike as its separator, whatever the format settings say, so that a value typed with
// the other separator is not taken ten or a thousand times too large; it is shown with the
// separator of the format settings. A whole-number edit takes a fraction and rounds it (half to
// even) when the value is taken.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/format_settings.h"

namespace app {

enum TNumberDisplayFormat : uint8_t { dfInteger, dfFloat };

struct TNumberEditFormat {
  TNumberDisplayFormat DisplayFormat = dfInteger;
  // dfFloat: the decimals a value is shown with, and the most the user may type.
  int32_t DecimalPlaces = 0;
  std::optional<double> MinValue;
  std::optional<double> MaxValue;
  friend bool operator==(const TNumberEditFormat&, const TNumberEditFormat&) = default;
};

// Value is one the edit can hold: a finite number neither below the lowest nor above the highest
// value. A fraction counts for a whole-number edit too: the edit shows it rounded.
bool WithinLimits(const TNumberEditFormat& Format, double Value);

enum class NumberTextCheck : uint8_t {
  // No number of this edit reads so: a foreign character, a second sign or separator, more
  // decimals than a decimal edit shows, or a value that further typing can only take further
  // beyond a limit.
  Refused,
  // On the way to a number: "", "-", "12," or a value still below the lowest one.
  Intermediate,
  Accepted,
};

class NumberEditRules {
 public:
  NumberEditRules(TNumberEditFormat Format, platform::TFormatSettings Settings);

  NumberTextCheck Check(const std::string& Text) const;
  // Text with its decimal separator written as the format settings write it; the rest as typed.
  std::string WithOwnSeparator(const std::string& Text) const;
  // The value Text stands for, held within the limits; a text without a number yet stands for
  // 0. Meant for texts Check does not refuse; a refused text also stands for 0.
  double ValueOf(const std::string& Text) const;
  // The value of a finished entry, as ValueOf gives it, when Check accepts Text after its
  // leading blanks (a plain edit may hold them); nullopt for a text it refuses and for one still
  // on its way to a number. The dialogs read every number field through it, so that each takes
  // a point and a comma alike, as the cells do.
  std::optional<double> AcceptedValue(const std::string& Text) const;
  // Value as the edit shows it: whole, or with exactly DecimalPlaces decimals.
  std::string TextOf(double Value) const;
  // Value held within the limits (and made whole for dfInteger).
  double Limit(double Value) const;

  const TNumberEditFormat& Format() const { return format_; }
  const platform::TFormatSettings& Settings() const { return settings_; }

 private:
  // The value of a text of the right shape that has at least one digit.
  std::optional<double> parse(const std::string& Text) const;

  TNumberEditFormat format_;
  platform::TFormatSettings settings_;
};

}  // namespace app
