#include "RoundedTrig.h"

#include <cmath>

#include "DoubleDouble.h"

namespace {

// pi/2 as three doubles, each the rest of the ones before rounded to
// nearest: together 160 bits, so that even x next to a multiple of pi/2
// (cos of 90 degrees, about 6e-17) keeps its 106 bits after the reduction.
constexpr double kHalfPi1 = 0x1.921fb54442d18p+0;
constexpr double kHalfPi2 = 0x1.1a62633145c07p-54;
constexpr double kHalfPi3 = -0x1.f1976b7ed8fbcp-110;

// Enough terms of each series for |r| <= pi/4 in 106 bits:
// (pi/4)^29 / 29! is below 2^-130.
constexpr int kLastTerm = 28;

// sin (x + quarter_turns * pi/2) in double-double, rounded once.
double RoundedSinQuarterTurns(double x, int quarter_turns) {
  const double k = std::nearbyint(x / kHalfPi1);
  const DoubleDouble r =
      ((DoubleDouble(x) - DoubleDouble(kHalfPi1) * k) - DoubleDouble(kHalfPi2) * k) -
      DoubleDouble(kHalfPi3) * k;
  const DoubleDouble r2 = r * r;
  DoubleDouble sin_term = r, sin_sum = r, cos_term = 1, cos_sum = 1;
  for (int n = 2; n <= kLastTerm; n += 2) {
    cos_term = -cos_term * r2 / (n * (n - 1));
    cos_sum += cos_term;
    sin_term = -sin_term * r2 / (n * (n + 1));
    sin_sum += sin_term;
  }
  switch ((static_cast<long long>(k) + quarter_turns) & 3) {
    case 0: return static_cast<double>(sin_sum);
    case 1: return static_cast<double>(cos_sum);
    case 2: return static_cast<double>(-sin_sum);
    default: return static_cast<double>(-cos_sum);
  }
}

}  // namespace

double RoundedSin(double x) {
  if (!(std::fabs(x) <= kRoundedTrigLimit)) return std::sin(x);
  return RoundedSinQuarterTurns(x, 0);
}

double RoundedCos(double x) {
  if (!(std::fabs(x) <= kRoundedTrigLimit)) return std::cos(x);
  return RoundedSinQuarterTurns(x, 1);
}
