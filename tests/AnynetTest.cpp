#include "surfaces/Anynet.h"

#include <gtest/gtest.h>

#include "Graph3d/FloatFault.h"

namespace {

using namespace anynet;

TEST(AnynetRoutinesTest, FactorialBinomialPower) {
  EXPECT_EQ(Factorial(0), 1);
  EXPECT_EQ(Factorial(1), 1);
  EXPECT_EQ(Factorial(-4), 1);
  EXPECT_EQ(Factorial(5), 120);
  EXPECT_EQ(Factorial(12), 479001600);
  EXPECT_EQ(Factorial(13), 1932053504);  // wraps in 32 bits, as documented
  const int binomials[] = {1, 5, 10, 10, 5, 1};
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(Binomial(5, k), binomials[k]) << k;
  EXPECT_EQ(Binomial(12, 6), 924);
  EXPECT_EQ(IntPower(0, 0), 1);
  EXPECT_EQ(IntPower(0.5, 3), 0.125L);
  EXPECT_EQ(IntPower(2, -2), 0.25L);
  EXPECT_THROW(IntPower(0, -1), FloatFault);
}

TEST(AnynetRoutinesTest, BernsteinAtEndsAndMiddle) {
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(Bernstein(i, 0), i == 0 ? 1 : 0) << i;
    EXPECT_EQ(Bernstein(i, 1), i == 5 ? 1 : 0) << i;
  }
  const double middle[] = {1, 5, 10, 10, 5, 1};
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(Bernstein(i, 0.5), middle[i] / 32) << i;
}

TEST(AnynetSurfaceTest, CornersAndCentre) {
  ReadParameters();
  struct Case {
    double u, v;
    TPoint3D want;
  };
  const Case cases[] = {
      {0, 0, {-250, -250, 50}},  {0, 1, {250, -250, -90}},        {1, 0, {-250, 250, -200}},
      {1, 1, {250, 250, -250}}, {0.5, 0.5, {0, 0, 175.25390625}},
  };
  for (const Case& c : cases) {
    TPoint3D R;
    SurfacePoint(R, c.u, c.v);
    EXPECT_EQ(R, c.want) << c.u << "," << c.v << " gives " << R.x << " " << R.y << " " << R.z;
  }
}

}  // namespace
