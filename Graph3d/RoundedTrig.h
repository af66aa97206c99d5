#pragma once

// Sine and cosine rounded once to the nearest double, worked out here so
// that every build draws the same pixels: the C libraries are a unit in the
// last place off here and there, WebAssembly's at 22 of the view's whole
// degrees. Correctly rounded for |x| up to kRoundedTrigLimit; beyond it,
// which no view reaches, the library's value.
inline constexpr double kRoundedTrigLimit = 1 << 20;

double RoundedSin(double x);
double RoundedCos(double x);
