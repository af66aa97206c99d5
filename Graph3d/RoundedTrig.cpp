#include "RoundedTrig.h"

#include <cmath>

#include "DoubleDouble.h"

// The double-double sine and cosine, to 106 bits, rounded once.
double RoundedSin(double x) {
  if (!(std::fabs(x) <= kRoundedTrigLimit)) return std::sin(x);
  return static_cast<double>(Sin(DoubleDouble(x)));
}

double RoundedCos(double x) {
  if (!(std::fabs(x) <= kRoundedTrigLimit)) return std::cos(x);
  return static_cast<double>(Cos(DoubleDouble(x)));
}
