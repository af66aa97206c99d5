#pragma once

#include <cstddef>

#include "TensorBasis.h"

// The cubic Hermite functions, indexed as the Ferguson data: 0 the tangent
// at 0, 1 the point at 0, 2 the point at 1, 3 the tangent at 1.

// Their value at t, evaluated in extended precision and rounded to 64 bits.
double FergusonBasis(int k, double t);

// The derivative of order 0..2 of a Hermite sum (count 4). The point at 0
// weighs 1 minus the point at 1, so the sum is P0 + h2 (P1 - P0) + h0 T0 +
// h3 T1: its derivatives take the tangents and the points' difference, in
// extended precision.
DerivativeForm HermiteForm(std::size_t count, int order, double t);

inline constexpr TensorBasis kHermite{FergusonBasis, HermiteForm};
