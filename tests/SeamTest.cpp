// The seam inspector's numbers and verdicts for the joined programs, built-in
// and with the join broken, against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "ProgramTable/ProgramTable.h"
#include "surfaces/Netjoin.h"
#include "surfaces/Seam.h"
#include "surfaces/Weavejoin.h"

namespace {

// The seam of the built-in data with the join as asked.
class SeamTest : public testing::Test {
 protected:
  SeamReport Inspect(const char* program, bool broken) {
    const SurfaceModule& module = FindProgram(program)->module;
    return InspectSeam(module, SurfaceState{module.BuiltInData(), {}, broken});
  }
};

TEST_F(SeamTest, SamplesTheBoundaryInTenths) {
  const SeamReport seam = Inspect("netjoin", false);
  ASSERT_EQ(seam.samples.size(), 11u);
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(seam.samples[k].t, k / 10.0);
}

// The reflected row gives equal first derivatives; the second net's own row 2
// is not 4 P3 - 4 P2 + P1, so the second derivatives differ. At t = 0:
// 6 (P30 - 2 P20 + P10) = (0, -180, -420) against 6 (Q00 - 2 Q10 + Q20) =
// (0, 300, 600).
TEST_F(SeamTest, NetjoinIsFirstOrderSmoothButNotSecond) {
  const SeamReport seam = Inspect("netjoin", false);
  EXPECT_EQ(seam.continuity, 1);
  EXPECT_STREQ(ContinuityName(seam.continuity), "C1");
  for (const SeamSample& s : seam.samples) {
    EXPECT_EQ(s.gap, 0) << s.t;
    EXPECT_TRUE(s.d1_zero) << s.t;
    EXPECT_FALSE(s.d2_zero) << s.t;
  }
  EXPECT_NEAR(seam.samples[0].d2_jump, std::sqrt(480.0 * 480 + 1020.0 * 1020), 1e-9);
}

// The reflected row 60 higher moves every S_u(0, t) of the second patch by
// 3 * 60 in z (the Bernstein values of a row sum to 1); the boundary stays.
TEST_F(SeamTest, NetjoinBrokenKeepsItsBoundaryButNotItsSlope) {
  const SeamReport seam = Inspect("netjoin", true);
  EXPECT_EQ(seam.continuity, 0);
  for (const SeamSample& s : seam.samples) {
    EXPECT_EQ(s.gap, 0) << s.t;
    EXPECT_NEAR(s.d1_jump, 180, 1e-12 * 180) << s.t;
    EXPECT_NEAR(s.second_du.z - s.first_du.z, 180, 1e-12 * 180) << s.t;
  }
}

TEST_F(SeamTest, WeavejoinIsSecondOrderSmooth) {
  const SeamReport seam = Inspect("weavejoin", false);
  EXPECT_EQ(seam.continuity, 2);
  EXPECT_STREQ(ContinuityName(seam.continuity), "C2");
}

// The second patch's first row 60 higher: at u = 0 its blends over 36 are
// 1/36 (value), -3/36 (slope) and 6/36 (second derivative), times 1/6 for the
// row of blends along v, so the boundary moves by 60/216 and the derivatives
// jump by 180/216 and 360/216.
TEST_F(SeamTest, WeavejoinBrokenOpensAGap) {
  const SeamReport seam = Inspect("weavejoin", true);
  EXPECT_EQ(seam.continuity, -1);
  EXPECT_STREQ(ContinuityName(seam.continuity), "none");
  for (const SeamSample& s : seam.samples) {
    EXPECT_NEAR(s.gap, 60.0 / 216, 1e-11) << s.t;
    EXPECT_NEAR(s.d1_jump, 180.0 / 216, 1e-11) << s.t;
    EXPECT_NEAR(s.d2_jump, 360.0 / 216, 1e-11) << s.t;
  }
}

// At t = 0 both patches share S_u = 3 (P30 - P20) = (0, 150, -195) and
// S_v = 3 (P31 - P30) = (300, 0, 225), so the normal (45, -78, -60) /
// sqrt(11709); the curve v = 0 bends by S_uu . n / |S_u|^2 with |S_u|^2 =
// 60525 and the S_uu of each side (see above): 39240 and -59400 over
// sqrt(11709) 60525.
TEST_F(SeamTest, NetjoinsCurvatureAcrossTheSeamByHand) {
  const SeamSample s = Inspect("netjoin", false).samples[0];
  ASSERT_TRUE(s.first_curvature.defined);
  ASSERT_TRUE(s.second_curvature.defined);
  const double scale = std::sqrt(11709.0) * 60525;
  EXPECT_NEAR(s.first_curvature.across, 39240 / scale, 1e-15);
  EXPECT_NEAR(s.second_curvature.across, -59400 / scale, 1e-15);
}

// C1 but not C2: the same tangent plane on both sides, but each side bends
// its own way, so every curvature jumps at every sample.
TEST_F(SeamTest, NetjoinsCurvaturesDifferAcrossTheSeam) {
  for (const SeamSample& s : Inspect("netjoin", false).samples) {
    const SeamCurvature& a = s.first_curvature;
    const SeamCurvature& b = s.second_curvature;
    ASSERT_TRUE(a.defined && b.defined) << s.t;
    EXPECT_GT(std::fabs(a.across - b.across), 1e-3 * std::fabs(a.across)) << s.t;
    EXPECT_GT(std::fabs(a.gaussian - b.gaussian), 1e-3 * std::fabs(a.gaussian)) << s.t;
    EXPECT_GT(std::fabs(a.mean - b.mean), 1e-3 * std::fabs(a.mean)) << s.t;
  }
}

// C2: equal first and second derivatives, so equal curvatures on both sides.
TEST_F(SeamTest, WeavejoinsCurvaturesAgreeAcrossTheSeam) {
  for (const SeamSample& s : Inspect("weavejoin", false).samples) {
    const SeamCurvature& a = s.first_curvature;
    const SeamCurvature& b = s.second_curvature;
    ASSERT_TRUE(a.defined && b.defined) << s.t;
    EXPECT_NE(a.across, 0) << s.t;
    EXPECT_NEAR(a.across, b.across, 1e-9 * std::fabs(a.across)) << s.t;
    EXPECT_NEAR(a.gaussian, b.gaussian, 1e-9 * std::fabs(a.gaussian)) << s.t;
    EXPECT_NEAR(a.mean, b.mean, 1e-9 * std::fabs(a.mean)) << s.t;
  }
}

TEST_F(SeamTest, RestoringTheJoinRestoresTheVerdict) {
  Inspect("netjoin", true);
  EXPECT_EQ(Inspect("netjoin", false).continuity, 1);
  Inspect("weavejoin", true);
  EXPECT_EQ(Inspect("weavejoin", false).continuity, 2);
}

}  // namespace
