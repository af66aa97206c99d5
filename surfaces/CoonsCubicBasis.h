#pragma once

#include <cstddef>

#include "TensorBasis.h"

// The Coons cubic blending functions: the uniform cubic B-spline basis over
// 36, not 6, so the four sum to 1/6.

// The function of index k (0..3) at t. Its parameter and value are 6-byte
// reals: it rounds t itself, so the mesh may pass the grid's values.
double CoonsBasis(int k, double t);

// The derivative of order 0..2 of a Coons cubic sum (count 4) at t taken as
// the 6-byte real the program evaluates at: the uniform quadratic and linear
// B-splines on the first and second differences, over 36.
DerivativeForm CoonsCubicForm(std::size_t count, int order, double t);
void PlainCoonsCubicForms(std::size_t count, int up_to, double t, PlainDerivativeForm* forms);

inline constexpr TensorBasis kCoonsCubic{CoonsBasis, CoonsCubicForm, PlainCoonsCubicForms};
