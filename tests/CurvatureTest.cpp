#include <gtest/gtest.h>

#include <cmath>

#include "surfaces/Curvature.h"
#include "Graph3d/Vector3D.h"

namespace {

// Surfaces whose curvatures are known in closed form, as jets at (u, v).
SurfaceJet PlaneJet(double, double) { return {{}, {3, 0, 0}, {1, 2, 0}, {}, {}, {}}; }

// z = x y as (u, v, u v): K = -1 / (1 + u^2 + v^2)^2, H = -u v / (1 + u^2 + v^2)^(3/2).
SurfaceJet SaddleJet(double u, double v) {
  return {{u, v, u * v}, {1, 0, v}, {0, 1, u}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}};
}

// The same saddle with x = s + t, y = t: a parametrization whose tangents are
// not orthogonal (F != 0); its curvatures at a point are the saddle's there.
SurfaceJet ShearedSaddleJet(double s, double t) {
  const double x = s + t, y = t;
  return {{x, y, x * y}, {1, 0, y}, {1, 1, x + y}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
}

// A circular cylinder of radius r about z: (r cos u, r sin u, v); du x dv
// points outwards, so it bends away from its normal: k1 = 0, k2 = -1/r.
SurfaceJet CylinderJet(double r, double u, double v) {
  return {{r * std::cos(u), r * std::sin(u), v},
          {-r * std::sin(u), r * std::cos(u), 0},
          {0, 0, 1},
          {-r * std::cos(u), -r * std::sin(u), 0},
          {0, 0, 0},
          {0, 0, 0}};
}

// A sphere of radius R by longitude u and latitude v: every direction is
// principal, k = -1/R with du x dv outwards... here it points inwards (a
// left-handed parametrization), so k = +1/R.
SurfaceJet SphereJet(double R, double u, double v) {
  const double cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
  return {{R * cu * cv, R * su * cv, R * sv},
          {-R * su * cv, R * cu * cv, 0},
          {-R * cu * sv, -R * su * sv, R * cv},
          {-R * cu * cv, -R * su * cv, 0},
          {R * su * sv, -R * cu * sv, 0},
          {-R * cu * cv, -R * su * cv, -R * sv}};
}

TEST(CurvatureTest, PlaneIsFlat) {
  const CurvatureAt c = CurvatureOf(PlaneJet(0.2, 0.7));
  ASSERT_TRUE(c.defined);
  EXPECT_EQ(c.normal.z, 1);
  EXPECT_EQ(c.gaussian, 0);
  EXPECT_EQ(c.mean, 0);
  EXPECT_EQ(c.k1, 0);
  EXPECT_EQ(c.k2, 0);
}

TEST(CurvatureTest, SaddleMatchesItsClosedForm) {
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {0.5, -0.25}, {1.5, 2.0}, {-3.0, 0.75}}) {
    for (const bool sheared : {false, true}) {
      const CurvatureAt c = sheared ? CurvatureOf(ShearedSaddleJet(u - v, v)) : CurvatureOf(SaddleJet(u, v));
      const double w = 1 + u * u + v * v;
      ASSERT_TRUE(c.defined);
      EXPECT_NEAR(c.gaussian, -1 / (w * w), 1e-15) << u << "," << v << " sheared " << sheared;
      EXPECT_NEAR(c.mean, -u * v / std::pow(w, 1.5), 1e-15) << u << "," << v;
      EXPECT_NEAR(c.k1 * c.k2, c.gaussian, 1e-15);
      EXPECT_NEAR((c.k1 + c.k2) / 2, c.mean, 1e-15);
      EXPECT_GE(c.k1, c.k2);
    }
  }
}

TEST(CurvatureTest, SaddlePrincipalDirectionsAtItsCentreAreTheDiagonals) {
  const CurvatureAt c = CurvatureOf(SaddleJet(0, 0));
  EXPECT_DOUBLE_EQ(c.k1, 1);
  EXPECT_DOUBLE_EQ(c.k2, -1);
  // z = x y rises along x = y: that is where it bends towards its normal
  // (0, 0, 1). A direction's sign is either.
  const TPoint3D rising{std::sqrt(0.5), std::sqrt(0.5), 0}, falling{std::sqrt(0.5), -std::sqrt(0.5), 0};
  EXPECT_NEAR(std::fabs(VecDot(c.direction1, rising)), 1, 1e-15);
  EXPECT_NEAR(std::fabs(VecDot(c.direction2, falling)), 1, 1e-15);
  EXPECT_NEAR(VecDot(c.direction1, c.direction2), 0, 1e-15);
}

TEST(CurvatureTest, CylinderBendsOneWay) {
  for (const double r : {0.5, 2.0, 150.0})
    for (const double u : {0.0, 0.8, 2.5}) {
      const CurvatureAt c = CurvatureOf(CylinderJet(r, u, 0.3));
      ASSERT_TRUE(c.defined);
      EXPECT_NEAR(c.gaussian, 0, 1e-15 / (r * r));
      EXPECT_NEAR(c.mean, -1 / (2 * r), 1e-15 / r);
      EXPECT_NEAR(c.k1, 0, 1e-15 / r);
      EXPECT_NEAR(c.k2, -1 / r, 1e-15 / r);
      // k1's direction is the ruling, along z.
      EXPECT_NEAR(std::fabs(c.direction1.z), 1, 1e-12);
    }
}

TEST(CurvatureTest, SphereIsUmbilic) {
  const double R = 40;
  const CurvatureAt c = CurvatureOf(SphereJet(R, 0.3, 0.4));
  ASSERT_TRUE(c.defined);
  EXPECT_NEAR(c.k1, c.k2, 1e-15);
  EXPECT_NEAR(std::fabs(c.mean), 1 / R, 1e-15);
  EXPECT_NEAR(c.gaussian, 1 / (R * R), 1e-17);
  EXPECT_NEAR(VecDot(c.direction1, c.normal), 0, 1e-15);
  EXPECT_NEAR(std::hypot(c.direction1.x, c.direction1.y, c.direction1.z), 1, 1e-15);
}

TEST(CurvatureTest, NoNormalNoCurvature) {
  SurfaceJet collapsed = SaddleJet(0.5, 0.5);
  collapsed.dv = {0, 0, 0};
  SurfaceJet parallel = SaddleJet(0.5, 0.5);
  parallel.dv = {2, 0, 1};  // 2 du
  for (const SurfaceJet& jet : {collapsed, parallel}) {
    const CurvatureAt c = CurvatureOf(jet);
    EXPECT_FALSE(c.defined);
    EXPECT_EQ(c.gaussian, 0);
    EXPECT_EQ(c.mean, 0);
  }
}

}  // namespace
