#include "surfaces/Fournet.h"

#include <gtest/gtest.h>

#include <vector>

#include "surfaces/BezierCubic.h"
#include "surfaces/ParameterGrid.h"

namespace {

struct BasisCase {
  double t;
  double want[4];
};

TEST(BezierBasisTest, ValuesAtEndsAndMiddle) {
  const BasisCase cases[] = {
      {0, {1, 0, 0, 0}}, {1, {0, 0, 0, 1}}, {0.5, {0.125, 0.375, 0.375, 0.125}}};
  for (const BasisCase& c : cases)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(BezierBasis(i, c.t), c.want[i]) << i << " at " << c.t;
}

TEST(BezierBasisTest, RoundsOnceFromExtendedPrecision) {
  const double t = 0.1;  // where 64-bit arithmetic would round differently
  const long double T = t;
  EXPECT_EQ(BezierBasis(1, t), static_cast<double>(((3 * T) * (1 - T)) * (1 - T)));
  EXPECT_NE(BezierBasis(1, t), ((3 * t) * (1 - t)) * (1 - t));
}

struct PointCase {
  double u, v;
  TPoint3D want;
};

TEST(FournetSurfaceTest, InterpolatesCornersAndGivesTheCentre) {
  fournet::ReadParameters();
  const PointCase cases[] = {
      {0, 0, {-150, -150, 150}}, {0, 1, {150, -150, 10}},       {1, 0, {-150, 150, -100}},
      {1, 1, {150, 150, -100}},  {0.5, 0.5, {-3.75, 7.5, 120.546875}},
  };
  for (const PointCase& c : cases) {
    TPoint3D R;
    fournet::SurfacePoint(R, c.u, c.v);
    EXPECT_EQ(R, c.want) << "(" << c.u << ", " << c.v << ") gives " << R.x << ", " << R.y
                         << ", " << R.z;
  }
}

TEST(ParameterGridTest, TwentyOneValuesEndingJustAboveOne) {
  std::vector<double> values;
  for (double t = 0; kMeshGrid.Contains(t); t += kMeshGrid.step) values.push_back(t);
  ASSERT_EQ(values.size(), 21u);
  EXPECT_EQ(values[3], 0.15000000000000002);
  EXPECT_EQ(values[10], 0.49999999999999994);
  EXPECT_EQ(values[19], 0.9500000000000003);
  EXPECT_EQ(values[20], 1.0000000000000002);
}

TEST(FournetDrawTest, NetThenFortyTwoCurvesInOrder) {
  fournet::ReadParameters();
  TDraw3D view;
  view.SetImageSize(500, 505);
  view.WinX1 = -300;
  view.WinX2 = 300;
  view.WinY1 = -200;
  CallRecorder recorder;
  view.SetCallObserver(&recorder);
  bool repainted = false;
  view.SetRepaintHandler([&] { repainted = true; });
  fournet::DrawSurface(view, 20, 30);

  EXPECT_EQ(view.WinY2, 406);
  EXPECT_TRUE(repainted);
  ASSERT_EQ(recorder.Calls().size(), 50u);
  for (int k = 0; k < 50; ++k) {
    const DrawCall& call = recorder.Calls()[k];
    SCOPED_TRACE(k);
    if (k < 8) {
      EXPECT_STREQ(call.operation, "PenPolyline");
      EXPECT_EQ(call.points.size(), 4u);
      EXPECT_EQ(call.color, k < 4 ? (Rgb{200, 0, 0}) : (Rgb{0, 180, 0}));
    } else {
      EXPECT_STREQ(call.operation, "DrawPolyline");
      EXPECT_EQ(call.points.size(), 21u);
      EXPECT_EQ(call.color, (Rgb{0, 0, 200}));
    }
  }
  EXPECT_EQ(recorder.Calls()[1].points[2], (TPoint3D{40, -30, 150}));  // row 1
  EXPECT_EQ(recorder.Calls()[6].points[3], (TPoint3D{40, 150, 50}));   // column 2
  // First family: constant u, so curve 0 is row 0's Bezier curve; the second
  // family's curve 0 is column 0's.
  // (The last grid value is just above 1, so these ends are only near the corners.)
  const TPoint3D row_end = recorder.Calls()[8].points[20];
  EXPECT_NEAR(row_end.x, 150, 1e-9);
  EXPECT_NEAR(row_end.y, -150, 1e-9);
  EXPECT_NEAR(row_end.z, 10, 1e-9);
  const TPoint3D column_end = recorder.Calls()[29].points[20];
  EXPECT_NEAR(column_end.x, -150, 1e-9);
  EXPECT_NEAR(column_end.y, 150, 1e-9);
  EXPECT_NEAR(column_end.z, -100, 1e-9);
  TPoint3D centre;
  fournet::SurfacePoint(centre, 0.49999999999999994, 0.49999999999999994);
  EXPECT_EQ(recorder.Calls()[18].points[10], centre);
  EXPECT_EQ(view.U, 1.0000000000000002 + 0.05);
}

}  // namespace
