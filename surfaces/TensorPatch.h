#pragma once

#include <cstddef>

#include "Graph3d/Point3D.h"

// The tensor-product patch point: for x, then y, then z, the sum over rows i
// (outer) and columns j (inner) of basis(i, u) * net[i][j] * basis(j, v). Each
// term is formed in extended precision and the running sum is stored as a
// 64-bit float after every term; both basis values are evaluated per term.
template <std::size_t N, class Basis>
void TensorPatchPoint(TPoint3D& R, const TPoint3D (&net)[N][N], Basis&& basis, double u,
                      double v) {
  for (double TPoint3D::*c : {&TPoint3D::x, &TPoint3D::y, &TPoint3D::z}) {
    double sum = 0;
    for (std::size_t i = 0; i < N; ++i)
      for (std::size_t j = 0; j < N; ++j) {
        const long double term = static_cast<long double>(basis(i, u)) * (net[i][j].*c);
        sum = static_cast<double>(sum + term * basis(j, v));
      }
    R.*c = sum;
  }
}
