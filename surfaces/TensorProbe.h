#pragma once

#include <cstddef>
#include <string>

#include "BasisDerivatives.h"
#include "Probe.h"

// The probe of a tensor-product patch sum over i, j of b(i, u) b(j, v)
// net[i][j]: the point from the patch's own evaluation, the derivatives from
// the basis's, one term per net entry labelled by label(i, j).
template <std::size_t N, class Label>
ProbeResult TensorProbe(const TPoint3D (&net)[N][N], const DifferentiableBasis& basis,
                        void (*surface_point)(TPoint3D&, double, double), double u, double v,
                        Label&& label) {
  ProbeResult result;
  surface_point(result.point, u, v);
  double bu[N], bv[N], du[N], dv[N], duu[N];
  for (std::size_t k = 0; k < N; ++k) {
    bu[k] = basis.value(int(k), u);
    bv[k] = basis.value(int(k), v);
    du[k] = basis.d1(int(k), u);
    dv[k] = basis.d1(int(k), v);
    duu[k] = basis.d2(int(k), u);
  }
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j) {
      const TPoint3D& P = net[i][j];
      result.du = Plus(result.du, Times(du[i] * bv[j], P));
      result.dv = Plus(result.dv, Times(bu[i] * dv[j], P));
      result.duu = Plus(result.duu, Times(duu[i] * bv[j], P));
      result.terms.push_back(ProbeTerm{label(int(i), int(j)), bu[i] * bv[j], P});
    }
  SetNormal(result);
  return result;
}
