// Each program's construction of a point: which net its scheme runs on.
#include <string>
#include <vector>

#include "Anynet.h"
#include "BezierEquivalent.h"
#include "CoonsNet.h"
#include "Cornerweave.h"
#include "Edgeweave.h"
#include "Fournet.h"
#include "Massnet.h"
#include "Netjoin.h"
#include "PointConstruction.h"
#include "Real48.h"
#include "Tangentgrid.h"
#include "Weavejoin.h"

namespace {

SchemeNet SchemeNetOf(const TensorNet& net) { return {net.rows, net.columns, net.points, {}}; }

SchemeNet SchemeNetOf(const TPoint3D (&at)[4][4]) {
  return {4, 4, std::vector<TPoint3D>(&at[0][0], &at[0][0] + 16), {}};
}

// The Coons cubic blends are the uniform cubic B-spline basis over 6, so the
// patch is the B-spline patch of the net over 36: de Boor's scheme on P / 36,
// at the 6-byte reals the patch is evaluated at.
constexpr const char* kCoonsNote =
    "each Coons cubic blend is the uniform cubic B-spline basis divided by 6, so the patch is the "
    "B-spline patch of its net divided by 36: d[i][j] = P[i][j] / 36 (the net as the patch uses it); "
    "one span, knots 0..7, at 3 + u and 3 + v";

PointConstruction CoonsConstruction(const TensorNet& net, double u, double v, ConstructOrder order) {
  SchemeNet scaled = SchemeNetOf(net);
  for (TPoint3D& p : scaled.points) p = Times(1 / kCoonsNetScale, p);
  PointConstruction construction =
      TensorConstruction(scaled, CurveScheme::kDeBoor, "d", RoundToReal48(u), RoundToReal48(v), order);
  construction.note = kCoonsNote;
  return construction;
}

std::size_t PatchIndex(int patch) { return patch == 1 ? 1 : 0; }

}  // namespace

namespace fournet {
PointConstruction ConstructPoint(const SurfaceState& state, int, double u, double v, ConstructOrder order) {
  return TensorConstruction(SchemeNetOf(Program::Nets(state)[0]), CurveScheme::kDeCasteljau, "P", u, v,
                            order);
}
}  // namespace fournet

namespace anynet {
PointConstruction ConstructPoint(const SurfaceState& state, int, double u, double v, ConstructOrder order) {
  return TensorConstruction(SchemeNetOf(Program::Nets(state)[0]), CurveScheme::kDeCasteljau, "P", u, v,
                            order);
}
}  // namespace anynet

namespace netjoin {
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order) {
  return TensorConstruction(SchemeNetOf(JoinedNets(state)[PatchIndex(patch)]), CurveScheme::kDeCasteljau,
                            kNetNames[PatchIndex(patch)], u, v, order);
}
}  // namespace netjoin

namespace massnet {
// De Casteljau on the homogeneous points (w P, w).
PointConstruction ConstructPoint(const SurfaceState& state, int, double u, double v, ConstructOrder order) {
  const Net net = NetOf(state);
  const Weights weights = WeightsOf(state);
  SchemeNet scheme = SchemeNetOf(net.at);
  scheme.weights.assign(&weights.w[0][0], &weights.w[0][0] + 16);
  return TensorConstruction(scheme, CurveScheme::kDeCasteljau, "P", u, v, order);
}
}  // namespace massnet

namespace tangentgrid {
// De Casteljau on the Bezier net of the same patch.
PointConstruction ConstructPoint(const SurfaceState& state, int, double u, double v, ConstructOrder order) {
  BezierNet net;
  EquivalentBezierNet(state, net);
  PointConstruction construction =
      TensorConstruction(SchemeNetOf(net), CurveScheme::kDeCasteljau, "B", u, v, order);
  construction.note =
      "B[i][j] is the Bezier net of the same patch: along each direction P0, P0 + T0/3, P1 - T1/3, P1, "
      "and inside, e.g. B[1][1] = point(0,0) + (u-tangent(0,0) + v-tangent(0,0))/3 + twist(0,0)/9";
  return construction;
}
}  // namespace tangentgrid

namespace cornerweave {
PointConstruction ConstructPoint(const SurfaceState& state, int, double u, double v, ConstructOrder order) {
  return CoonsConstruction(Program::Nets(state)[0], u, v, order);
}
}  // namespace cornerweave

namespace weavejoin {
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order) {
  return CoonsConstruction(JoinedNets(state)[PatchIndex(patch)], u, v, order);
}
}  // namespace weavejoin

namespace edgeweave {
// The boundary points, then the Boolean sum's three layers, then
// S = ruled_u + ruled_v - bilinear. The order has no part here.
PointConstruction ConstructPoint(const SurfaceState& state, int, double u, double v, ConstructOrder) {
  const Corners corners = CornersOf(state);
  TPoint3D u0, u1, v0, v1;
  CurveU0(u0, v);
  CurveU1(u1, v);
  CurveV0(v0, u);
  CurveV1(v1, u);
  const Layers layers = LayersAt(corners, u, v);
  const TPoint3D S = Minus(Plus(layers.ruled_u, layers.ruled_v), layers.bilinear);
  PointConstruction construction;
  construction.scheme = "Coons";
  construction.note = "S = ruled_u + ruled_v - bilinear: ruled_u = (1 - u) CurveU0(v) + u CurveU1(v), "
                      "ruled_v = (1 - v) CurveV0(u) + v CurveV1(u), bilinear the corners blended by "
                      "(1 - u), u and (1 - v), v";
  construction.steps.push_back(
      {"boundary points",
       {{"CurveU0(v)", u0},
        {"CurveU1(v)", u1},
        {"CurveV0(u)", v0},
        {"CurveV1(u)", v1},
        {"corner(0,0)", corners.at[0][0]},
        {"corner(1,0)", corners.at[1][0]},
        {"corner(1,1)", corners.at[1][1]},
        {"corner(0,1)", corners.at[0][1]}},
       {{0, 1}, {2, 3}, {4, 5, 6, 7, 4}}});
  construction.steps.push_back({"layers",
                                {{"ruled_u", layers.ruled_u},
                                 {"ruled_v", layers.ruled_v},
                                 {"bilinear", layers.bilinear}},
                                {}});
  construction.steps.push_back({"point", {{"S", S}}, {}});
  construction.point = S;
  return construction;
}
}  // namespace edgeweave
