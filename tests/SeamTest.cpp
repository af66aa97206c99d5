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

TEST_F(SeamTest, RestoringTheJoinRestoresTheVerdict) {
  Inspect("netjoin", true);
  EXPECT_EQ(Inspect("netjoin", false).continuity, 1);
  Inspect("weavejoin", true);
  EXPECT_EQ(Inspect("weavejoin", false).continuity, 2);
}

}  // namespace
