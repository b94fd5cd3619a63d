// The display of a matrix in a string grid.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/geometry/double_matrix.h"
#include "cad/geometry/string_grid.h"

namespace cad {
namespace {

constexpr int kPrecision = 5;  // significant digits
constexpr int kDecimals = 8;   // digits after the separator

// Fixed-point text: the value rounded half away from zero to kPrecision significant digits
// and to kDecimals places, then written with exactly kDecimals places. A value with more
// integer digits than kPrecision is written in scientific form, d.ddddE+dddd.
std::string format_fixed(double value, const platform::TFormatSettings& settings) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  // 18 significant digits and the decimal exponent: value = 0.d1d2... × 10^exponent.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17e", std::abs(value));
  std::string digits;
  for (const char* p = buffer; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  int exponent = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
  if (value == 0.0) digits.clear();

  const int keep = std::min(kPrecision, exponent + kDecimals);
  if (keep < 0 || digits.empty()) {
    digits.clear();
  } else {
    const bool round_up = static_cast<size_t>(keep) < digits.size() && digits[keep] >= '5';
    digits.resize(keep);
    if (round_up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        ++exponent;
      }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }

  const std::string sign = value < 0 && !digits.empty() ? "-" : "";
  if (exponent > kPrecision && !digits.empty()) {
    digits.resize(kPrecision, '0');
    char tail[16];
    std::snprintf(tail, sizeof tail, "E+%04d", exponent - 1);
    return sign + digits.substr(0, 1) + settings.DecimalSeparator + digits.substr(1) + tail;
  }
  auto digit_at = [&](int position) {  // position 0 is the first digit after "0."
    return position >= 0 && static_cast<size_t>(position) < digits.size() ? digits[position] : '0';
  };
  std::string text = sign;
  if (exponent <= 0 || digits.empty()) {
    text += '0';
  } else {
    for (int i = 0; i < exponent; ++i) text += digit_at(i);
  }
  text += settings.DecimalSeparator;
  const int first_decimal = digits.empty() ? 0 : exponent;
  for (int i = 0; i < kDecimals; ++i) text += digits.empty() ? '0' : digit_at(first_decimal + i);
  return text;
}

}  // namespace

void TMatrix::FillGridWithMatrix(TStringGrid* Grid, int32_t x, int32_t y,
                                 const platform::TFormatSettings& Settings) const {
  if (Grid == nullptr) return;
  Grid->SetColCount(Acol + x);
  Grid->SetRowCount(Arow + y);
  for (int32_t c = 0; c < Acol; ++c) {
    for (int32_t r = 0; r < Arow; ++r)
      Grid->SetCells(x + c, y + r, format_fixed(At(r, c), Settings));
  }
}

}  // namespace cad
