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

// The same points for a whole mesh, every operation as in TensorPatchPoint:
// basis values once per grid value, and the term sums of a row's points and
// of their three coordinates side by side (each sum still adds its terms in
// the reference's order), so that the sums do not wait for one another.
template <std::size_t N, class Basis>
class TensorPatchMesh {
 public:
  TensorPatchMesh(const TPoint3D (&net)[N][N], Basis basis) : net_(net), basis_(basis) {}

  void Columns(const std::vector<double>& v_values) {
    count_ = v_values.size();
    v_basis_.resize(N * count_);  // [j * count + k] = basis(j, v_k)
    for (std::size_t j = 0; j < N; ++j)
      for (std::size_t k = 0; k < count_; ++k) v_basis_[j * count_ + k] = basis_(j, v_values[k]);
  }

  void Row(double u, TPoint3D* out) const {
    // basis(i, u) * net[i][j] depends on the row alone: formed once per row,
    // kept in extended precision, exactly the first product of each term.
    struct Weighted {
      long double x, y, z;
    } weighted[N][N];
    for (std::size_t i = 0; i < N; ++i) {
      const long double u_basis = basis_(i, u);
      for (std::size_t j = 0; j < N; ++j) {
        const TPoint3D& P = net_[i][j];
        weighted[i][j] = {u_basis * P.x, u_basis * P.y, u_basis * P.z};
      }
    }
    for (std::size_t k = 0; k < count_; ++k) out[k] = TPoint3D{};
    for (std::size_t i = 0; i < N; ++i)
      for (std::size_t j = 0; j < N; ++j) {
        const Weighted w = weighted[i][j];
        const double* v_basis = &v_basis_[j * count_];
        for (std::size_t k = 0; k < count_; ++k) {
          TPoint3D& R = out[k];
          R.x = static_cast<double>(R.x + w.x * v_basis[k]);
          R.y = static_cast<double>(R.y + w.y * v_basis[k]);
          R.z = static_cast<double>(R.z + w.z * v_basis[k]);
        }
      }
  }

 private:
  const TPoint3D (&net_)[N][N];
  Basis basis_;
  std::size_t count_ = 0;
  std::vector<double> v_basis_;
};

template <std::size_t N, class Basis>
TensorPatchMesh<N, Basis> MakeTensorPatchMesh(const TPoint3D (&net)[N][N], Basis basis) {
  return TensorPatchMesh<N, Basis>(net, basis);
}
