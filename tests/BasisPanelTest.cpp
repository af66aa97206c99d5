// The basis plot's values and texts, one rule for both faces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Picture/BasisPanel.h"
#include "ProgramTable/ProgramTable.h"

namespace {

TEST(BasisPanelTest, TitlesAndTopEdgeReadAsTheProbesNumbers) {
  const ProgramRecord& cornerweave = *FindProgram("cornerweave");
  const SurfaceState state{cornerweave.module.BuiltInData(), {}, false};
  const BasisPanel along_u = BasisPanelOf(*cornerweave.module.blends, state, true, 0.125, 0.5);
  const BasisPanel along_v = BasisPanelOf(*cornerweave.module.blends, state, false, 0.125, 0.5);
  EXPECT_EQ(along_u.title, "along u (v = 0.5)");
  EXPECT_EQ(along_v.title, "along v (u = 0.125)");
  // The Coons cubic blends are the uniform B-spline basis over 6: the
  // largest, N1 at t = 0 or N2 at t = 1, is (4/6)/6 = 1/9.
  EXPECT_NEAR(along_u.high, 1.0 / 9, 1e-12);  // the blends take the 6-byte real
  EXPECT_EQ(along_u.low, 0);
  EXPECT_EQ(along_u.top, "0.111");
  ASSERT_EQ(along_u.curves.size(), 4u);
  EXPECT_EQ(along_u.curves[0].size(), std::size_t(kBasisSamples));
}

// A family that says the other parameter does not matter keeps its curves
// while only that parameter moves; its values must then be the same at
// every other parameter. The rational basis's are not (a weight above 1 pulls
// them), and it says so.
TEST(BasisPanelTest, OnlyAFamilyThatSaysSoChangesWithTheOtherParameter) {
  for (const ProgramRecord& program : AllPrograms()) {
    const BlendFamily& blends = *program.module.blends;
    SurfaceState state{program.module.BuiltInData(), {}, false};
    for (auto& row : state.weights) row.fill(1);
    state.weights[1][2] = 40;
    bool changed = false;
    for (const bool along_u : {true, false}) {
      const std::size_t count = blends.CountAlong(state, along_u);
      std::vector<double> at_low(count), at_high(count);
      for (const double t : {0.0, 0.3, 0.75}) {
        blends.Values(state, along_u, t, 0.2, at_low.data());
        blends.Values(state, along_u, t, 0.7, at_high.data());
        changed |= at_low != at_high;
      }
    }
    EXPECT_EQ(changed, blends.other_matters) << program.name;
  }
}

TEST(BasisPanelTest, AFlatPlotIsAUnitHigh) {
  // A family whose functions are all 0 (no patch at all): 0 to 1, "1" on top.
  static const char* const kNames[] = {"zero"};
  const BlendFamily flat{"flat", kNames, {}, [](const SurfaceState&, bool, double, double, double* out) {
                           out[0] = 0;
                         }};
  const BasisPanel panel = BasisPanelOf(flat, SurfaceState{}, true, 0.5, 0.5);
  EXPECT_EQ(panel.low, 0);
  EXPECT_EQ(panel.high, 1);
  EXPECT_EQ(panel.top, "1");
}

// A family with 1 - t and t along u, and along v three functions with long
// names of which the first has no value at t = 1/2; a type of 10-pixel
// lines, an ascent of 8 and 6 pixels a letter; a plot of 520 x 200.
const char* const kAlongU[] = {"1 - t", "t"};
const char* const kAlongV[] = {"aaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbb", "ccccccccccccccc"};
const BlendFamily kLines{"lines", kAlongU, kAlongV, [](const SurfaceState&, bool along_u, double t, double, double* out) {
                           if (along_u) {
                             out[0] = 1 - t, out[1] = t;
                           } else {
                             out[0] = t == 0.5 ? std::numeric_limits<double>::quiet_NaN() : t;
                             out[1] = out[2] = 0;
                           }
                         }};
const PlotType kType{10, 8, [](const std::string& text) { return 6.0 * text.size(); }};

BasisPlotHalf HalfOf(bool along_u, double u, double v) {
  return BasisPlotHalfOf(BasisPanelOf(kLines, SurfaceState{}, along_u, u, v), kLines.NamesAlong(along_u), along_u,
                         along_u ? u : v, 520, 200, kType);
}

void ExpectAt(const PlotPoint& p, double x, double y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

// Left half: the plot from x 28 to 260 - 8, from y 28 down to the names' row
// (200 - 4 - 10 = 186) less a line and 2: 174; values 0..1 over its 146
// pixels.
TEST(BasisPanelTest, TheLeftHalfIsLaidOutInPixels) {
  const BasisPlotHalf half = HalfOf(true, 0.25, 0.5);
  EXPECT_EQ(half.plot.x, 28);
  EXPECT_EQ(half.plot.y, 28);
  EXPECT_EQ(half.plot.width, 224);
  EXPECT_EQ(half.plot.height, 146);
  ExpectAt(half.zero.from, 28, 174);
  ExpectAt(half.zero.to, 252, 174);
  ExpectAt(half.marker.from, 28 + 0.25 * 224, 174);  // u = 0.25, from low to high
  ExpectAt(half.marker.to, 84, 28);
  ASSERT_EQ(half.curves.size(), 2u);
  ASSERT_EQ(half.curves[0].size(), 1u);
  ASSERT_EQ(half.curves[0][0].size(), std::size_t(kBasisSamples));
  ExpectAt(half.curves[0][0].front(), 28, 28);  // 1 - t from 1
  ExpectAt(half.curves[0][0][50], 28 + 112, 174 - 73);
  ExpectAt(half.curves[1][0].back(), 252, 28);  // t to 1
  EXPECT_EQ(half.colors[0], (Rgb{0, 114, 178}));
  EXPECT_EQ(half.colors[1], (Rgb{213, 94, 0}));

  EXPECT_EQ(half.title.text, "along u (v = 0.5)");
  EXPECT_TRUE(half.title.from_top);
  ExpectAt(half.title.at, 4, 4);
  EXPECT_EQ(half.top.text, "1");
  ExpectAt(half.top.at, 2, 32);  // the top edge's level, 4 down
  ASSERT_EQ(half.axis_labels.size(), 2u);
  EXPECT_EQ(half.axis_labels[0].text, "0");
  ExpectAt(half.axis_labels[0].at, 24, 174 + 1 + 8);
  EXPECT_EQ(half.axis_labels[1].text, "1");
  ExpectAt(half.axis_labels[1].at, 248, 183);
  // Both names in one row: 28, then 28 + 30 + the gap of 10.
  ASSERT_EQ(half.names.size(), 2u);
  EXPECT_EQ(half.names[0].text, "1 - t");
  ExpectAt(half.names[0].at, 28, 186 + 8);
  ExpectAt(half.names[1].at, 68, 194);
  EXPECT_EQ(half.names[1].color, half.colors[1]);
  EXPECT_EQ(half.names[0].box.y, 186);
  EXPECT_EQ(half.names[0].box.width, 30);
  EXPECT_EQ(half.names[0].box.height, 10);
}

// Right half: the names of 90 pixels wrap after two (288 + 2 * 100 + 90 is
// past 512), so two rows and the plot two lines short of the bottom; a
// value that is not finite breaks its curve in two.
TEST(BasisPanelTest, TheRightHalfWrapsItsNamesAndBreaksACurveAtAValueNotFinite) {
  const BasisPlotHalf half = HalfOf(false, 0.5, 0.75);
  EXPECT_EQ(half.plot.x, 288);
  EXPECT_EQ(half.plot.width, 224);
  EXPECT_EQ(half.plot.height, 176 - 12 - 28);
  ExpectAt(half.marker.to, 288 + 0.75 * 224, 28);
  ASSERT_EQ(half.names.size(), 3u);
  ExpectAt(half.names[0].at, 288, 184);
  ExpectAt(half.names[1].at, 388, 184);
  ExpectAt(half.names[2].at, 288, 194);
  ExpectAt(half.title.at, 264, 4);
  ExpectAt(half.axis_labels[0].at, 284, 173);
  ASSERT_EQ(half.curves[0].size(), 2u);
  EXPECT_EQ(half.curves[0][0].size(), 50u);
  EXPECT_EQ(half.curves[0][1].size(), 50u);
  ExpectAt(half.curves[0][1].front(), 288 + 0.51 * 224, 164 - 0.51 * 136);
}

}  // namespace
