#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Probe.h"
#include "SurfaceJet.h"
#include "TensorBasis.h"
#include "TensorPatch.h"

// A tensor-product patch's jets at any (u, v): the net's differences (the
// weighted net's, for a rational patch N / D) worked out once, each jet's
// derivatives from the bases' forms at (u, v) on them, in extended precision
// and stored once; a rational patch's by the quotient rule:
//   S_u = (N_u - S D_u) / D, S_uu = (N_uu - 2 S_u D_u - S D_uu) / D,
//   S_uv = (N_uv - S_u D_v - S_v D_u - S D_uv) / D, and alike in v.
class TensorJets {
 public:
  TensorJets(NetView net, DerivativeFormFn along_u, DerivativeFormFn along_v);
  TensorJets(NetView net, const std::vector<double>& weights, DerivativeFormFn along_u,
             DerivativeFormFn along_v);
  // The jet up to the order asked (the derivatives beyond it zero); each
  // part the same as in the whole jet.
  SurfaceJet At(double u, double v, JetOrder order = JetOrder::kSecond);

 private:
  std::size_t rows_, columns_;
  DerivativeFormFn along_u_, along_v_;
  std::optional<DifferenceTable<3>> polynomial_;
  std::optional<DifferenceTable<4>> rational_;
};

// The probe's derivatives (and so its normal) those of the jet.
void SetDerivatives(ProbeResult& result, const SurfaceJet& jet);

// The derivatives du, dv, duu, duv and dvv of the tensor-product patch of
// the net at (u, v), from the bases' derivative forms (see TensorDerivative).
void SetTensorDerivatives(ProbeResult& result, NetView net, DerivativeFormFn along_u,
                          DerivativeFormFn along_v, double u, double v);

// The same for the rational patch N / D of the net with weights
// [i * columns + j], N = sum w b b P and D = sum w b b (see TensorJets).
void SetRationalTensorDerivatives(ProbeResult& result, NetView net,
                                  const std::vector<double>& weights, DerivativeFormFn along_u,
                                  DerivativeFormFn along_v, double u, double v);

// The probe of a tensor-product patch sum over i, j of b_u(i, u) b_v(j, v)
// net[i][j]: the point from the patch's own evaluation, the derivatives from
// the bases' forms, one term per net entry labelled by label(i, j) with the
// product of the values value_u(i, u) value_v(j, v) (as the patch templates
// call a basis).
template <class ValueU, class ValueV, class Point, class Label>
ProbeResult TensorProbe(NetView net, ValueU&& value_u, DerivativeFormFn forms_u, ValueV&& value_v,
                        DerivativeFormFn forms_v, Point&& surface_point, double u, double v,
                        Label&& label) {
  ProbeResult result;
  surface_point(result.point, u, v);
  std::vector<double> bu(net.rows), bv(net.columns);
  for (std::size_t k = 0; k < net.rows; ++k) bu[k] = value_u(k, u);
  for (std::size_t k = 0; k < net.columns; ++k) bv[k] = value_v(k, v);
  for (std::size_t i = 0; i < net.rows; ++i)
    for (std::size_t j = 0; j < net.columns; ++j)
      result.terms.push_back(ProbeTerm{label(int(i), int(j)), bu[i] * bv[j], net.At(i, j)});
  SetTensorDerivatives(result, net, forms_u, forms_v, u, v);
  return result;
}

// The same with a basis of fixed count in each direction.
template <class Point, class Label>
ProbeResult TensorProbe(NetView net, const TensorBasis& along_u, const TensorBasis& along_v,
                        Point&& surface_point, double u, double v, Label&& label) {
  auto values = [](const TensorBasis& basis) {
    return [&basis](std::size_t k, double t) { return basis.value(int(k), t); };
  };
  return TensorProbe(net, values(along_u), along_u.forms, values(along_v), along_v.forms,
                     surface_point, u, v, label);
}
