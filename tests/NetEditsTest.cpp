// Split here, degree elevation and the Coons nets as the patch uses them,
// against values worked out here: Bernstein sums for the halves, the closed
// form of the elevated net, the projection for a hand's motion.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Picture/DataEdits.h"
#include "Picture/HandleDrag.h"
#include "Picture/HandleMotion.h"
#include "Picture/NetEdits.h"
#include "Picture/NumberText.h"
#include "Graph3d/ViewImageSize.h"
#include "Picture/PanelInput.h"
#include "PointExpect.h"
#include "ProgramTable/ProgramTable.h"
#include "StartData.h"
#include "surfaces/CoonsNet.h"
#include "surfaces/DegreeElevation.h"
#include "surfaces/Overlays.h"
#include "surfaces/SplitOverlay.h"
#include "surfaces/Subdivision.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Choose(int n, int k) {
  double c = 1;
  for (int m = 1; m <= k; ++m) c = c * (n - k + m) / m;
  return c;
}

double Bernstein(int n, int k, double t) { return Choose(n, k) * std::pow(t, k) * std::pow(1 - t, n - k); }

// The point at t of the Bezier polygon points[first .. first + n], with
// weights (empty: polynomial) as (w P, w).
struct Weighted {
  TPoint3D wp;
  double w;
};
Weighted PolygonPoint(const std::vector<Weighted>& points, std::size_t first, int n, double t) {
  Weighted sum{{0, 0, 0}, 0};
  for (int k = 0; k <= n; ++k) {
    const Weighted& p = points[first + std::size_t(k)];
    const double b = Bernstein(n, k, t);
    sum.wp = {sum.wp.x + b * p.wp.x, sum.wp.y + b * p.wp.y, sum.wp.z + b * p.wp.z};
    sum.w += b * p.w;
  }
  return sum;
}

// The tensor patch of a (rational) net at (u, v), by its Bernstein sum.
TPoint3D NetPoint(const SchemeNet& net, double u, double v) {
  const int n = int(net.rows) - 1, m = int(net.columns) - 1;
  TPoint3D sum{0, 0, 0};
  double weight = 0;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= m; ++j) {
      const std::size_t k = std::size_t(i) * net.columns + std::size_t(j);
      const double w = net.weights.empty() ? 1 : net.weights[k];
      const double b = Bernstein(n, i, u) * Bernstein(m, j, v) * w;
      sum = {sum.x + b * net.points[k].x, sum.y + b * net.points[k].y, sum.z + b * net.points[k].z};
      weight += b;
    }
  return {sum.x / weight, sum.y / weight, sum.z / weight};
}

SurfaceState Start(const char* name) { return StartState(FindProgram(name)->module); }

// The halves at a dyadic t, one polygon of the net at a time: the first
// half's point r is the polygon P_0..P_r at t, the second's P_r..P_n.
void ExpectDyadicHalves(const char* name, double t, bool along_u) {
  const SurfaceModule& module = FindProgram(name)->module;
  const SurfaceState state = Start(name);
  const PointGrid& net = state.data[0];
  const SplitNets halves = SplitPatch(module, state, 0, t, along_u);
  ASSERT_EQ(halves.first.rows, std::size_t(net.rows));
  ASSERT_EQ(halves.second.columns, std::size_t(net.columns));
  const int lines = along_u ? net.columns : net.rows, n = (along_u ? net.rows : net.columns) - 1;
  for (int line = 0; line < lines; ++line) {
    std::vector<Weighted> polygon;
    for (int k = 0; k <= n; ++k) polygon.push_back({along_u ? net.At(k, line) : net.At(line, k), 1});
    for (int r = 0; r <= n; ++r) {
      const std::size_t at = along_u ? std::size_t(r * net.columns + line) : std::size_t(line * net.columns + r);
      EXPECT_EQ(halves.first.points[at], PolygonPoint(polygon, 0, r, t).wp) << name << " " << line << " " << r;
      EXPECT_EQ(halves.second.points[at], PolygonPoint(polygon, std::size_t(r), n - r, t).wp)
          << name << " " << line << " " << r;
    }
  }
}

TEST(SplitTest, DyadicHalvesOfTheBuiltInNetsAreExact) {
  ExpectDyadicHalves("fournet", 0.5, true);
  ExpectDyadicHalves("fournet", 0.25, false);
  ExpectDyadicHalves("anynet", 0.5, false);
  ExpectDyadicHalves("anynet", 0.75, true);
}

TEST(SplitTest, FournetsHalvesAtOneHalfByHand) {
  // Column 0 of fournet's net along u, from its data: the first half ends,
  // and the second begins, at (P0 + 3 P1 + 3 P2 + P3) / 8.
  const SurfaceState state = Start("fournet");
  const PointGrid& net = state.data[0];
  const SplitNets halves = SplitPatch(FindProgram("fournet")->module, state, 0, 0.5, true);
  const auto at = [&](int i) { return net.At(i, 0); };
  const TPoint3D middle{(at(0).x + 3 * at(1).x + 3 * at(2).x + at(3).x) / 8,
                        (at(0).y + 3 * at(1).y + 3 * at(2).y + at(3).y) / 8,
                        (at(0).z + 3 * at(1).z + 3 * at(2).z + at(3).z) / 8};
  EXPECT_EQ(halves.first.points[0], at(0));
  EXPECT_EQ(halves.first.points[4], (TPoint3D{(at(0).x + at(1).x) / 2, (at(0).y + at(1).y) / 2, (at(0).z + at(1).z) / 2}));
  EXPECT_EQ(halves.first.points[12], middle);
  EXPECT_EQ(halves.second.points[0], middle);
  EXPECT_EQ(halves.second.points[8], (TPoint3D{(at(2).x + at(3).x) / 2, (at(2).y + at(3).y) / 2, (at(2).z + at(3).z) / 2}));
  EXPECT_EQ(halves.second.points[12], at(3));
}

// Each half's patch is the patch on its part: S1(s, v) = S(s t, v) and
// S2(s, v) = S(t + s (1 - t), v) (u alike for a cut along v).
TEST(SplitTest, EachHalfIsThePatchOnItsPart) {
  struct Case {
    const char* program;
    int patch;
    double t;
    bool along_u;
  };
  for (const Case& c : {Case{"fournet", 0, 0.3, true}, Case{"anynet", 0, 0.6, false},
                        Case{"massnet", 0, 0.3, true}, Case{"massnet", 0, 0.7, false},
                        Case{"netjoin", 1, 0.4, true}, Case{"tangentgrid", 0, 0.35, false}}) {
    const SurfaceModule& module = FindProgram(c.program)->module;
    const SurfaceState state = StartState(module);
    const SplitNets halves = SplitPatch(module, state, c.patch, c.t, c.along_u);
    EXPECT_EQ(halves.first.weights.empty(), !module.weighted) << c.program;
    for (const double s : {0.0, 0.2, 0.5, 0.9, 1.0})
      for (const double other : {0.0, 0.45, 1.0}) {
        const double first = s * c.t, second = c.t + s * (1 - c.t);
        TPoint3D want1, want2;
        module.patches[c.patch].SurfacePoint(state, want1, c.along_u ? first : other, c.along_u ? other : first);
        module.patches[c.patch].SurfacePoint(state, want2, c.along_u ? second : other, c.along_u ? other : second);
        const double u = c.along_u ? s : other, v = c.along_u ? other : s;
        ExpectNear(NetPoint(halves.first, u, v), want1, 1e-9);
        ExpectNear(NetPoint(halves.second, u, v), want2, 1e-9);
      }
  }
}

TEST(SplitTest, OnlyBezierPatchesSplit) {
  for (const char* name : {"cornerweave", "weavejoin", "edgeweave"}) {
    const SurfaceModule& module = FindProgram(name)->module;
    EXPECT_FALSE(CanSplit(module)) << name;
    EXPECT_THROW(SplitPatch(module, StartState(module), 0, 0.5, true), std::invalid_argument) << name;
  }
  for (const char* name : {"fournet", "anynet", "massnet", "netjoin", "tangentgrid"})
    EXPECT_TRUE(CanSplit(FindProgram(name)->module)) << name;
}

// The split-u overlay's calls: each half's rows, then its columns, in the
// half's colour, at the probe's patch and u; nothing without the probe.
TEST(SplitTest, TheOverlayDrawsEachHalfInItsColour) {
  const ProgramRecord& program = *FindProgram("netjoin");
  const SurfaceState state = StartState(program.module);
  const auto draw = [&](std::optional<ProbeSpot> probe) {
    TDraw3D view;
    view.SetImageSize(kViewImageWidth, kViewImageHeight);
    view.WinX1 = TextToFloat(program.settings.edit_x1);
    view.WinX2 = TextToFloat(program.settings.edit_x2);
    view.WinY1 = TextToFloat(program.settings.edit_y1);
    CallRecorder recorder;
    view.SetCallObserver(&recorder);
    DrawOverlays(view, {program.module, state, 20, 30, probe, std::nullopt}, {std::string(kSplitUOverlay)}, false);
    return recorder.TakeCalls();
  };
  EXPECT_TRUE(draw(std::nullopt).empty());
  const std::vector<DrawCall> calls = draw(ProbeSpot{1, 0.25, 0.8});
  const SplitNets halves = SplitPatch(program.module, state, 1, 0.25, true);
  ASSERT_EQ(calls.size(), 16u);
  for (std::size_t k = 0; k < calls.size(); ++k) {
    const SchemeNet& half = k < 8 ? halves.first : halves.second;
    EXPECT_EQ(calls[k].color, k < 8 ? kSplitFirstColor : kSplitSecondColor);
    EXPECT_EQ(calls[k].pen_width, kSplitPenWidth);
    const std::size_t line = k % 8;
    ASSERT_EQ(calls[k].points.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n)  // rows 0..3, then columns 0..3
      EXPECT_EQ(calls[k].points[n], line < 4 ? half.points[line * 4 + n] : half.points[n * 4 + (line - 4)]);
  }
}

// ---- Degree elevation ------------------------------------------------------

TEST(DegreeElevationTest, TheNetIsTheClosedForm) {
  const PointGrid net = Start("anynet").data[0];  // 6 x 6, degree 5
  for (const bool along_u : {true, false}) {
    const PointGrid up = ElevatedNet(net, along_u);
    ASSERT_EQ(up.rows, along_u ? 7 : 6);
    ASSERT_EQ(up.columns, along_u ? 6 : 7);
    const int n = 5;
    for (int a = 0; a < up.rows; ++a)
      for (int b = 0; b < up.columns; ++b) {
        const int i = along_u ? a : b;  // the index that grows
        const auto old = [&](int k) { return along_u ? net.At(k, b) : net.At(a, k); };
        // P'_i = i/(n+1) P_{i-1} + (1 - i/(n+1)) P_i, the missing ends 0.
        const long double c = (long double)i / (n + 1);
        const TPoint3D before = i > 0 ? old(i - 1) : TPoint3D{0, 0, 0};
        const TPoint3D here = i <= n ? old(i) : TPoint3D{0, 0, 0};
        const TPoint3D want{double(c * before.x + (1 - c) * here.x), double(c * before.y + (1 - c) * here.y),
                            double(c * before.z + (1 - c) * here.z)};
        ExpectNear(up.At(a, b), want, 1e-12);
        if (i == 0 || i == n + 1) {
          EXPECT_EQ(up.At(a, b), i == 0 ? old(0) : old(n));
        }
      }
  }
  // Degree 1 to 2: the middle point is the segment's midpoint, exactly.
  const PointGrid line{"net", 2, 2, {{0, 0, 0}, {4, 0, 2}, {0, 6, 10}, {4, 6, -2}}};
  EXPECT_EQ(ElevatedNet(line, true).At(1, 1), (TPoint3D{4, 3, 0}));
}

TEST(DegreeElevationTest, RaisingKeepsTheSurfaceToRounding) {
  const SurfaceModule& module = FindProgram("anynet")->module;
  const SurfaceState state = Start("anynet");
  for (const bool along_u : {true, false}) {
    const DegreeRaised raised = RaiseDegree(module, state, along_u);
    ASSERT_TRUE(raised.data);
    EXPECT_EQ((*raised.data)[0].rows, along_u ? 7 : 6);
    SurfaceState after = state;
    after.data = *raised.data;
    double largest = 0;
    for (const double u : {0.0, 0.1, 0.37, 0.5, 1.0})
      for (const double v : {0.0, 0.25, 0.81, 1.0}) {
        TPoint3D was, now;
        module.patches[0].SurfacePoint(state, was, u, v);
        module.patches[0].SurfacePoint(after, now, u, v);
        ExpectNear(now, was, 1e-9);
        largest = std::max(largest, Length(Minus(now, was)));
      }
    EXPECT_GE(raised.largest_distance, 0);
    EXPECT_LT(raised.largest_distance, 1e-9);
    EXPECT_NE(raised.text.find(along_u ? "Degree in u raised from 5 to 6" : "Degree in v raised from 5 to 6"),
              std::string::npos)
        << raised.text;
    EXPECT_NE(raised.text.find(along_u ? "7 rows" : "7 columns"), std::string::npos) << raised.text;
  }
}

TEST(DegreeElevationTest, TheLargestNetStaysAsItIs) {
  const SurfaceModule& module = FindProgram("anynet")->module;
  SurfaceState state = Start("anynet");
  state.data[0] = Resampled(state.data[0], kMaxDegree + 1, 4);
  const DegreeRaised at_most = RaiseDegree(module, state, true);
  EXPECT_FALSE(at_most.data);
  EXPECT_EQ(at_most.text, "The net has 26 rows, the most it may have: the degree in u stays 25.");
  const DegreeRaised columns = RaiseDegree(module, state, false);
  ASSERT_TRUE(columns.data);
  EXPECT_EQ((*columns.data)[0].columns, 5);
  EXPECT_FALSE(RaiseDegree(FindProgram("fournet")->module, Start("fournet"), true).data);
}

// ---- The Coons nets as the patch uses them --------------------------------

TEST(CoonsNetTest, TheNetPointsAndHandlesAreTheDataOver36) {
  for (const char* name : {"cornerweave", "weavejoin"}) {
    const SurfaceModule& module = FindProgram(name)->module;
    const SurfaceState state = StartState(module);
    const std::vector<LabelledPoint> points = module.NetPoints(state);
    const std::vector<DataHandle> handles = HandlesOf(module, state);
    std::size_t k = 0;
    for (int g = 0; g < int(state.data.size()); ++g)
      for (const TPoint3D& p : state.data[std::size_t(g)].points) {
        ASSERT_LT(k, points.size());
        const TPoint3D over36{p.x / 36, p.y / 36, p.z / 36};
        ExpectNear(points[k].point, over36, 1e-13 * 1000);
        EXPECT_EQ(handles[k].position, points[k].point) << name << " " << k;
        EXPECT_EQ(handles[k].scale, 36);
        ++k;
      }
    EXPECT_EQ(points.size(), k);
    EXPECT_STREQ(module.net_points_legend, "net points \u00f7 36");
  }
}

// A hand that moves a Coons net point moves the data 36 times as far, to
// what typing that value at the picture's resolution gives.
TEST(CoonsNetTest, ADragMovesTheDataAsTypingWould) {
  const ProgramRecord& program = *FindProgram("cornerweave");
  const PanelInput input = StartInput(program);
  const SurfaceState state = ReadState(program, input, program.module.BuiltInData());
  const ViewState view = ReadView(input);
  const PictureView shown = DrawPicture(program, state, view, nullptr).view;
  const TPoint3D p21 = state.data[0].At(2, 1);
  const TPoint3D handle{p21.x / 36, p21.y / 36, p21.z / 36};
  HandleDrag drag;
  ASSERT_EQ(drag.Press(program.module, state, shown, PictureMapping(shown).PixelOf(handle)),
            (DataCell{0, 2, 1}));
  // 40 pixels up along z: the handle rises 40 pixels' height over cos(beta).
  const double pixel = (view.x2 - view.x1) / 500, beta = std::stod(input.beta) * kPi / 180;
  const std::optional<SurfaceData> moved = drag.Moved(0, -40, true);
  ASSERT_TRUE(moved);
  const TPoint3D now = (*moved)[0].At(2, 1);
  const int decimals = PixelDecimals(shown);
  const double typed_z = std::stod(CellText(TypedCoordinate(p21.z + 36 * 40 * pixel / std::cos(beta), decimals)));
  EXPECT_EQ(now.x, p21.x);
  EXPECT_EQ(now.y, p21.y);
  EXPECT_NEAR(now.z, typed_z, 36 * 1e-9 * pixel);
  EXPECT_NEAR(now.z - p21.z, 36 * 40 * pixel / std::cos(beta), 0.5 * std::pow(10.0, -decimals) + 1e-9);
  // The moved point, shown over 36, is where the pointer went.
  const PixelPos from = PictureMapping(shown).PixelOf(handle);
  const PixelPos to = PictureMapping(shown).PixelOf({now.x / 36, now.y / 36, now.z / 36});
  EXPECT_EQ(to.x, from.x);
  EXPECT_NEAR(to.y, from.y - 40, 1);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (i != 2 || j != 1) {
        EXPECT_EQ((*moved)[0].At(i, j), state.data[0].At(i, j));
      }
}

}  // namespace
