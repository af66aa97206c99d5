#pragma once

#include <cstddef>

#include "TensorBasis.h"

// The Bernstein polynomials: the cubic ones as the bicubic programs evaluate
// them, and the derivatives of a Bernstein sum of any degree.

// The cubic Bernstein polynomial of index i (0..3) at t, evaluated in
// extended precision and rounded to 64 bits. Inline: a patch point's sums
// call it for every term.
inline double BezierBasis(int i, double t) {
  const Extended T = t;
  switch (i) {
    case 0: return static_cast<double>(((1 - T) * (1 - T)) * (1 - T));
    case 1: return static_cast<double>(((3 * T) * (1 - T)) * (1 - T));
    case 2: return static_cast<double>(((3 * T) * T) * (1 - T));
    case 3: return static_cast<double>((T * T) * T);
    default: return 0;
  }
}

// The derivative of order 0..2 of a Bernstein sum of count functions (degree
// n = count - 1): n!/(n - r)! times the degree n - r polynomials on the r-th
// differences, in extended precision.
DerivativeForm BernsteinForm(std::size_t count, int order, double t);
// The same in plain double, orders 0..up_to: each weight the binomial factor
// times the powers of t and 1 - t, the powers worked out once for them all.
void PlainBernsteinForms(std::size_t count, int up_to, double t, PlainDerivativeForm* forms);

inline constexpr TensorBasis kCubicBernstein{BezierBasis, BernsteinForm, PlainBernsteinForms};
