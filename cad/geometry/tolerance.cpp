#include "cad/geometry/tolerance.h"

#include <algorithm>
#include <cmath>

namespace cad {

bool same_value(double a, double b, double e) {
  if (e == 0)
    e = std::max(std::min(std::fabs(a), std::fabs(b)) * kDoubleResolution, kDoubleResolution);
  return a > b ? (a - b) <= e : (b - a) <= e;
}

bool is_zero(double a, double e) {
  if (e == 0) e = kDoubleResolution;
  return std::fabs(a) <= e;
}

bool is_zero_extended(long double a, long double e) {
  if (e == 0) e = kExtendedResolution;
  return std::fabs(a) <= e;
}

}  // namespace cad
