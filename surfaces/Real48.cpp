/*
 * Rounds a double to a 40-bit significand by scaling it to an integer and back, then applies the
 * format's exponent range.
 */
#include "Real48.h"

#include <cmath>

#include "Graph3d/FloatFault.h"

namespace {
constexpr int kSignificandBits = 40;  // the leading 1 is implied
constexpr int kMinExponent = -128;    // smallest normal: 2^-128
constexpr double kMax = (2 - 0x1p-39) * 0x1p126;
}  // namespace

double RoundToReal48(double x) {
  if (x == 0 || std::isnan(x)) return CheckedFinite(x);
  int exponent = 0;
  const double fraction = std::frexp(x, &exponent);  // x = fraction * 2^exponent, |fraction| in [0.5, 1)
  const double rounded =
      std::ldexp(std::nearbyint(std::ldexp(fraction, kSignificandBits)), exponent - kSignificandBits);
  // The range is tested after rounding, which can carry a value up to the next power of two.
  if (std::fabs(rounded) < std::ldexp(1.0, kMinExponent)) return 0;
  if (std::fabs(rounded) > kMax) throw FloatFault(kOverflowText);
  return rounded;
}
