// The probe's and the seam's texts, the same for the desktop's windows and
// the page, against values worked out by hand.
#include "Picture/InspectText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ProgramTable/ProgramTable.h"
#include "StartData.h"

namespace {

Outcome<ProbeResult> Probed(const ProbeResult& result) { return {result, std::nullopt}; }

SeamSample Sample(double t, double gap, double d1_jump, double d2_jump) {
  SeamSample s;
  s.t = t, s.gap = gap, s.d1_jump = d1_jump, s.d2_jump = d2_jump;
  return s;
}

// fournet's corner (0, 0): S is P[0][0]; S_u = 3 (P[1][0] - P[0][0]) and
// S_v = 3 (P[0][1] - P[0][0]); their cross product (162000, -27000, -108000)
// has length 1000 sqrt(38637); S_uu = 6 (P[2][0] - 2 P[1][0] + P[0][0]),
// S_uv = 9 (P[1][1] - P[1][0] - P[0][1] + P[0][0]), S_vv = 6 (P[0][2] - 2 P[0][1] + P[0][0]).
TEST(InspectTextTest, FournetsCornerReadsAsTheNetGivesIt) {
  const ProgramRecord& fournet = *FindProgram("fournet");
  const ProbeSpot corner{0, 0, 0};
  const ProbeText text = ProbeTextOf(ProbeAt(fournet, StartState(fournet.module), corner), corner);
  EXPECT_EQ(text.point,
            "u = 0, v = 0\nS = (-150, -150, 150)\nS_u = (0, 360, -90)\nS_v = (300, 0, 450)\n"
            "S_uu = (0, -240, -360)\nS_uv = (0, 0, -1080)\nS_vv = (-60, 0, -900)\n"
            "normal = (0.824163, -0.137361, -0.549442)\n"
            // With n the normal above: E = 137700, F = -40500, G = 292500, and
            // L, M, N = 45.36e6, 116.64e6, 87.48e6 over 1000 sqrt(38637), so
            // K = (LN - M^2) / (EG - F^2) and H = (EN - 2FM + GL) / 2(EG - F^2).
            "K = -6.45544e-6, H = 0.00228857\nk1 = 0.00570808 along (0.434873, 0.774988, 0.458562)\n"
            "k2 = -0.00113093 along (0.362823, -0.616867, 0.698451)");
  ASSERT_EQ(text.rows.size(), 17u);
  EXPECT_EQ(text.rows[0].label, "P[0][0]");
  EXPECT_EQ(text.rows[0].coefficient->text, "1");
  EXPECT_EQ(text.rows[1].coefficient->text, "0");
  EXPECT_EQ(text.rows[16].label, "sum = S");
  EXPECT_FALSE(text.rows[16].coefficient);
  EXPECT_EQ(text.rows[16].vector.text, "(-150, -150, 150)");
}

// A table in part: its first terms and the sum, each as it reads in the
// whole table (the largest magnitudes are the whole table's).
TEST(InspectTextTest, ThePartOfATableReadsAsTheWholeTable) {
  ProbeResult p;
  p.terms = {{"A", 1e-10, {1e-9, 1, 0}}, {"B", 0.5, {2, 0, 0}}, {"C", 30, {0, 3e12, 1}}};
  const ProbeSpot spot{0, 0.5, 0.5};
  const ProbeText whole = ProbeTextOf(Probed(p), spot);
  ASSERT_EQ(whole.rows.size(), 4u);
  EXPECT_EQ(whole.term_count, 3u);
  for (const std::size_t shown : {0u, 1u, 2u, 3u, 9u}) {
    const ProbeText part = ProbeTextOf(Probed(p), spot, shown);
    EXPECT_EQ(part.point, whole.point);
    EXPECT_EQ(part.term_count, 3u);
    const std::size_t terms = std::min<std::size_t>(shown, 3);
    ASSERT_EQ(part.rows.size(), terms + 1) << shown;
    for (std::size_t k = 0; k < terms; ++k) {
      EXPECT_EQ(part.rows[k].label, whole.rows[k].label);
      EXPECT_EQ(part.rows[k].coefficient->text, whole.rows[k].coefficient->text);
      EXPECT_EQ(part.rows[k].vector.text, whole.rows[k].vector.text);
      EXPECT_EQ(part.rows[k].vector.exact, whole.rows[k].vector.exact);
    }
    EXPECT_EQ(part.rows.back().label, "sum = S");
    EXPECT_EQ(part.rows.back().vector.text, whole.rows.back().vector.text);
  }
  // Read against the whole table: 1e-10 is noise beside C's 30, and A's
  // vector's 1 beside C's 3e12.
  EXPECT_EQ(ProbeTextOf(Probed(p), spot, 1).rows[0].coefficient->text, "0");
  EXPECT_EQ(ProbeTextOf(Probed(p), spot, 1).rows[0].vector.text, "(0, 0, 0)");
}

// Six digits, an exponent without "+" or leading zeros, rounding noise (a
// share below 1e-9 of the largest beside it) as 0; the exact values beside.
TEST(InspectTextTest, SixDigitsNoiseAsZeroAndTheExactValuesBeside) {
  ProbeResult p;
  p.point = {1234567, 0.5, -7.105427357601002e-15};
  p.du = {-7.105427357601002e-15, 304.19999999999993, -212.72040000000004};
  p.dv = {1.5e-7, 0, 2e-7};
  p.normal_defined = false;
  p.terms = {{"A", 0.25, {4, 0, 0}}, {"B", 0.75, {0, 8, 1e-12}}, {"C", 3e-15, {0, 0, 3e-9}}};
  const ProbeText text = ProbeTextOf(Probed(p), ProbeSpot{0, 0.123, 1});
  EXPECT_EQ(text.point,
            "u = 0.123, v = 1\nS = (1.23457e6, 0.5, 0)\nS_u = (0, 304.2, -212.72)\n"
            "S_v = (1.5e-7, 0, 2e-7)\nS_uu = (0, 0, 0)\nS_uv = (0, 0, 0)\nS_vv = (0, 0, 0)\n"
            "normal = undefined: S_u x S_v vanishes here\n"
            "curvature = undefined: S_u x S_v vanishes here");
  EXPECT_EQ(text.point_exact,
            "u = 0.123, v = 1\nS = (1234567, 0.5, -7.105427357601002e-15)\n"
            "S_u = (-7.105427357601002e-15, 304.19999999999993, -212.72040000000004)\n"
            "S_v = (1.5e-07, 0, 2e-07)\nS_uu = (0, 0, 0)\nS_uv = (0, 0, 0)\nS_vv = (0, 0, 0)\n"
            "normal = undefined: S_u x S_v vanishes here\n"
            "curvature = undefined: S_u x S_v vanishes here");
  // The vectors' column is read as one, against its largest component (8).
  ASSERT_EQ(text.rows.size(), 4u);
  EXPECT_EQ(text.rows[0].coefficient->text, "0.25");
  EXPECT_EQ(text.rows[2].coefficient->text, "0");  // 3e-15 beside 0.75
  EXPECT_EQ(text.rows[2].coefficient->exact, "3e-15");
  EXPECT_EQ(text.rows[1].vector.text, "(0, 8, 0)");
  EXPECT_EQ(text.rows[1].vector.exact, "(0, 8, 1e-12)");
  EXPECT_EQ(text.rows[2].vector.text, "(0, 0, 0)");  // 3e-9 on its own would show
  EXPECT_EQ(text.rows[3].label, "sum = S");
  EXPECT_EQ(text.rows[3].vector.text, "(1, 6, 0)");  // 0.25 (4, 0, 0) + 0.75 (0, 8, 1e-12)
}

TEST(InspectTextTest, ASpotWithNoPointSaysWhy) {
  const Outcome<ProbeResult> none{std::nullopt, "Floating point division by zero"};
  const ProbeText text = ProbeTextOf(none, ProbeSpot{0, 0.25, 1});
  EXPECT_EQ(text.point, "u = 0.25, v = 1: no point (Floating point division by zero)");
  EXPECT_FALSE(text.point_exact);
  EXPECT_TRUE(text.rows.empty());
}

TEST(InspectTextTest, TheSeamTableIsReadAsOne) {
  SeamReport report;
  report.samples = {Sample(0, 0, 3e-14, 180), Sample(0.5, 2.5e-10, 1.25, 0)};
  report.continuity = 0;
  const SeamText text = SeamTextOf({report, std::nullopt});
  ASSERT_EQ(text.rows.size(), 2u);
  const char* const shown[][4] = {{"0", "0", "0", "180"}, {"0.5", "0", "1.25", "0"}};
  for (std::size_t row = 0; row < 2; ++row) {
    ASSERT_EQ(text.rows[row].size(), std::size(kSeamColumns));
    for (std::size_t column = 0; column < 4; ++column)
      EXPECT_EQ(text.rows[row][column].text, shown[row][column]) << row << ", " << column;
  }
  EXPECT_EQ(text.rows[0][2].exact, "3e-14");
  EXPECT_EQ(text.rows[1][1].exact, "2.5e-10");  // below 1e-9 of 180
  EXPECT_EQ(text.verdict,
            "Continuity across the seam: C0 (a jump counts as zero within 1e-12 of the quantities it "
            "compares)");
  const SeamText none = SeamTextOf({std::nullopt, "Floating point overflow"});
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.verdict, "No seam: Floating point overflow");
}

// Each kind of curvature is read against its own largest size on both
// sides, far below the jumps; a side with no normal says so.
TEST(InspectTextTest, TheSeamsCurvaturesBesideTheJumps) {
  SeamSample a = Sample(0, 0, 0, 480), b = Sample(1, 0, 0, 120);
  a.first_curvature = {true, 0.006, 1.25e-5, 0.004};
  a.second_curvature = {true, -0.009, -2e-5, -0.0055};
  b.first_curvature = {true, 3e-13, 1e-18, 0.0025};
  SeamReport report;
  report.samples = {a, b};
  const SeamText text = SeamTextOf({report, std::nullopt});
  ASSERT_EQ(text.rows.size(), 2u);
  const char* const shown[][6] = {{"0.006", "-0.009", "1.25e-5", "-2e-5", "0.004", "-0.0055"},
                                  {"0", "no normal", "0", "no normal", "0.0025", "no normal"}};
  for (std::size_t row = 0; row < 2; ++row) {
    ASSERT_EQ(text.rows[row].size(), std::size(kSeamColumns));
    for (std::size_t column = 0; column < 6; ++column)
      EXPECT_EQ(text.rows[row][column + 4].text, shown[row][column]) << row << ", " << column;
  }
  EXPECT_EQ(text.rows[1][4].exact, "3e-13");
  EXPECT_STREQ(kSeamColumns[4], "k across, patch 1");
  EXPECT_STREQ(kSeamColumns[9], "H, patch 2");
}

}  // namespace
