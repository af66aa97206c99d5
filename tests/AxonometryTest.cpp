#include "Graph3d/Axonometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Graph3d/Draw3D.h"
#include "Graph3d/FloatFault.h"
#include "Graph3d/ProjectionModes.h"
#include "Graph3d/Vector3D.h"

namespace {

// One pair of angles in degrees and the picture direction (u, v) expected for each space axis.
struct AxonometryCase {
  const char* name;
  double A, B;
  TAxonMatrix want;  // to three decimals
};

const AxonometryCase kAxonometryCases[] = {
    {"StartAngles", 20, 30, {{-0.342, -0.470}, {0.940, -0.171}, {0, 0.866}}},
    {"Symmetric", 45, 30, {{-0.707, -0.354}, {0.707, -0.354}, {0, 0.866}}},
    {"OneQuarterTurn", 135, 30, {{-0.707, 0.354}, {-0.707, -0.354}, {0, 0.866}}},
    {"AtOrAbove270", 300, 30, {{0.866, -0.25}, {0.5, 0.433}, {0, 0.866}}},
};

// googletest finds this by argument lookup and prints the case's name instead of its bytes.
void PrintTo(const AxonometryCase& c, std::ostream* out) { *out << c.name; }

class AxonometryCaseTest : public testing::TestWithParam<AxonometryCase> {};

TEST_P(AxonometryCaseTest, MatrixRows) {
  const AxonometryCase& c = GetParam();
  const TAxonMatrix m = ComputeAxonometry(c.A, c.B).matrix;
  const double tolerance = 5e-4;  // the values are given to three decimals
  EXPECT_NEAR(m.x.u, c.want.x.u, tolerance);
  EXPECT_NEAR(m.x.v, c.want.x.v, tolerance);
  EXPECT_NEAR(m.y.u, c.want.y.u, tolerance);
  EXPECT_NEAR(m.y.v, c.want.y.v, tolerance);
  // Exact, without tolerance: the z axis has to stand upright in the picture.
  EXPECT_EQ(m.z.u, 0);
  EXPECT_NEAR(m.z.v, c.want.z.v, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Angles, AxonometryCaseTest, testing::ValuesIn(kAxonometryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AxonometryTest, StartViewDirection) {
  // The direction is (cos A cos B, sin A cos B, sin B): for 20 and 30 degrees, 0.940 * 0.866 =
  // 0.814, 0.342 * 0.866 = 0.296, and 0.5.
  const TPoint3D v = ComputeAxonometry(20, 30).view_dir;
  EXPECT_NEAR(v.x, 0.814, 5e-4);
  EXPECT_NEAR(v.y, 0.296, 5e-4);
  EXPECT_NEAR(v.z, 0.5, 1e-15);
}

// The trace-triangle construction is the orthographic axonometry in closed form.
TEST(AxonometryTest, EqualsClosedFormOverAGridOfAngles) {
  for (int A = 1; A < 360; A += 7) {
    if (A % 90 == 0) continue;
    // B stays strictly between 0 and 90, while A passes through all four quadrants, so each sign
    // of sine and cosine occurs.
    for (int B = 1; B < 90; B += 4) {
      const TAxonMatrix m = ComputeAxonometry(A, B).matrix;
      const double a = A * M_PI / 180, b = B * M_PI / 180;
      const double tolerance = 1e-9;
      SCOPED_TRACE(testing::Message() << "A=" << A << " B=" << B);
      EXPECT_NEAR(m.x.u, -std::sin(a), tolerance);
      EXPECT_NEAR(m.x.v, -std::cos(a) * std::sin(b), tolerance);
      EXPECT_NEAR(m.y.u, std::cos(a), tolerance);
      EXPECT_NEAR(m.y.v, -std::sin(a) * std::sin(b), tolerance);
      EXPECT_EQ(m.z.u, 0);
      EXPECT_NEAR(m.z.v, std::cos(b), tolerance);
      const TPoint3D v = ComputeAxonometry(A, B).view_dir;
      EXPECT_NEAR(v.x, std::cos(a) * std::cos(b), tolerance);
      EXPECT_NEAR(v.y, std::sin(a) * std::cos(b), tolerance);
    }
  }
}

TEST(AxonometryTest, RadiansInExtendedPrecision) {
  EXPECT_EQ(DegreesToRadians(180), M_PI);
  // The product is formed in long double and rounded to double once. The order of the factors
  // matters too, because the comparison is exact.
  EXPECT_EQ(DegreesToRadians(30), static_cast<double>(3.141592653589793238462643383279502884L *
                                                       30 * (1.0L / 180)));
}

TEST(AxonometryTest, ZeroAngleIsADivisionByZero) {
  // Either angle being zero is enough, so each pair has one zero and one good value.
  for (const auto& [A, B] : {std::pair{0.0, 30.0}, std::pair{20.0, 0.0}}) {
    try {
      ComputeAxonometry(A, B);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "no fault at " << A << "/" << B;
    } catch (const FloatFault& fault) {
      EXPECT_STREQ(fault.what(), kDivisionByZeroText);
    }
  }
}

TEST(AxonometryTest, ProjectPointOfAxesAndOrigin) {
  TDraw3D view;
  // Set to another mode first, so that the 1 below must come from SetAxonometry.
  view.ProjMode = 3;
  view.SetAxonometry(20, 30);
  EXPECT_EQ(view.ProjMode, 1);
  const PicturePoint up = view.ProjectPoint({0, 0, 1});
  EXPECT_EQ(up.u, 0);
  EXPECT_EQ(up.v, std::cos(DegreesToRadians(30)));
  const PicturePoint origin = view.ProjectPoint({0, 0, 0});
  EXPECT_EQ(origin.u, 0);
  EXPECT_EQ(origin.v, 0);
}

TEST(VectorTest, SubDotLength) {
  const TPoint3D d = VecSub({1, 2, 3}, {4, 6, 3});
  // The second argument minus the first: 4 - 1, 6 - 2, 3 - 3. The length is then the 3-4-5
  // triangle's.
  EXPECT_EQ(d, (TPoint3D{3, 4, 0}));
  EXPECT_EQ(VecDot({1, 2, 3}, {4, 5, 6}), 32);
  EXPECT_EQ(VecLength(d), 5);
}

TEST(ProjectionModesTest, SphereProjectOntoTheEyesSphere) {
  const TPoint3D p = SphereProject({0, 0, 3}, {0, 0, -5});
  EXPECT_EQ(p, (TPoint3D{0, 0, 1}));
  // A point that coincides with the eye gives no direction to project along.
  EXPECT_THROW(SphereProject({0, 0, 3}, {0, 0, 3}), FloatFault);
}

TEST(ProjectionModesTest, CentralProjectMeetsThePlaneThroughTheOrigin) {
  // Eye on the z axis, picture plane z = 0.
  const TPoint3D p = CentralProject({0, 0, 4}, {0, 0, 1}, {1, 1, 2});
  // The ray from the eye drops 2 in z on its way to the point and needs 4 to reach the plane, so x
  // and y double from 1 to 2.
  EXPECT_EQ(p, (TPoint3D{2, 2, 0}));
  // At z = 4 the point is level with the eye, so the ray runs parallel to the plane and never
  // meets it.
  EXPECT_THROW(CentralProject({0, 0, 4}, {0, 0, 1}, {1, 0, 4}), FloatFault);
}

}  // namespace

// Why the view steps over 90, 180 and 270 (and 360) when it turns: there the
// reduced angle is a quarter turn, cos of it is rounding noise (6e-17), the
// x axis's trace point lies 1.6e16 out, and the cosine c1 of the
// construction comes out just beyond 1, so √(1 - c1²) is invalid.
TEST(AxonometryTest, QuarterTurnsAreInvalidOperations) {
  for (double A : {90.0, 180.0, 270.0, 360.0}) {
    SCOPED_TRACE(A);
    try {
      ComputeAxonometry(A, 30);
      ADD_FAILURE() << "drawn";
    } catch (const FloatFault& fault) {
      EXPECT_STREQ(fault.what(), kInvalidOperationText);
    }
    // A degree either side draws.
    EXPECT_NO_THROW(ComputeAxonometry(A - 1, 30));
  }
  EXPECT_NO_THROW(ComputeAxonometry(359, 89));
}
