#pragma once

#include <cstddef>

#include "TensorBasis.h"

// The linear blend: 1 - t and t.

// The function of index k (0 or 1) at t.
double LinearBlend(int k, double t);

// The derivative of order 0..2 of a linear sum (count 2), P0 + t (P1 - P0):
// the difference of the two points, then nothing.
DerivativeForm LinearForm(std::size_t count, int order, double t);
void PlainLinearForms(std::size_t count, int up_to, double t, PlainDerivativeForm* forms);

inline constexpr TensorBasis kLinear{LinearBlend, LinearForm, PlainLinearForms};
