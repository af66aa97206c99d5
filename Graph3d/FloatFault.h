#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

// A floating-point division by zero, overflow or invalid operation. The
// engine checks for these at a few choke points instead of letting an
// infinity or NaN reach the pixels; the handler that meets one stops and
// reports it.
struct FloatFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kDivisionByZeroText = "Floating point division by zero";
inline constexpr const char* kOverflowText = "Floating point overflow";
inline constexpr const char* kInvalidOperationText = "Invalid floating point operation";

// value itself, or FloatFault if it is an infinity (overflow) or NaN (invalid).
inline double CheckedFinite(double value) {
  if (std::isnan(value)) throw FloatFault(kInvalidOperationText);
  if (std::isinf(value)) throw FloatFault(kOverflowText);
  return value;
}

// dividend / divisor, checked: a zero divisor or a non-finite quotient throws.
inline double CheckedDivide(double dividend, double divisor) {
  if (divisor == 0) throw FloatFault(kDivisionByZeroText);
  return CheckedFinite(dividend / divisor);
}

// The square root; a negative argument is an invalid operation.
inline double CheckedSqrt(double value) {
  if (value < 0) throw FloatFault(kInvalidOperationText);
  return std::sqrt(value);
}

// Rounds to the nearest integer, ties to even, into 32 bits. A value that does
// not fit (NaN and infinities included) throws before any conversion happens.
inline std::int32_t RoundToInt32(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
    throw FloatFault(kInvalidOperationText);
  return static_cast<std::int32_t>(rounded);
}
