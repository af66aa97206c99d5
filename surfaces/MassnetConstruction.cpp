// massnet's construction: the rational probe, its basis along each
// direction, and the ghost of the polynomial patch.
#include <cmath>
#include "Graph3d/Extended.h"
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BernsteinBasis.h"
#include "PlainTensorJets.h"
#include "ShortestText.h"
#include "TensorProbe.h"
#include "Massnet.h"
#include "NetPoints.h"
#include "OverlayDraw.h"

namespace massnet {
namespace {

constexpr int kGhostGrid = 11;  // every second curve of the picture's mesh

std::string WeightText(const Weights& weights, int i, int j) {
  return "w=" + ShortestText(weights.w[i][j]);
}

}  // namespace

// The terms with the rational basis, the derivatives the layer's, by the
// quotient rule.
ProbeResult Probe(const SurfaceState& state, double u, double v) {
  const Weights weights = WeightsOf(state);
  const Net net = NetOf(state);
  ProbeResult result;
  SurfacePoint(state, result.point, u, v);  // throws where the denominator vanishes
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      result.terms.push_back({NetLabel("P", i, j) + " " + WeightText(weights, i, j),
                              RationalBasis(weights, i, j, u, v), net.at[i][j]});
  const std::vector<double> weight_list(&weights.w[0][0], &weights.w[0][0] + 16);
  SetRationalTensorDerivatives(result, net.at, weight_list, BernsteinForm, BernsteinForm, u, v);
  return result;
}

JetSource Jets(const SurfaceState& state) {
  const Weights weights = WeightsOf(state);
  const std::vector<double> weight_list(&weights.w[0][0], &weights.w[0][0] + 16);
  auto jets = std::make_shared<PlainTensorJets>(NetOf(state).at, weight_list, PlainBernsteinForms,
                                                PlainBernsteinForms);
  return {1, [jets](int, double u, double v) { return jets->At(u, v); },
          [jets](int, double u, double v, JetOrder order) { return jets->At(u, v, order); }};
}

std::vector<LabelledPoint> NetPoints(const SurfaceState& state) {
  std::vector<LabelledPoint> points;
  AppendLabelledNet(points, NetOf(state).at, "");
  return points;
}

namespace {

constexpr const char* kRationalNames[] = {"R0", "R1", "R2", "R3"};

void RationalValues(const SurfaceState& state, bool along_u, double t, double other,
                    double* out) {
  const Weights weights = WeightsOf(state);
  const double u = along_u ? t : other, v = along_u ? other : t;
  double denominator = 0, sums[4] = {};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const double term = weights.w[i][j] * BezierBasis(i, u) * BezierBasis(j, v);
      denominator += term;
      sums[along_u ? i : j] += term;
    }
  for (int k = 0; k < 4; ++k)
    out[k] = denominator == 0 ? std::numeric_limits<double>::quiet_NaN() : sums[k] / denominator;
}

}  // namespace

const BlendFamily kRationalBlends{"rational cubic basis under the weights", kRationalNames, {},
                                  RationalValues, nullptr, true};

void DrawGhost(TDraw3D& view, const OverlayContext& context) {
  view.SetCallGroup("ghost");
  const Weights weights = WeightsOf(context.state);
  const Net net = NetOf(context.state);
  const std::vector<TPoint3D> mesh = SampleGrid(kGhostGrid, [&net](double u, double v) {
    TPoint3D R;
    BezierSurfacePoint(R, net.at, u, v);
    return R;
  });
  view.SetPenWidth(kGhostPenWidth);
  DrawGridWithPen(view, mesh, kGhostGrid, kGhostGrid, kGhostColor);
  const Rgb c = kWeightLabelColor;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)  // below right, clear of the net-points' index labels
      view.Label(net.at[i][j], WeightText(weights, i, j), c.red, c.green, c.blue, 4, 12);
}

}  // namespace massnet
