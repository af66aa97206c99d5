// The basis plot's values and texts, one rule for both faces.
#include <gtest/gtest.h>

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

}  // namespace
