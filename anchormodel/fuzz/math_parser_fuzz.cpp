// Formula text with two variables: no exception may escape, and the value is finite,
// and 0 whenever an error flag is set.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "anchormodel/math_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  anchormodel::TMathParser p;
  p.AddVariable("HEF", 100, 1);
  p.AddVariable("DO", 14.5, 1);
  p.SetParseString(std::string(reinterpret_cast<const char*>(data), size));
  p.Parse();
  if (!std::isfinite(static_cast<double>(p.ParseValue))) std::abort();
  if ((p.GetParseError() || p.GetMathError()) && p.ParseValue != 0) std::abort();
  return 0;
}
