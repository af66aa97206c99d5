// The tensor-product layer with a program of its own: the ruled surface
// S(u, v) = (1 - v) C0(u) + v C1(u) between two cubic Bezier curves, a
// 4 x 2 net (C0 its column 0, C1 its column 1), the cubic Bernstein
// polynomials along u and the linear blend along v; its picture draws the
// curves' control polygons (the net's columns) and not its rows.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "Graph3d/DrawCallObserver.h"
#include "PointExpect.h"
#include "surfaces/BernsteinBasis.h"
#include "surfaces/LinearBlend.h"
#include "surfaces/TensorProgram.h"

namespace {

inline constexpr const char* kNames[] = {"C"};
struct Ruled : TensorBases<kCubicBernstein, kLinear>, NetLabels<kNames> {
  static std::array<TensorNet, 1> Nets(const SurfaceState& state) { return {NetOf(state.data[0])}; }
  static constexpr NetLines kNetLines{false, true};
};
using Patches = TensorProgram<Ruled>;

constexpr TPoint3D kCurves[4][2] = {{{0, 0, 0}, {0, 40, 8}},
                                    {{10, 0, 30}, {10, 40, -6}},
                                    {{20, 0, -12}, {20, 40, 24}},
                                    {{30, 0, 6}, {30, 40, 0}}};

SurfaceState RuledState() { return {{MakeGrid("curves", kCurves)}, {}, false}; }

// A cubic Bezier curve by de Casteljau, in long double: column j of the net.
TPoint3D Casteljau(int j, long double t) {
  long double p[4][3];
  for (int i = 0; i < 4; ++i) p[i][0] = kCurves[i][j].x, p[i][1] = kCurves[i][j].y, p[i][2] = kCurves[i][j].z;
  for (int level = 3; level > 0; --level)
    for (int i = 0; i < level; ++i)
      for (int c = 0; c < 3; ++c) p[i][c] = (1 - t) * p[i][c] + t * p[i + 1][c];
  return {double(p[0][0]), double(p[0][1]), double(p[0][2])};
}

// Its first derivative: 3 times the curve of the legs, at a dyadic t exact.
TPoint3D Slope(int j, double t) {
  const double b2[3] = {(1 - t) * (1 - t), 2 * t * (1 - t), t * t};
  TPoint3D d;
  for (int i = 0; i < 3; ++i) d = Plus(d, Times(3 * b2[i], Minus(kCurves[i + 1][j], kCurves[i][j])));
  return d;
}

TEST(TensorProgramTest, ThePointBlendsTheTwoCurvesLinearly) {
  const SurfaceState state = RuledState();
  for (double u : {0.0, 0.3, 0.5, 1.0})
    for (double v : {0.0, 0.25, 0.7, 1.0}) {
      TPoint3D R;
      Patches::SurfacePoint<0>(state, R, u, v);
      ExpectNear(R, Plus(Times(1 - v, Casteljau(0, u)), Times(v, Casteljau(1, u))), 1e-12);
    }
}

TEST(TensorProgramTest, TheMeshIsThePointToTheBit) {
  const SurfaceState state = RuledState();
  const std::vector<double> t = GridValues(kMeshGrid, kPointArraySize);
  const std::vector<TPoint3D> mesh = Patches::EvaluateMesh<0>(state);
  ASSERT_EQ(mesh.size(), t.size() * t.size());
  for (std::size_t i = 0; i < t.size(); ++i)
    for (std::size_t j = 0; j < t.size(); ++j) {
      TPoint3D R;
      Patches::SurfacePoint<0>(state, R, t[i], t[j]);
      EXPECT_EQ(std::memcmp(&R, &mesh[i * t.size() + j], sizeof R), 0) << i << ", " << j;
    }
}

// Linear along v: S_vv = 0, S_v = C1 - C0 and S_uv = C1' - C0', exactly at
// dyadic u; the terms are the eight net points with the bases' products.
TEST(TensorProgramTest, TheProbeTakesEachDirectionsBasis) {
  const SurfaceState state = RuledState();
  for (double u : {0.0, 0.25, 0.5, 0.875})
    for (double v : {0.0, 0.5, 0.75}) {
      SCOPED_TRACE(testing::Message() << u << ", " << v);
      const ProbeResult probe = Patches::Probe<0>(state, u, v);
      EXPECT_EQ(probe.dvv, (TPoint3D{}));
      EXPECT_EQ(probe.dv, Minus(Casteljau(1, u), Casteljau(0, u)));
      EXPECT_EQ(probe.duv, Minus(Slope(1, u), Slope(0, u)));
      EXPECT_EQ(probe.du, Plus(Times(1 - v, Slope(0, u)), Times(v, Slope(1, u))));
      ASSERT_EQ(probe.terms.size(), 8u);
      EXPECT_EQ(probe.terms[3].label, "C[1][1]");
      EXPECT_EQ(probe.terms[3].coefficient, BezierBasis(1, u) * v);
    }
}

TEST(TensorProgramTest, ThePictureDrawsTheNetLinesItNames) {
  TDraw3D view;
  view.SetImageSize(500, 505);
  view.WinX1 = -50, view.WinX2 = 50, view.WinY1 = -50;
  CallRecorder recorder;
  view.SetCallObserver(&recorder);
  Patches::DrawNetAndMesh(view, 20, 30, Ruled::Nets(RuledState())[0], kNetAndMeshColors);
  const std::vector<DrawCall>& calls = recorder.Calls();
  ASSERT_EQ(calls.size(), 2u + 42u);
  for (int j = 0; j < 2; ++j) {
    EXPECT_STREQ(calls[std::size_t(j)].operation, "PenPolyline");
    EXPECT_EQ(calls[std::size_t(j)].color, kNetAndMeshColors.net_columns);
    ASSERT_EQ(calls[std::size_t(j)].points.size(), 4u);
    EXPECT_EQ(calls[std::size_t(j)].points[2], kCurves[2][j]);
  }
  EXPECT_STREQ(calls[2].operation, "DrawPolyline");
  EXPECT_EQ(calls[2].points.size(), 21u);
}

}  // namespace
