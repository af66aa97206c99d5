#include "ReadableNumber.h"

#include <algorithm>
#include <cmath>

#include "EdgeText.h"

std::string ReadableNumber(double value, double largest) {
  if (value == 0 || std::fabs(value) < kNegligibleShare * largest) return "0";
  return EdgeText(value, kReadableDigits, EdgeRounding::kNearest);
}

double LargestMagnitude(std::span<const double> values) {
  double largest = 0;
  for (double value : values)
    if (std::isfinite(value)) largest = std::max(largest, std::fabs(value));
  return largest;
}
