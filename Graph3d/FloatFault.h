#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  // Exactly the values that round into [-2^31, 2^31 - 1]; NaN fails both tests.
  if (!(value >= -2147483648.5 && value < 2147483647.5)) throw FloatFault(kInvalidOperationText);
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(value));  // the default rounding: nearest, ties to even
#else
  return static_cast<std::int32_t>(std::nearbyint(value));
#endif
}
