// The construction overlays: their geometry against independent evaluation,
// their drawing calls in their own groups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Picture/NumberText.h"
#include "Graph3d/Vector3D.h"
#include "Graph3d/ViewImageSize.h"
#include "PointExpect.h"
#include "ProgramPrinter.h"
#include "surfaces/BezierCubic.h"
#include "surfaces/CoonsCubic.h"
#include "surfaces/CoonsSpans.h"
#include "surfaces/Edgeweave.h"
#include "surfaces/Massnet.h"
#include "surfaces/Overlays.h"
#include "surfaces/Tangentgrid.h"
#include "surfaces/Weavejoin.h"

namespace {

const std::vector<double>& MeshValues() {
  static const std::vector<double> values = GridValues(kMeshGrid, kPointArraySize);
  return values;
}

// Twists of their own, so that the interior Bezier points' twist / 9 counts.
SurfaceData TangentgridWithTwists() {
  SurfaceData data = tangentgrid::BuiltInData();
  data[3].points = {{30, -20, 50}, {-40, 10, 80}, {25, 25, -60}, {0, 70, 10}};
  return data;
}

TEST(BezierOverlayTest, InteriorPointsFollowFromTangentsAndTwists) {
  BezierNet net;
  tangentgrid::EquivalentBezierNet(SurfaceState{tangentgrid::BuiltInData(), {}, false}, net);
  // P00 + (Pu00 + Pv00) / 3 with zero twists; P00 + Pu00 / 3 on the edge.
  ExpectNear(net[1][1], {-150, -150 + 200.0 / 3, 400.0 / 3}, 1e-12);
  ExpectNear(net[1][0], {-150 + 100.0 / 3, -150 + 100.0 / 3, 200.0 / 3}, 1e-12);
  EXPECT_EQ(net[0][0], (TPoint3D{-150, -150, 0}));
  EXPECT_EQ(net[3][3], (TPoint3D{150, 150, 0}));
  // P11 - Pu11 / 3 - Pv11 / 3 + twist11 / 9 at the far corner's inner point.
  tangentgrid::EquivalentBezierNet(SurfaceState{TangentgridWithTwists(), {}, false}, net);
  ExpectNear(net[2][2], {150 - 50.0 / 3 - 100.0 / 3 + 0.0 / 9, 150 - 100.0 / 3 - 50.0 / 3 + 70.0 / 9,
                         0 - 200.0 / 3 - 200.0 / 3 + 10.0 / 9},
             1e-12);
}

TEST(BezierOverlayTest, BezierPatchIsTheFergusonPatchAtEveryMeshPoint) {
  for (const SurfaceData& data : {tangentgrid::BuiltInData(), TangentgridWithTwists()}) {
    const SurfaceState state{data, {}, false};
    BezierNet net;
    tangentgrid::EquivalentBezierNet(state, net);
    for (double u : MeshValues())
      for (double v : MeshValues()) {
        TPoint3D ferguson, bezier;
        tangentgrid::kModule.patches[0].SurfacePoint(state, ferguson, u, v);
        BezierSurfacePoint(bezier, net, u, v);
        EXPECT_LE(VecLength(VecSub(ferguson, bezier)), 1e-12 * std::max(1.0, VecLength(ferguson)))
            << u << ", " << v;
      }
  }
}

// The program's blends are 6-byte reals, good to about 2^-40 of each term:
// the Bezier net reproduces the patch to that, relative to its terms' size.
void ExpectSpanReproducesPatch(const CoonsNet& net) {
  BezierNet bezier;
  SpanBezierNet(net, bezier);
  double size = 0;
  for (const auto& row : net)
    for (const TPoint3D& p : row) size = std::max(size, VecLength(p));
  for (double u : MeshValues())
    for (double v : MeshValues()) {
      TPoint3D coons, from_bezier;
      CoonsSurfacePoint(coons, net, u, v);
      BezierSurfacePoint(from_bezier, bezier, u, v);
      EXPECT_LE(VecLength(VecSub(coons, from_bezier)), 1e-12 * size) << u << ", " << v;
    }
}

TEST(SpansOverlayTest, SpanNetsReproduceTheCoonsPatches) {
  for (const char* name : {"cornerweave", "weavejoin"}) {
    SCOPED_TRACE(name);
    const SurfaceData& data = FindProgram(name)->module.BuiltInData();
    CoonsNet first;
    CopyGrid(data[0], first);
    ExpectSpanReproducesPatch(first);
  }
  // weavejoin's second patch: the first's rows 1 to 3 and the join row.
  const SurfaceData& data = weavejoin::BuiltInData();
  CoonsNet second;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) second[i][j] = i < 3 ? data[0].At(i + 1, j) : data[1].At(0, j);
  ExpectSpanReproducesPatch(second);
}

// The corner of the span's net: the patch's corner, (1/36) of the B-spline
// corner (P00 + 4 P01 + P02 + 4 (P10 + 4 P11 + P12) + P20 + 4 P21 + P22) / 36.
TEST(SpansOverlayTest, CornerOfTheSpanNetIsThePatchCorner) {
  const SurfaceData& data = FindProgram("cornerweave")->module.BuiltInData();
  CoonsNet net;
  CopyGrid(data[0], net);
  const double w[3] = {1, 4, 1};
  TPoint3D want;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      want.x += w[i] * w[j] * net[i][j].x / (36 * 36);
      want.y += w[i] * w[j] * net[i][j].y / (36 * 36);
      want.z += w[i] * w[j] * net[i][j].z / (36 * 36);
    }
  BezierNet bezier;
  SpanBezierNet(net, bezier);
  ExpectNear(bezier[0][0], want, 1e-12);
}

TEST(LayersOverlayTest, RuledPlusRuledMinusBilinearIsThePatch) {
  const SurfaceState state{edgeweave::BuiltInData(), {}, false};
  for (double u : GridValues(edgeweave::kCurveGrid, kPointArraySize))
    for (double v : GridValues(edgeweave::kCurveGrid, kPointArraySize)) {
      const edgeweave::Layers layers = edgeweave::LayersAt(edgeweave::CornersOf(state), u, v);
      TPoint3D patch;
      edgeweave::SurfacePoint(state, patch, u, v);
      const TPoint3D sum{layers.ruled_u.x + layers.ruled_v.x - layers.bilinear.x,
                         layers.ruled_u.y + layers.ruled_v.y - layers.bilinear.y,
                         layers.ruled_u.z + layers.ruled_v.z - layers.bilinear.z};
      ExpectNear(sum, patch, 1e-12);
    }
  // Each ruled surface holds its two curves: at u = 0 the first is CurveU0.
  TPoint3D curve;
  edgeweave::CurveU0(curve, 0.3);
  ExpectNear(edgeweave::LayersAt(edgeweave::CornersOf(state), 0, 0.3).ruled_u, curve, 1e-15);
}

// ---- The drawing calls -------------------------------------------------------

struct Drawn {
  std::vector<DrawCall> calls;
  std::vector<PictureLabel> labels;
  int pen_width_after = 0;
};

// The program's start data, with m11 at 500 where it has weights.
SurfaceState OverlayState(const ProgramRecord& program) {
  SurfaceState state{program.module.BuiltInData(), {}, false};
  if (program.module.weighted) {
    for (auto& row : state.weights) row.fill(100);
    state.weights[1][1] = 500;
  }
  return state;
}

// The overlays named, drawn over a picture of the program's start data.
Drawn DrawOverlay(const ProgramRecord& program, const std::vector<std::string>& names,
                  std::optional<ProbeSpot> probe = std::nullopt) {
  const SurfaceState state = OverlayState(program);
  TDraw3D view;
  view.SetImageSize(kViewImageWidth, kViewImageHeight);
  view.WinX1 = TextToFloat(program.settings.edit_x1);
  view.WinX2 = TextToFloat(program.settings.edit_x2);
  view.WinY1 = TextToFloat(program.settings.edit_y1);
  view.SetPenWidth(2);
  CallRecorder recorder;
  view.SetCallObserver(&recorder);
  const OverlayContext context{program.module, state, double(program.settings.alfa),
                               double(program.settings.beta), probe,
                               // The construction at the probe's spot, as the faces draw it.
                               probe ? std::optional(ConstructionShown{{probe->patch, probe->u, probe->v}, {}, {}})
                                     : std::nullopt};
  DrawOverlays(view, context, names, true);
  DrawOverlays(view, context, names, false);
  return {recorder.Calls(), view.Labels(), view.PenWidth()};
}

class OverlayCallsTest : public testing::TestWithParam<ProgramRecord> {};

TEST_P(OverlayCallsTest, EachOverlayDrawsInItsOwnGroupAndKeepsThePen) {
  const ProgramRecord& program = GetParam();
  for (const ConstructionOverlay* overlay : OverlaysOf(program.module)) {
    SCOPED_TRACE(overlay->name);
    const Drawn drawn = DrawOverlay(program, {overlay->name}, ProbeSpot{0, 0.4, 0.6});
    EXPECT_FALSE(drawn.calls.empty());
    for (const DrawCall& call : drawn.calls) EXPECT_STREQ(call.group, overlay->name);
    EXPECT_EQ(drawn.pen_width_after, 2);
  }
  EXPECT_TRUE(DrawOverlay(program, {}).calls.empty());
}

TEST_P(OverlayCallsTest, NormalsAreUnitNormalsAtAFixedLength) {
  const ProgramRecord& program = GetParam();
  const Drawn drawn = DrawOverlay(program, {"normals"});
  const SurfaceState state = OverlayState(program);
  const double length =
      kNormalLength * std::fabs(TextToFloat(program.settings.edit_x2) - TextToFloat(program.settings.edit_x1));
  std::size_t k = 0;
  for (int patch = 0; patch < program.module.patch_count; ++patch)
    for (int i = 0; i < kNormalGrid; ++i)
      for (int j = 0; j < kNormalGrid; ++j) {
        const ProbeResult probe = program.module.patches[patch].Probe(state, i / 4.0, j / 4.0);
        if (!probe.normal_defined) continue;
        ASSERT_LT(k, drawn.calls.size());
        const DrawCall& shaft = drawn.calls[k];
        k += 3;  // the shaft and the head's two barbs
        EXPECT_EQ(shaft.points[0], probe.point);
        const TPoint3D arrow = VecSub(shaft.points[0], shaft.points[1]);
        EXPECT_NEAR(VecLength(arrow), length, 1e-9 * length);
        EXPECT_NEAR(VecDot(arrow, probe.du), 0, 1e-9 * length * VecLength(probe.du));
        EXPECT_NEAR(VecDot(arrow, probe.dv), 0, 1e-9 * length * VecLength(probe.dv));
      }
  EXPECT_EQ(k, drawn.calls.size());
}

// Seen in the picture: a tenth of the window's width long, two pixels wide,
// each out of the side the viewer sees (the view direction at the start
// angles, worked out here from the angles alone).
TEST_P(OverlayCallsTest, NormalsPointOutOfTheSideTheViewerSees) {
  const ProgramRecord& program = GetParam();
  const Drawn drawn = DrawOverlay(program, {"normals"});
  const SurfaceState state = OverlayState(program);
  const double width = TextToFloat(program.settings.edit_x2) - TextToFloat(program.settings.edit_x1);
  const double a = program.settings.alfa * M_PI / 180, b = program.settings.beta * M_PI / 180;
  const TPoint3D to_viewer{std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
  std::size_t k = 0;
  for (int patch = 0; patch < program.module.patch_count; ++patch)
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        const ProbeResult probe = program.module.patches[patch].Probe(state, i / 4.0, j / 4.0);
        if (!probe.normal_defined) continue;
        ASSERT_LT(k, drawn.calls.size());
        const DrawCall& shaft = drawn.calls[k];
        k += 3;
        EXPECT_EQ(shaft.pen_width, 2);
        const TPoint3D arrow = VecSub(shaft.points[0], shaft.points[1]);  // base to tip
        EXPECT_NEAR(VecLength(arrow), width / 10, 1e-9 * width);
        EXPECT_GE(VecDot(arrow, to_viewer), 0) << patch << " " << i << " " << j;
        // Along the surface's normal du x dv, one way or the other.
        const TPoint3D normal = Cross(probe.du, probe.dv);
        EXPECT_NEAR(std::fabs(VecDot(arrow, normal)), VecLength(arrow) * VecLength(normal),
                    1e-9 * VecLength(arrow) * VecLength(normal));
      }
  EXPECT_EQ(k, drawn.calls.size());
}

TEST_P(OverlayCallsTest, NetPointsAreLabelledByIndex) {
  const ProgramRecord& program = GetParam();
  const Drawn drawn = DrawOverlay(program, {"net-points"});
  const SurfaceState state = OverlayState(program);
  const std::vector<LabelledPoint> points = program.module.NetPoints(state);
  // A legend first where the points are not the data as it stands.
  const std::size_t legend = program.module.net_points_legend ? 1 : 0;
  ASSERT_EQ(drawn.labels.size(), legend + points.size());
  if (legend) {
    EXPECT_EQ(drawn.labels[0].text, program.module.net_points_legend);
  }
  ASSERT_EQ(drawn.calls.size(), 3 * points.size());  // a three-armed mark each
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_EQ(drawn.labels[legend + k].text, points[k].label);
    const DrawCall& arm = drawn.calls[3 * k];
    EXPECT_EQ((TPoint3D{(arm.points[0].x + arm.points[1].x) / 2, arm.points[0].y, arm.points[0].z}),
              points[k].point);
  }
}

TEST_P(OverlayCallsTest, ProbeArrowsAreAThirdOfTheDerivatives) {
  const ProgramRecord& program = GetParam();
  const Drawn drawn = DrawOverlay(program, {"probe"}, ProbeSpot{program.module.patch_count - 1, 0.25, 0.5});
  const SurfaceState state = OverlayState(program);
  const ProbeResult probe = program.module.patches[program.module.patch_count - 1].Probe(state, 0.25, 0.5);
  // The mark's three arms, two arrows of three lines, the two principal directions.
  ASSERT_EQ(drawn.calls.size(), 11u);
  EXPECT_EQ(drawn.calls[3].points[0], probe.point);
  ExpectNear(drawn.calls[3].points[1], Plus(probe.point, Times(1.0 / 3, probe.du)), 1e-12 * VecLength(probe.du));
  ExpectNear(drawn.calls[6].points[1], Plus(probe.point, Times(1.0 / 3, probe.dv)), 1e-12 * VecLength(probe.dv));
  // Each direction a segment through the point in the tangent plane, the two
  // at right angles, the first the one the surface bends most along: its
  // normal curvature, (a^2 S_uu + 2ab S_uv + b^2 S_vv) . n / |a S_u + b S_v|^2
  // for the segment a S_u + b S_v, is the larger.
  const auto normal_curvature = [&](const TPoint3D& d) {
    // a, b from d = a S_u + b S_v by the normal equations.
    const double E = VecDot(probe.du, probe.du), F = VecDot(probe.du, probe.dv), G = VecDot(probe.dv, probe.dv);
    const double p = VecDot(d, probe.du), q = VecDot(d, probe.dv), det = E * G - F * F;
    const double a = (G * p - F * q) / det, b = (E * q - F * p) / det;
    const TPoint3D second = Plus(Plus(Times(a * a, probe.duu), Times(2 * a * b, probe.duv)), Times(b * b, probe.dvv));
    return VecDot(second, probe.normal) / VecDot(d, d);
  };
  TPoint3D directions[2];
  for (int k = 0; k < 2; ++k) {
    const DrawCall& segment = drawn.calls[9 + k];
    ASSERT_EQ(segment.points.size(), 2u);
    ExpectNear(Times(0.5, Plus(segment.points[0], segment.points[1])), probe.point, 1e-9 * VecLength(probe.point));
    directions[k] = Minus(segment.points[1], segment.points[0]);
    EXPECT_NEAR(VecDot(directions[k], probe.normal), 0, 1e-9 * VecLength(directions[k]));
  }
  EXPECT_NEAR(VecDot(directions[0], directions[1]), 0, 1e-9 * VecDot(directions[0], directions[0]));
  EXPECT_GE(normal_curvature(directions[0]), normal_curvature(directions[1]) - 1e-12);
  EXPECT_TRUE(DrawOverlay(program, {"probe"}).calls.empty());  // no spot, no mark
}

INSTANTIATE_TEST_SUITE_P(Programs, OverlayCallsTest, testing::ValuesIn(AllPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GhostOverlayTest, IsThePolynomialPatchUnderThePictureWithTheWeights) {
  const Drawn drawn = DrawOverlay(*FindProgram("massnet"), {"ghost"});
  const massnet::Net net = massnet::NetOf(OverlayState(*FindProgram("massnet")));
  ASSERT_EQ(drawn.calls.size(), 22u);  // 11 curves each way, every second of the mesh's
  for (std::size_t k = 0; k < 11; ++k)
    for (std::size_t n = 0; n < 11; ++n) {
      const DrawCall& row = drawn.calls[k];
      EXPECT_STREQ(row.operation, "PenPolyline");
      EXPECT_EQ(row.color, massnet::kGhostColor);
      EXPECT_EQ(row.pen_width, 3);
      // The net's own Bernstein sum, all weights 1.
      TPoint3D want;
      const double u = k / 10.0, v = n / 10.0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          const double b = BezierBasis(i, u) * BezierBasis(j, v);
          want = Plus(want, Times(b, net.at[i][j]));
        }
      ExpectNear(row.points[n], want, 1e-12);
    }
  ASSERT_EQ(drawn.labels.size(), 16u);
  EXPECT_EQ(drawn.labels[5].text, "w=5");  // m11 = 500
  EXPECT_EQ(drawn.labels[0].text, "w=1");
  EXPECT_TRUE(FindOverlay(massnet::kModule, "ghost")->under_picture);
}

TEST(SeamOverlayTest, ArrowsMeetOnTheSeam) {
  for (const char* name : {"netjoin", "weavejoin"}) {
    SCOPED_TRACE(name);
    const Drawn drawn = DrawOverlay(*FindProgram(name), {"seam"});
    ASSERT_EQ(drawn.calls.size(), 11u * 2 * 3);
    for (std::size_t k = 0; k < 11; ++k)  // the first's shaft ends where the second's starts
      EXPECT_EQ(drawn.calls[6 * k].points[1], drawn.calls[6 * k + 3].points[0]);
  }
}

TEST(OverlayListTest, ProgramsHaveTheirOwnOverlays) {
  auto names = [](const char* program) {
    std::string all;
    for (const ConstructionOverlay* o : OverlaysOf(FindProgram(program)->module)) all += std::string(o->name) + " ";
    return all;
  };
  EXPECT_EQ(names("fournet"), "normals net-points split-u split-v construction probe ");
  EXPECT_EQ(names("massnet"), "ghost normals net-points split-u split-v construction probe ");
  EXPECT_EQ(names("tangentgrid"), "bezier normals net-points split-u split-v construction probe ");
  EXPECT_EQ(names("cornerweave"), "spans normals net-points construction probe ");
  EXPECT_EQ(names("weavejoin"), "spans normals net-points construction probe seam ");
  EXPECT_EQ(names("netjoin"), "normals net-points split-u split-v construction probe seam ");
  EXPECT_EQ(names("edgeweave"), "layers normals net-points construction probe ");
}

}  // namespace
