#include "surfaces/CoonsCubic.h"
#include "surfaces/Cornerweave.h"

#include <gtest/gtest.h>

#include "surfaces/Real48.h"

namespace {

TEST(CoonsBasisTest, ValuesAtEndsAndMiddleAsSixByteReals) {
  struct Case {
    double t;
    double numerators[4];
    double denominator;
  };
  const Case cases[] = {{0, {1, 4, 1, 0}, 36}, {1, {0, 1, 4, 1}, 36}, {0.5, {1, 23, 23, 1}, 288}};
  for (const Case& c : cases)
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(CoonsBasis(k, c.t), RoundToReal48(c.numerators[k] / c.denominator))
          << k << " at " << c.t;
}

TEST(CoonsBasisTest, SumsToOneSixthAndTakesItsParameterRounded) {
  for (double t = 0; t <= 1; t += 0.125) {
    double sum = 0;
    for (int k = 0; k < 4; ++k) sum += CoonsBasis(k, t);
    EXPECT_NEAR(sum, 1.0 / 6, 1e-12) << t;
  }
  EXPECT_EQ(CoonsBasis(3, 0.1), CoonsBasis(3, RoundToReal48(0.1)));
  EXPECT_EQ(CoonsBasis(3, 0.1), RoundToReal48(CoonsBasis(3, 0.1)));
}

struct PointCase {
  double u, v;
  TPoint3D want;
};

TEST(CornerweaveSurfaceTest, CornersAndCentre) {
  cornerweave::ReadParameters();
  const PointCase cases[] = {
      {0, 0, {-25.0 / 18, -875.0 / 648, 305.0 / 324}},
      {1, 1, {25.0 / 18, 125.0 / 81, 545.0 / 324}},
      {0.5, 0.5, {0, 575.0 / 20736, 18545.0 / 6912}},
  };
  for (const PointCase& c : cases) {
    TPoint3D R;
    cornerweave::SurfacePoint(R, c.u, c.v);
    // The blending values carry 39-bit fractions: about 1e-12 relative.
    EXPECT_NEAR(R.x, c.want.x, 1e-10) << c.u << "," << c.v;
    EXPECT_NEAR(R.y, c.want.y, 1e-10) << c.u << "," << c.v;
    EXPECT_NEAR(R.z, c.want.z, 1e-10) << c.u << "," << c.v;
  }
}

TEST(CornerweaveSurfaceTest, PatchPointRoundsItsParameters) {
  cornerweave::ReadParameters();
  TPoint3D exact, rounded;
  cornerweave::SurfacePoint(exact, 0.1, 0.7);
  cornerweave::SurfacePoint(rounded, RoundToReal48(0.1), RoundToReal48(0.7));
  EXPECT_EQ(exact, rounded);
}

}  // namespace
