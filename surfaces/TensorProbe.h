#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BasisDerivatives.h"
#include "Probe.h"
#include "TensorPatch.h"

// The probe of a tensor-product patch sum over i, j of b_u(i, u) b_v(j, v)
// net[i][j]: the point from the patch's own evaluation, the derivatives from
// the bases', one term per net entry labelled by label(i, j). A basis gives
// value(k, t), d1(k, t) and d2(k, t), as DifferentiableBasis does.
template <class BasisU, class BasisV, class Point, class Label>
ProbeResult TensorProbe(NetView net, const BasisU& basis_u, const BasisV& basis_v,
                        Point&& surface_point, double u, double v, Label&& label) {
  ProbeResult result;
  surface_point(result.point, u, v);
  std::vector<double> bu(net.rows), du(net.rows), duu(net.rows), bv(net.columns), dv(net.columns);
  for (std::size_t k = 0; k < net.rows; ++k) {
    bu[k] = basis_u.value(int(k), u);
    du[k] = basis_u.d1(int(k), u);
    duu[k] = basis_u.d2(int(k), u);
  }
  for (std::size_t k = 0; k < net.columns; ++k) {
    bv[k] = basis_v.value(int(k), v);
    dv[k] = basis_v.d1(int(k), v);
  }
  for (std::size_t i = 0; i < net.rows; ++i)
    for (std::size_t j = 0; j < net.columns; ++j) {
      const TPoint3D& P = net.At(i, j);
      result.du = Plus(result.du, Times(du[i] * bv[j], P));
      result.dv = Plus(result.dv, Times(bu[i] * dv[j], P));
      result.duu = Plus(result.duu, Times(duu[i] * bv[j], P));
      result.terms.push_back(ProbeTerm{label(int(i), int(j)), bu[i] * bv[j], P});
    }
  SetNormal(result);
  return result;
}

// The same with one basis in both directions.
template <class Basis, class Point, class Label>
ProbeResult TensorProbe(NetView net, const Basis& basis, Point&& surface_point, double u, double v,
                        Label&& label) {
  return TensorProbe(net, basis, basis, surface_point, u, v, label);
}
