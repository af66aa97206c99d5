#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "Graph3d/Point3D.h"

// The tensor-product patch point: for x, then y, then z, the sum over rows i
// (outer) and columns j (inner) of basis(i, u) * net[i][j] * basis(j, v). Each
// term is formed in extended precision and the running sum is stored as a
// 64-bit float after every term; both basis values are evaluated per term.
// This is the reference the mesh evaluator below must match to the bit.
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

// The same points for a whole mesh: basis values once per grid value, the
// three coordinate sums side by side, every operation as in TensorPatchPoint.
template <std::size_t N, class Basis>
class TensorPatchMesh {
 public:
  TensorPatchMesh(const TPoint3D (&net)[N][N], Basis basis) : net_(net), basis_(basis) {}

  void Columns(const std::vector<double>& v_values) {
    v_basis_.resize(v_values.size());
    for (std::size_t k = 0; k < v_values.size(); ++k)
      for (std::size_t j = 0; j < N; ++j) v_basis_[k][j] = basis_(j, v_values[k]);
  }

  void Row(double u, TPoint3D* out) const {
    long double u_basis[N];
    for (std::size_t i = 0; i < N; ++i) u_basis[i] = basis_(i, u);
    for (std::size_t k = 0; k < v_basis_.size(); ++k) {
      const std::array<double, N>& v_basis = v_basis_[k];
      double x = 0, y = 0, z = 0;
      for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = 0; j < N; ++j) {
          const TPoint3D& P = net_[i][j];
          x = static_cast<double>(x + (u_basis[i] * P.x) * v_basis[j]);
          y = static_cast<double>(y + (u_basis[i] * P.y) * v_basis[j]);
          z = static_cast<double>(z + (u_basis[i] * P.z) * v_basis[j]);
        }
      out[k] = TPoint3D{x, y, z};
    }
  }

 private:
  const TPoint3D (&net_)[N][N];
  Basis basis_;
  std::vector<std::array<double, N>> v_basis_;
};

template <std::size_t N, class Basis>
TensorPatchMesh<N, Basis> MakeTensorPatchMesh(const TPoint3D (&net)[N][N], Basis basis) {
  return TensorPatchMesh<N, Basis>(net, basis);
}
