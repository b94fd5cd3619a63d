#pragma once
// Number text as the original runtime wrote and read it: general format with 15 significant
// digits, fixed and exponent forms, format masks, and the strict parsers. Every function takes
// the separators from the settings passed in and never reads the process locale. Rounding is
// half away from zero on the decimal digits, as the runtime did.

#include <cstdint>
#include <string>

#include "platform/format_settings.h"

namespace platform {

enum TFloatFormat {
  // Shortest of fixed and scientific with Precision significant digits, no trailing zeros;
  // scientific when more than Precision integer digits or below 0.0001 ("1E20", "1.5E-7"),
  // the exponent with at least Digits (0..4) digits and a sign only when negative.
  ffGeneral,
  // "d.ddd…E+dddd": Precision digits in all, exponent sign always, at least Digits digits.
  ffExponent,
  // Digits (0..18) decimals, at most Precision significant digits (the rest written as
  // zeros); more integer digits than Precision switch to ffGeneral.
  ffFixed,
  // ffFixed with thousands separators.
  ffNumber,
};

// FloatToStrF(Value, ffGeneral, 15, 0): 0.5 -> "0,5" with a comma separator.
std::string FloatToStr(double Value, const TFormatSettings& Settings);
// Precision is taken as 1..18. NaN and infinities give "NAN", "INF", "-INF".
std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits,
                        const TFormatSettings& Settings);

// Format masks: "0" a digit, "#" a digit shown only when significant, the first "." the
// decimal separator (shown only when decimals follow), "," anywhere: thousands separators,
// "E+0"/"E-0" (also "e") scientific with at least as many exponent digits as zeros, text in
// '…' or "…" and any other character copied. Up to three sections "positive;negative;zero";
// an empty negative or zero section uses the first. An empty mask is FloatToStr.
std::string FormatFloat(const std::string& Format, double Value, const TFormatSettings& Settings);

// Optional blanks, sign, digits with the settings' decimal separator, optional exponent
// ("e"/"E", sign, digits), optional blanks; nothing else (no thousands separators).
// StrToFloat raises EConvertError "'xyz' is not a valid floating point value", also for a
// value outside the double range.
bool TryStrToFloat(const std::string& S, double& Value, const TFormatSettings& Settings);
double StrToFloat(const std::string& S, const TFormatSettings& Settings);

std::string IntToStr(int64_t Value);
// Optional leading blanks, sign and decimal digits in the 32-bit range; StrToInt raises
// EConvertError
// "'x' is not a valid integer value".
bool TryStrToInt(const std::string& S, int32_t& Value);
int32_t StrToInt(const std::string& S);

}  // namespace platform
