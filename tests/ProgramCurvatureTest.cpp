// The curvatures of the programs' own patches where they are known in closed
// form: the jets the shading and the probe read, through each program's bases.
#include <gtest/gtest.h>

#include <cmath>

#include "ProgramTable/ProgramTable.h"
#include "Shading/ProgramJets.h"
#include "surfaces/Curvature.h"

namespace {

// fournet's net of z = x y over x, y in -1..1: with its points evenly spaced
// the bicubic patch is the saddle itself, (2u - 1, 2v - 1, (2u - 1)(2v - 1)).
SurfaceState SaddleNet() {
  const ProgramRecord& fournet = *FindProgram("fournet");
  SurfaceState state{fournet.module.BuiltInData(), {}, false};
  PointGrid& net = state.data[0];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const double x = -1 + 2.0 * i / 3, y = -1 + 2.0 * j / 3;
      net.points[std::size_t(i * 4 + j)] = {x, y, x * y};
    }
  return state;
}

TEST(ProgramCurvatureTest, FournetsSaddleNetHasTheSaddlesCurvature) {
  const ProgramRecord& fournet = *FindProgram("fournet");
  const SurfaceState state = SaddleNet();
  const JetSource jets = JetsOf(fournet.module, state);
  for (const auto& [u, v] : {std::pair{0.5, 0.5}, {0.25, 0.75}, {0.1, 0.3}, {1.0, 0.0}}) {
    const CurvatureAt c = CurvatureOf(jets.jet(0, u, v));
    ASSERT_TRUE(c.defined);
    // For z = x y: K = -1 / (1 + x^2 + y^2)^2, H = -x y / (1 + x^2 + y^2)^(3/2),
    // whatever the (here linear) parametrization.
    const double x = 2 * u - 1, y = 2 * v - 1, w = 1 + x * x + y * y;
    EXPECT_NEAR(c.gaussian, -1 / (w * w), 1e-13) << u << "," << v;
    EXPECT_NEAR(std::fabs(c.mean), std::fabs(x * y) / std::pow(w, 1.5), 1e-13) << u << "," << v;
  }
}

// massnet's net of a circular cylinder of radius r about z: each row a
// rational cubic arc, the quadratic arc of half-angle t (cos t = 1/4, its
// middle weight) raised a degree: weights 1, 1/2, 1/2, 1 (spin edits 100,
// 50, 50, 100), inner points (2A + B) / 3 and (B + 2C) / 3 with A, C the
// ends and B = (4r, 0) where their tangents meet.
TEST(ProgramCurvatureTest, MassnetsCylinderNetBendsOneWayBy1Over2r) {
  const ProgramRecord& massnet = *FindProgram("massnet");
  SurfaceState state{massnet.module.BuiltInData(), {}, false};
  const double r = 120, c = 0.25, s = std::sqrt(1 - c * c);
  const TPoint3D A{r * c, -r * s, 0}, B{r / c, 0, 0}, C{r * c, r * s, 0};
  const TPoint3D arc[4] = {A, {(2 * A.x + B.x) / 3, (2 * A.y + B.y) / 3, 0},
                           {(B.x + 2 * C.x) / 3, (B.y + 2 * C.y) / 3, 0}, C};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      state.data[0].points[std::size_t(i * 4 + j)] = {arc[i].x, arc[i].y, 100.0 * j};
      state.weights[i][j] = i == 1 || i == 2 ? 50 : 100;
    }
  const JetSource jets = JetsOf(massnet.module, state);
  for (const auto& [u, v] : {std::pair{0.5, 0.5}, {0.2, 0.9}, {0.0, 0.1}, {0.85, 0.4}}) {
    const SurfaceJet jet = jets.jet(0, u, v);
    EXPECT_NEAR(std::hypot(jet.point.x, jet.point.y), r, 1e-10 * r);  // on the cylinder
    const CurvatureAt k = CurvatureOf(jet);
    ASSERT_TRUE(k.defined);
    EXPECT_NEAR(k.gaussian, 0, 1e-12 / (r * r)) << u << "," << v;
    EXPECT_NEAR(std::fabs(k.mean), 1 / (2 * r), 1e-10 / r) << u << "," << v;
    EXPECT_NEAR(std::fabs(k.k1) + std::fabs(k.k2), 1 / r, 1e-10 / r);
  }
}

}  // namespace
