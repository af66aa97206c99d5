#pragma once

#include <array>
#include "Graph3d/Extended.h"
#include <cstddef>
#include <vector>

#include "Graph3d/Point3D.h"

// A rectangular control net seen row by row: rows i blended by u, columns j
// by v.
struct NetView {
  NetView(const TPoint3D* points, std::size_t rows, std::size_t columns)
      : points(points), rows(rows), columns(columns) {}
  template <std::size_t R, std::size_t C>
  NetView(const TPoint3D (&net)[R][C]) : NetView(&net[0][0], R, C) {}

  const TPoint3D& At(std::size_t i, std::size_t j) const { return points[i * columns + j]; }

  const TPoint3D* points;
  std::size_t rows, columns;
};

// The tensor-product patch point: for x, then y, then z, the sum over rows i
// (outer) and columns j (inner) of basis_u(i, u) * net[i][j] * basis_v(j, v).
// Each term is formed in extended precision and the running sum is stored as
// a 64-bit float after every term; both basis values are evaluated per term.
// This is the reference the mesh evaluator below must match to the bit.
template <class BasisU, class BasisV>
void TensorPatchPoint(TPoint3D& R, NetView net, BasisU&& basis_u, BasisV&& basis_v, double u,
                      double v) {
  for (double TPoint3D::*c : {&TPoint3D::x, &TPoint3D::y, &TPoint3D::z}) {
    double sum = 0;
    for (std::size_t i = 0; i < net.rows; ++i)
      for (std::size_t j = 0; j < net.columns; ++j) {
        const Extended term = static_cast<Extended>(basis_u(i, u)) * (net.At(i, j).*c);
        sum = static_cast<double>(sum + term * basis_v(j, v));
      }
    R.*c = sum;
  }
}

// The same with one basis in both directions.
template <class Basis>
void TensorPatchPoint(TPoint3D& R, NetView net, Basis&& basis, double u, double v) {
  TensorPatchPoint(R, net, basis, basis, u, v);
}

// The same points for a whole mesh, every operation as in TensorPatchPoint:
// basis values once per grid value, and the term sums of a row's points and
// of their three coordinates side by side (each sum still adds its terms in
// the reference's order), so that the sums do not wait for one another.
template <class BasisU, class BasisV>
class TensorPatchMesh {
 public:
  TensorPatchMesh(NetView net, BasisU basis_u, BasisV basis_v)
      : net_(net), basis_u_(basis_u), basis_v_(basis_v), weighted_(net.rows * net.columns) {}

  void Columns(const std::vector<double>& v_values) {
    count_ = v_values.size();
    v_basis_.resize(net_.columns * count_);  // [j * count + k] = basis_v(j, v_k)
    for (std::size_t j = 0; j < net_.columns; ++j)
      for (std::size_t k = 0; k < count_; ++k) v_basis_[j * count_ + k] = basis_v_(j, v_values[k]);
  }

  void Row(double u, TPoint3D* out) {
    // basis_u(i, u) * net[i][j] depends on the row alone: formed once per row,
    // kept in extended precision, exactly the first product of each term.
    for (std::size_t i = 0; i < net_.rows; ++i) {
      const Extended u_basis = basis_u_(i, u);
      for (std::size_t j = 0; j < net_.columns; ++j) {
        const TPoint3D& P = net_.At(i, j);
        weighted_[i * net_.columns + j] = {u_basis * P.x, u_basis * P.y, u_basis * P.z};
      }
    }
    for (std::size_t k = 0; k < count_; ++k) out[k] = TPoint3D{};
    for (std::size_t i = 0; i < net_.rows; ++i)
      for (std::size_t j = 0; j < net_.columns; ++j) {
        const Weighted w = weighted_[i * net_.columns + j];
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
  struct Weighted {
    Extended x, y, z;
  };
  NetView net_;
  BasisU basis_u_;
  BasisV basis_v_;
  std::vector<Weighted> weighted_;  // [i * columns + j]
  std::size_t count_ = 0;
  std::vector<double> v_basis_;
};

template <class BasisU, class BasisV>
TensorPatchMesh<BasisU, BasisV> MakeTensorPatchMesh(NetView net, BasisU basis_u, BasisV basis_v) {
  return TensorPatchMesh<BasisU, BasisV>(net, basis_u, basis_v);
}

// The tensor-product patch point summed by columns of rows:
// S(u, v) = sum over j of basis_v(j, v) * (sum over i of basis_u(i, u) * net[i][j]),
// every product and sum in extended precision, stored once (the bases may
// give extended-precision values too). A row's inner
// sums serve every point of the row, so a mesh of a high-degree net costs
// little more than its rows; the point below is its reference, to the bit.
template <class BasisU, class BasisV>
void FactoredPatchPoint(TPoint3D& R, NetView net, BasisU&& basis_u, BasisV&& basis_v, double u,
                        double v) {
  for (double TPoint3D::*c : {&TPoint3D::x, &TPoint3D::y, &TPoint3D::z}) {
    Extended sum = 0;
    for (std::size_t j = 0; j < net.columns; ++j) {
      Extended column = 0;
      for (std::size_t i = 0; i < net.rows; ++i)
        column += static_cast<Extended>(basis_u(i, u)) * (net.At(i, j).*c);
      sum += static_cast<Extended>(basis_v(j, v)) * column;
    }
    R.*c = static_cast<double>(sum);
  }
}

template <class BasisU, class BasisV>
class FactoredPatchMesh {
 public:
  FactoredPatchMesh(NetView net, BasisU basis_u, BasisV basis_v)
      : net_(net), basis_u_(basis_u), basis_v_(basis_v), columns_(net.columns) {}

  void Columns(const std::vector<double>& v_values) {
    count_ = v_values.size();
    v_basis_.resize(net_.columns * count_);  // [k * columns + j] = basis_v(j, v_k)
    for (std::size_t k = 0; k < count_; ++k)
      for (std::size_t j = 0; j < net_.columns; ++j)
        v_basis_[k * net_.columns + j] = basis_v_(j, v_values[k]);
  }

  void Row(double u, TPoint3D* out) {
    for (Column& column : columns_) column = {};
    for (std::size_t i = 0; i < net_.rows; ++i) {
      const Extended u_basis = basis_u_(i, u);
      for (std::size_t j = 0; j < net_.columns; ++j) {
        const TPoint3D& P = net_.At(i, j);
        columns_[j].x += u_basis * P.x;
        columns_[j].y += u_basis * P.y;
        columns_[j].z += u_basis * P.z;
      }
    }
    for (std::size_t k = 0; k < count_; ++k) {
      Extended x = 0, y = 0, z = 0;
      const Extended* v_basis = &v_basis_[k * net_.columns];
      for (std::size_t j = 0; j < net_.columns; ++j) {
        const Extended b = v_basis[j];
        x += b * columns_[j].x;
        y += b * columns_[j].y;
        z += b * columns_[j].z;
      }
      out[k] = TPoint3D{static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
    }
  }

 private:
  struct Column {
    Extended x, y, z;
  };
  NetView net_;
  BasisU basis_u_;
  BasisV basis_v_;
  std::vector<Column> columns_;  // the row's inner sums, [j]
  std::size_t count_ = 0;
  std::vector<Extended> v_basis_;
};
