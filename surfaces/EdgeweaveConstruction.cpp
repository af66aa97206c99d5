// edgeweave's construction: the probe by the Coons formula's terms, and the
// layers of its Boolean sum.
#include <vector>

#include "Edgeweave.h"
#include "OverlayDraw.h"
#include "TensorProbe.h"

namespace edgeweave {
namespace {

constexpr int kLayerGrid = 11;

struct Curves {
  TPoint3D u0, u1, v0, v1;
};

Curves CurvesAt(double u, double v) {
  Curves c;
  CurveU0(c.u0, v);
  CurveU1(c.u1, v);
  CurveV0(c.v0, u);
  CurveV1(c.v1, u);
  return c;
}

// (1 - u)(1 - v) P00 + u (1 - v) P10 + (1 - u) v P01 + u v P11.
TPoint3D Bilinear(double u, double v, const TPoint3D (&P)[2][2]) {
  return Plus(Plus(Times((1 - u) * (1 - v), P[0][0]), Times(u * (1 - v), P[1][0])),
              Plus(Times((1 - u) * v, P[0][1]), Times(u * v, P[1][1])));
}

}  // namespace

// S = (1-v) V0(u) + v V1(u) + (1-u) U0(v) + u U1(v) - bilinear corners, so
// S_u = (1-v) V0' + v V1' - U0 + U1 - d/du bilinear, S_uu = (1-v) V0'' + v V1'',
// S_uv = V1' - V0' + U1' - U0' - d2/dudv bilinear, S_vv = (1-u) U0'' + u U1''.
namespace {

// The point and its derivatives at (u, v), the corners given.
SurfaceJet JetAt(const SurfaceState& state, const Corners& all_corners, double u, double v) {
  SurfaceJet jet;
  SurfacePoint(state, jet.point, u, v);
  const Curves c = CurvesAt(u, v);
  const auto& corners = all_corners.at;
  const CurveSlopes v0 = CurveV0Slopes(u), v1 = CurveV1Slopes(u);
  const CurveSlopes u0 = CurveU0Slopes(v), u1 = CurveU1Slopes(v);
  // d/du and d/dv of the bilinear corners: differences of opposite corners.
  const TPoint3D bilinear_u = Plus(Times(1 - v, Minus(corners[1][0], corners[0][0])),
                                   Times(v, Minus(corners[1][1], corners[0][1])));
  const TPoint3D bilinear_v = Plus(Times(1 - u, Minus(corners[0][1], corners[0][0])),
                                   Times(u, Minus(corners[1][1], corners[1][0])));
  jet.du = Minus(Plus(Plus(Times(1 - v, v0.d1), Times(v, v1.d1)), Minus(c.u1, c.u0)), bilinear_u);
  jet.dv = Minus(Plus(Plus(Times(1 - u, u0.d1), Times(u, u1.d1)), Minus(c.v1, c.v0)), bilinear_v);
  jet.duu = Plus(Times(1 - v, v0.d2), Times(v, v1.d2));
  // d2/dudv of the bilinear corners: the corners' second difference.
  const TPoint3D bilinear_uv =
      Minus(Minus(corners[1][1], corners[1][0]), Minus(corners[0][1], corners[0][0]));
  jet.duv = Minus(Plus(Minus(v1.d1, v0.d1), Minus(u1.d1, u0.d1)), bilinear_uv);
  jet.dvv = Plus(Times(1 - u, u0.d2), Times(u, u1.d2));
  return jet;
}

}  // namespace

ProbeResult Probe(const SurfaceState& state, double u, double v) {
  const Corners all_corners = CornersOf(state);
  const auto& corners = all_corners.at;
  const SurfaceJet jet = JetAt(state, all_corners, u, v);
  ProbeResult result;
  result.point = jet.point;
  SetDerivatives(result, jet);
  const Curves c = CurvesAt(u, v);
  result.terms = {
      {"CurveV0(u)", 1 - v, c.v0},
      {"CurveV1(u)", v, c.v1},
      {"CurveU0(v)", 1 - u, c.u0},
      {"CurveU1(v)", u, c.u1},
      {"corner(0,0)", -((1 - u) * (1 - v)), corners[0][0]},
      {"corner(1,0)", -(u * (1 - v)), corners[1][0]},
      {"corner(0,1)", -((1 - u) * v), corners[0][1]},
      {"corner(1,1)", -(u * v), corners[1][1]},
  };
  return result;
}

JetSource Jets(const SurfaceState& state) {
  return {1, [state, corners = CornersOf(state)](int, double u, double v) {
            return JetAt(state, corners, u, v);
          }};
}

std::vector<LabelledPoint> NetPoints(const SurfaceState& state) {
  const Corners corners = CornersOf(state);
  std::vector<LabelledPoint> points;
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b)
      points.push_back({"corner(" + std::to_string(a) + "," + std::to_string(b) + ")",
                        corners.at[a][b]});
  return points;
}

Layers LayersAt(const Corners& corners, double u, double v) {
  const Curves c = CurvesAt(u, v);
  return {Plus(Times(1 - u, c.u0), Times(u, c.u1)), Plus(Times(1 - v, c.v0), Times(v, c.v1)),
          Bilinear(u, v, corners.at)};
}

void DrawLayers(TDraw3D& view, const OverlayContext& context) {
  const Corners corners = CornersOf(context.state);
  view.SetCallGroup("layers");
  view.SetPenWidth(2);  // over the dense mesh
  TPoint3D Layers::*const kLayers[3] = {&Layers::ruled_u, &Layers::ruled_v, &Layers::bilinear};
  for (int k = 0; k < 3; ++k)
    DrawGridWithPen(view, SampleGrid(kLayerGrid, [&](double u, double v) { return LayersAt(corners, u, v).*kLayers[k]; }),
                    kLayerGrid, kLayerGrid, kLayerColors[k]);
}

}  // namespace edgeweave
