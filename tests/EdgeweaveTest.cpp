/*
 * Checks edgeweave's four boundary curves and the surface spanned between them. At samples one
 * curve at a time, and the tests first establish that the curves share their end points, then that
 * the surface reproduces them along its edges. CurveU0 and CurveU1 run in v at fixed u, CurveV0
 * and CurveV1 in u at fixed v, so CurveU0 at 1 and CurveV1 at 0 are the same corner.
 */
#include "surfaces/Edgeweave.h"

#include <gtest/gtest.h>

#include "PointExpect.h"
#include "surfaces/Real48.h"

namespace {

using namespace edgeweave;

TPoint3D At(void (*curve)(TPoint3D&, double), double t) {
  TPoint3D R;
  curve(R, t);
  return R;
}

TEST(EdgeweaveCurvesTest, MeetAtTheCorners) {
  const double tolerance = 1e-15;  // cos and exp of extended arguments
  ExpectNear(At(CurveU0, 0), {-0.5, -0.5, 0.5}, tolerance);
  ExpectNear(At(CurveV0, 0), {-0.5, -0.5, 0.5}, tolerance);
  ExpectNear(At(CurveU0, 1), {-0.5, 0.5, -0.5}, tolerance);
  ExpectNear(At(CurveV1, 0), {-0.5, 0.5, -0.5}, tolerance);
  ExpectNear(At(CurveU1, 0), {0.5, -0.5, -0.5}, tolerance);
  ExpectNear(At(CurveV0, 1), {0.5, -0.5, -0.5}, tolerance);
  ExpectNear(At(CurveU1, 1), {0.5, 0.5, -0.5}, tolerance);
  ExpectNear(At(CurveV1, 1), {0.5, 0.5, -0.5}, tolerance);
}

TEST(EdgeweaveCurvesTest, Midpoints) {
  // These three are exact at 0.5, so they are compared without a tolerance.
  EXPECT_EQ(At(CurveU0, 0.5), (TPoint3D{-0.5, 0, 0}));
  EXPECT_EQ(At(CurveV1, 0.5), (TPoint3D{0, 0.5, 0.5}));
  EXPECT_EQ(At(CurveU1, 0.5), (TPoint3D{0.5, 0, -0.5}));
  ExpectNear(At(CurveV0, 0.5), {0, -0.5, -0.2310586}, 5e-8);
}

TEST(EdgeweaveCurvesTest, ParameterIsRoundedToASixByteReal) {
  const TPoint3D R = At(CurveV1, 0.1);
  EXPECT_EQ(R.x, RoundToReal48(0.1) - 0.5);
  // Shows that the rounding of 0.1 is visible in the result; otherwise the line above would prove
  // nothing.
  EXPECT_NE(R.x, 0.1 - 0.5);
}

TEST(EdgeweaveSurfaceTest, InterpolatesItsBoundaryCurves) {
  const SurfaceState state{BuiltInData(), {}, false};
  TPoint3D R;
  SurfacePoint(state, R, 0.5, 0);
  EXPECT_EQ(R, At(CurveV0, 0.5));
  // The end values 0 and 1 check the corners, where two boundary curves meet in the surface.
  for (double t : {0.0, 0.3, 0.8, 1.0}) {
    SurfacePoint(state, R, t, 1);
    ExpectNear(R, At(CurveV1, t), 1e-15);
    SurfacePoint(state, R, 0, t);
    ExpectNear(R, At(CurveU0, t), 1e-15);
    SurfacePoint(state, R, 1, t);
    ExpectNear(R, At(CurveU1, t), 1e-15);
  }
}

}  // namespace
