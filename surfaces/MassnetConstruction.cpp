// massnet's construction: the rational probe, its basis along each
// direction, and the ghost of the polynomial patch.
#include <cmath>
#include "Graph3d/Extended.h"
#include <limits>
#include <string>
#include <vector>

#include "BernsteinBasis.h"
#include "ShortestText.h"
#include "TensorBasis.h"
#include "Massnet.h"
#include "NetPoints.h"
#include "OverlayDraw.h"

namespace massnet {
namespace {

constexpr int kGhostGrid = 21;  // the picture's mesh density

std::string WeightText(const Weights& weights, int i, int j) {
  return "w=" + ShortestText(weights.w[i][j]);
}

// The weighted net (w P, w) in extended precision, [i * 4 + j].
std::vector<Channels<4>> HomogeneousNet(const Weights& weights, const Net& net) {
  std::vector<Channels<4>> grid;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const Extended w = weights.w[i][j];
      const TPoint3D& P = net.at[i][j];
      grid.push_back({w * P.x, w * P.y, w * P.z, w});
    }
  return grid;
}

// A point of extended-precision coordinates and the arithmetic of the
// quotient rule on it.
struct Vector {
  Extended x, y, z;
};
Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector operator*(Extended s, const Vector& a) { return {s * a.x, s * a.y, s * a.z}; }
Vector operator/(const Vector& a, Extended d) { return {a.x / d, a.y / d, a.z / d}; }
TPoint3D Stored(const Vector& a) {
  return {static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(a.z)};
}

}  // namespace

// S = N / D with N = sum w B B P and D = sum w B B, each derivative of N and
// D from the differences of the weighted net; then the quotient rule, in
// extended precision and stored once:
//   S_u = (N_u - S D_u) / D, S_uu = (N_uu - 2 S_u D_u - S D_uu) / D,
//   S_uv = (N_uv - S_u D_v - S_v D_u - S D_uv) / D, and alike in v.
ProbeResult Probe(const SurfaceState& state, double u, double v) {
  const Weights weights = WeightsOf(state);
  const Net net = NetOf(state);
  ProbeResult result;
  SurfacePoint(state, result.point, u, v);  // throws where the denominator vanishes
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      result.terms.push_back({NetLabel("P", i, j) + " " + WeightText(weights, i, j),
                              RationalBasis(weights, i, j, u, v), net.at[i][j]});
  const std::vector<Channels<4>> grid = HomogeneousNet(weights, net);
  const DerivativeForm fu[3] = {BernsteinForm(4, 0, u), BernsteinForm(4, 1, u), BernsteinForm(4, 2, u)};
  const DerivativeForm fv[3] = {BernsteinForm(4, 0, v), BernsteinForm(4, 1, v), BernsteinForm(4, 2, v)};
  struct Homogeneous {
    Vector n;
    Extended d;
  };
  DifferenceTable<4> table(grid, 4);
  auto derivative = [&](int in_u, int in_v) {
    const Channels<4> h = TensorDerivative(table, 4, fu[in_u], fv[in_v], in_u >= in_v);
    return Homogeneous{{h[0], h[1], h[2]}, h[3]};
  };
  const Homogeneous h = derivative(0, 0), h_u = derivative(1, 0), h_v = derivative(0, 1);
  const Homogeneous h_uu = derivative(2, 0), h_uv = derivative(1, 1), h_vv = derivative(0, 2);
  const Extended d = h.d;
  const Vector S = h.n / d;
  const Vector S_u = (h_u.n - h_u.d * S) / d;
  const Vector S_v = (h_v.n - h_v.d * S) / d;
  result.du = Stored(S_u);
  result.dv = Stored(S_v);
  result.duu = Stored((h_uu.n - 2 * h_u.d * S_u - h_uu.d * S) / d);
  result.duv = Stored((h_uv.n - h_v.d * S_u - h_u.d * S_v - h_uv.d * S) / d);
  result.dvv = Stored((h_vv.n - 2 * h_v.d * S_v - h_vv.d * S) / d);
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

const BlendFamily kRationalBlends{"rational cubic basis under the weights", kRationalNames, {},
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
  DrawGridRaster(view, mesh, kGhostGrid, kGhostGrid, kGhostColor);
  const Rgb c = kWeightLabelColor;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)  // below right, clear of the net-points' index labels
      view.Label(net.at[i][j], WeightText(weights, i, j), c.red, c.green, c.blue, 4, 12);
}

}  // namespace massnet
