#pragma once

#include <cstddef>

#include "TensorBasis.h"

// The cubic Hermite functions, indexed as the Ferguson data: 0 the tangent
// at 0, 1 the point at 0, 2 the point at 1, 3 the tangent at 1.

// t^3 - 2t^2 + t, 2t^3 - 3t^2 + 1, -2t^3 + 3t^2, t^3 - t^2, in the order of
// evaluation the program gives them, in extended precision.
template <class Real>
Real HermiteValue(int k, Real T) {
  switch (k) {
    case 0: return ((T * T) * T - (2 * T) * T) + T;
    case 1: return (((2 * T) * T) * T - (3 * T) * T) + 1;
    case 2: return ((-2 * T) * T) * T + (3 * T) * T;
    case 3: return (T * T) * T - T * T;
    default: return 0;
  }
}
inline Extended Hermite(int k, Extended T) { return HermiteValue(k, T); }

// Their value at t, rounded to 64 bits. Inline: a patch point's sums call it
// for every term.
inline double FergusonBasis(int k, double t) { return static_cast<double>(Hermite(k, t)); }

// The derivative of order 0..2 of a Hermite sum (count 4). The point at 0
// weighs 1 minus the point at 1, so the sum is P0 + h2 (P1 - P0) + h0 T0 +
// h3 T1: its derivatives take the tangents and the points' difference, in
// extended precision.
DerivativeForm HermiteForm(std::size_t count, int order, double t);
void PlainHermiteForms(std::size_t count, int up_to, double t, PlainDerivativeForm* forms);

inline constexpr TensorBasis kHermite{FergusonBasis, HermiteForm, PlainHermiteForms};
