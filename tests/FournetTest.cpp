#include "surfaces/Fournet.h"

#include <gtest/gtest.h>

#include <vector>

#include "PointExpect.h"
#include "RecordingView.h"
#include "surfaces/BezierCubic.h"
#include "surfaces/ParameterGrid.h"

namespace {

TEST(BezierBasisTest, RoundsOnceFromExtendedPrecision) {
  const double t = 0.1;  // where 64-bit arithmetic would round differently
  const long double T = t;
  EXPECT_EQ(BezierBasis(1, t), static_cast<double>(((3 * T) * (1 - T)) * (1 - T)));
  EXPECT_NE(BezierBasis(1, t), ((3 * t) * (1 - t)) * (1 - t));
}

TEST(ParameterGridTest, TwentyOneValuesEndingJustAboveOne) {
  const std::vector<double> values = GridValues(kMeshGrid, kPointArraySize);
  ASSERT_EQ(values.size(), 21u);
  EXPECT_EQ(values[3], 0.15000000000000002);
  EXPECT_EQ(values[10], 0.49999999999999994);
  EXPECT_EQ(values[19], 0.9500000000000003);
  EXPECT_EQ(values[20], 1.0000000000000002);
}

TEST(ParameterGridTest, WalkLeavesItsVariableOneStepPastTheLastValue) {
  double t = -7;
  std::vector<double> seen;
  EXPECT_EQ(WalkGrid(kMeshGrid, t, kPointArraySize, [&](std::size_t) { seen.push_back(t); }), 21u);
  EXPECT_EQ(seen, GridValues(kMeshGrid, kPointArraySize));
  EXPECT_EQ(t, 1.0000000000000002 + 0.05);
  EXPECT_EQ(WalkGrid(kMeshGrid, t, 4, [](std::size_t) {}), 4u);  // the count bounds it too
  EXPECT_EQ(t, 0.2);
}

TEST(FournetDrawTest, NetRowsAndColumnsThenTheMeshAtGridPoints) {
  const SurfaceState state{fournet::BuiltInData(), {}, false};
  RecordingView recording(-300, 300, -200);
  TDraw3D& view = recording.view;
  fournet::DrawSurface(view, state, 20, 30);

  EXPECT_EQ(view.WinY2, 406);
  const std::vector<DrawCall>& calls = recording.Calls();
  ASSERT_GE(calls.size(), 30u);  // which calls, in order: DrawCallsTest
  EXPECT_EQ(calls[1].points[2], (TPoint3D{40, -30, 150}));  // row 1
  EXPECT_EQ(calls[6].points[3], (TPoint3D{40, 150, 50}));   // column 2
  // First family: constant u, so curve 0 is row 0's Bezier curve; the second
  // family's curve 0 is column 0's. The last grid value is just above 1, so
  // these ends are only near the corners.
  ExpectNear(calls[8].points[20], {150, -150, 10}, 1e-9);
  ExpectNear(calls[29].points[20], {-150, 150, -100}, 1e-9);
  TPoint3D centre;
  fournet::kModule.patches[0].SurfacePoint(state, centre, 0.49999999999999994, 0.49999999999999994);
  EXPECT_EQ(calls[18].points[10], centre);
  EXPECT_EQ(view.U, 1.0000000000000002 + 0.05);
}

}  // namespace
