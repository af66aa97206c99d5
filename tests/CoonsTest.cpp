/*
 * Checks that the four Coons basis functions add up to 1/6, and that the basis and the first
 * cornerweave patch give the same result for a parameter and for its six-byte rounding.
 */
#include "surfaces/CoonsCubic.h"
#include "surfaces/Cornerweave.h"

#include <gtest/gtest.h>

#include "surfaces/Real48.h"

namespace {

TEST(CoonsBasisTest, SumsToOneSixthAndTakesItsParameterRounded) {
  // The step 0.125 is exact in binary, so the ninth and last sample is t = 1 itself.
  for (double t = 0; t <= 1; t += 0.125) {
    double sum = 0;
    for (int k = 0; k < 4; ++k) sum += CoonsBasis(k, t);
    EXPECT_NEAR(sum, 1.0 / 6, 1e-12) << t;
  }
  EXPECT_EQ(CoonsBasis(3, 0.1), CoonsBasis(3, RoundToReal48(0.1)));
  // The result is already a six-byte value, so rounding it again changes nothing.
  EXPECT_EQ(CoonsBasis(3, 0.1), RoundToReal48(CoonsBasis(3, 0.1)));
}

TEST(CornerweaveSurfaceTest, PatchPointRoundsItsParameters) {
  const SurfaceState state{cornerweave::BuiltInData(), {}, false};
  TPoint3D exact, rounded;
  cornerweave::kModule.patches[0].SurfacePoint(state, exact, 0.1, 0.7);
  cornerweave::kModule.patches[0].SurfacePoint(state, rounded, RoundToReal48(0.1), RoundToReal48(0.7));
  EXPECT_EQ(exact, rounded);
}

}  // namespace
