/*
 * Evaluates massnet's weighted surface point at chosen parameters and compares it with known
 * coordinates. Spin values are hundredths of a weight, so 100 stands for 1 and 30 for 0.3. Each
 * test builds a SurfaceState from the built-in points and its own weights, then calls SurfacePoint
 * directly or through Centre. The cases go from equal weights, which cancel out, to one heavy or
 * missing weight and to a denominator of zero, which throws.
 */
#include "surfaces/Massnet.h"

#include <gtest/gtest.h>

#include "Graph3d/FloatFault.h"

namespace {

using namespace massnet;

WeightSpinValues AllAt(int value) {
  WeightSpinValues values;
  for (auto& row : values) row.fill(value);
  return values;
}

TPoint3D Centre(const WeightSpinValues& values) {
  const SurfaceState state{BuiltInData(), values, false};
  TPoint3D R;
  SurfacePoint(state, R, 0.5, 0.5);
  return R;
}

TEST(MassnetSurfaceTest, EqualWeightsGiveThePlainBezierPatch) {
  EXPECT_EQ(Centre(AllAt(100)), (TPoint3D{-3.75, 7.5, 105.46875}));
  EXPECT_EQ(Centre(AllAt(500)), (TPoint3D{-3.75, 7.5, 105.46875}));
  const TPoint3D inexact_weights = Centre(AllAt(30));  // 0.3 is not a binary fraction
  EXPECT_NEAR(inexact_weights.x, -3.75, 1e-12);
  EXPECT_NEAR(inexact_weights.y, 7.5, 1e-12);
  EXPECT_NEAR(inexact_weights.z, 105.46875, 1e-12);
}

TEST(MassnetSurfaceTest, AHeavyWeightPullsTowardItsPoint) {
  WeightSpinValues values = AllAt(100);
  // At the centre this point's basis product is 3/8 * 3/8 = 9/64. Weight 5 adds 4 * 9/64 to the
  // denominator, making it 1.5625; weight 0 below leaves 55/64.
  values[1][1] = 500;
  const TPoint3D heavy = Centre(values);
  EXPECT_NEAR(heavy.x, -20.4, 1e-12);
  EXPECT_NEAR(heavy.y, -6, 1e-12);
  EXPECT_NEAR(heavy.z, 121.5, 1e-12);
  values[1][1] = 0;
  const TPoint3D none = Centre(values);
  EXPECT_NEAR(none.x, 3.818182, 1e-6);
  EXPECT_NEAR(none.y, 13.636364, 1e-6);
  EXPECT_NEAR(none.z, 98.181818, 1e-6);
}

TEST(MassnetSurfaceTest, BasisSumsToOneAndInterpolatesWeightedCorners) {
  WeightSpinValues values = AllAt(100);
  values[2][1] = 340;
  values[0][3] = 10;
  const SurfaceState state{BuiltInData(), values, false};
  for (double u : {0.0, 0.3, 0.75})
    for (double v : {0.1, 0.5, 1.0}) {
      double sum = 0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) sum += RationalBasis(WeightsOf(state), i, j, u, v);
      EXPECT_NEAR(sum, 1, 1e-15) << u << "," << v;
    }
  // At (0, 0) only the first basis product is nonzero, so its weight cancels and the corner point
  // comes out exactly.
  TPoint3D corner;
  SurfacePoint(state, corner, 0, 0);
  EXPECT_EQ(corner, (TPoint3D{-150, -150, -100}));
}

TEST(MassnetSurfaceTest, ZeroDenominatorIsADivisionByZero) {
  WeightSpinValues values = AllAt(100);
  values[0][0] = 0;
  const SurfaceState state{BuiltInData(), values, false};
  TPoint3D R;
  try {
    // Only weight [0][0] counts at this corner, so setting it to 0 makes the whole denominator 0.
    SurfacePoint(state, R, 0, 0);
    ADD_FAILURE() << "no fault";
  } catch (const FloatFault& fault) {
    EXPECT_STREQ(fault.what(), kDivisionByZeroText);
  }
  SurfacePoint(state, R, 0.5, 0.5);  // elsewhere the patch is defined
  const SurfaceState no_weights{BuiltInData(), AllAt(0), false};
  EXPECT_THROW(SurfacePoint(no_weights, R, 0.5, 0.5), FloatFault);
}

}  // namespace
