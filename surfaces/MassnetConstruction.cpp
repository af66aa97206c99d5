// massnet's construction: the rational probe, its basis along each
// direction, and the ghost of the polynomial patch.
#include <cmath>
#include "Graph3d/Extended.h"
#include <limits>
#include <string>
#include <vector>

#include "BasisDerivatives.h"
#include "ShortestText.h"
#include "Massnet.h"
#include "NetPoints.h"
#include "OverlayDraw.h"

namespace massnet {
namespace {

constexpr int kGhostGrid = 11;  // every second curve of the picture's mesh

// Sum over i, j of w B_i(u) B_j(v) times f(i, j), with the basis values given.
struct Weighted {
  Extended denominator = 0;
  Extended x = 0, y = 0, z = 0;
  void Add(double w_bb, const TPoint3D& P) {
    denominator += w_bb;
    x += static_cast<Extended>(w_bb) * P.x;
    y += static_cast<Extended>(w_bb) * P.y;
    z += static_cast<Extended>(w_bb) * P.z;
  }
  TPoint3D Numerator() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
  }
};

std::string WeightText(const Weights& weights, int i, int j) {
  return "w=" + ShortestText(weights.w[i][j]);
}

}  // namespace

// S = N / D with N = sum w B B P and D = sum w B B; then
// S_u = (N_u - S D_u) / D and S_uu = (N_uu - 2 S_u D_u - S D_uu) / D.
ProbeResult Probe(const SurfaceState& state, double u, double v) {
  const Weights weights = WeightsOf(state);
  const Net net = NetOf(state);
  ProbeResult result;
  SurfacePoint(state, result.point, u, v);  // throws where the denominator vanishes
  Weighted n, n_u, n_v, n_uu;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const double w = weights.w[i][j];
      const TPoint3D& P = net.at[i][j];
      const double bu = BezierBasis(i, u), bv = BezierBasis(j, v);
      n.Add(w * bu * bv, P);
      n_u.Add(w * kCubicBezierBasis.d1(i, u) * bv, P);
      n_v.Add(w * bu * kCubicBezierBasis.d1(j, v), P);
      n_uu.Add(w * kCubicBezierBasis.d2(i, u) * bv, P);
      result.terms.push_back({NetLabel("P", i, j) + " " + WeightText(weights, i, j),
                              RationalBasis(weights, i, j, u, v), P});
    }
  const double d = static_cast<double>(n.denominator);
  const TPoint3D S = Times(1 / d, n.Numerator());
  const double d_u = static_cast<double>(n_u.denominator), d_v = static_cast<double>(n_v.denominator);
  result.du = Times(1 / d, Minus(n_u.Numerator(), Times(d_u, S)));
  result.dv = Times(1 / d, Minus(n_v.Numerator(), Times(d_v, S)));
  result.duu = Times(1 / d, Minus(Minus(n_uu.Numerator(), Times(2 * d_u, result.du)),
                                  Times(static_cast<double>(n_uu.denominator), S)));
  SetNormal(result);
  return result;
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

const BlendFamily kRationalBlends{"rational cubic basis under the weights", kRationalNames,
                                  RationalValues};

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
