#include "Graph3d/DoubleDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

// The double-double must be exact wherever the exact result fits its 106
// bits, and never turn an overflow into a NaN: the oracles are exact sums
// and products held in the 80-bit type (64 bits), which fit there.
namespace {

long double Exact(DoubleDouble x) { return static_cast<long double>(x.Hi()) + x.Lo(); }

// A double with at most `bits` significant bits.
double Narrow(std::mt19937_64& random, int bits, int exponent) {
  const std::uint64_t mantissa = (random() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
  return std::ldexp(static_cast<double>(mantissa), exponent - bits);
}

TEST(DoubleDoubleTest, ProductsAndSumsOfNarrowDoublesAreExact) {
  std::mt19937_64 random(7);
  for (int k = 0; k < 2000; ++k) {
    const double a = Narrow(random, 32, int(random() % 40) - 20);
    const double b = (random() & 1 ? -1 : 1) * Narrow(random, 32, int(random() % 40) - 20);
    ASSERT_EQ(Exact(DoubleDouble(a) * b), static_cast<long double>(a) * b) << a << " * " << b;
    // Sums a double cannot hold: 1 + a tiny part.
    const double tiny = std::ldexp(a, -60);
    ASSERT_EQ(Exact(DoubleDouble(1) + tiny), 1.0L + tiny) << tiny;
  }
}

TEST(DoubleDoubleTest, QuotientsOfWholeNumbersAreExactWhereTheyAreWhole) {
  // n! / ((n - k)! k!) for every net degree up to 25, against the binomials
  // counted out by Pascal's rule.
  DoubleDouble factorial[26] = {1};
  for (int n = 1; n <= 25; ++n) factorial[n] = factorial[n - 1] * n;
  std::int64_t pascal[26][26] = {};
  for (int n = 0; n <= 25; ++n)
    for (int k = 0; k <= n; ++k) pascal[n][k] = k == 0 || k == n ? 1 : pascal[n - 1][k - 1] + pascal[n - 1][k];
  for (int n = 0; n <= 25; ++n)
    for (int k = 0; k <= n; ++k) {
      const DoubleDouble quotient = (factorial[n] / factorial[n - k]) / factorial[k];
      EXPECT_EQ(quotient.Hi(), static_cast<double>(pascal[n][k])) << n << " over " << k;
      EXPECT_EQ(quotient.Lo(), 0) << n << " over " << k;
    }
  EXPECT_EQ(Exact(factorial[25]), 15511210043330985984000000.0L);
}

TEST(DoubleDoubleTest, ADivisionIsWithinItsPrecision) {
  const DoubleDouble third = DoubleDouble(1) / 3;
  EXPECT_LT(std::fabs(static_cast<long double>((third * 3 - 1).Hi())), 1e-31L);
  EXPECT_EQ(static_cast<double>(third), 1.0 / 3);
}

TEST(DoubleDoubleTest, ConvertsToTheNearestDouble) {
  const double half_ulp = std::ldexp(1.0, -53);
  // Just above the tie between 1 and the next double: rounds up.
  EXPECT_EQ(static_cast<double>(DoubleDouble(1) + half_ulp + std::ldexp(1.0, -100)), 1 + 2 * half_ulp);
  // Just below it: rounds down.
  EXPECT_EQ(static_cast<double>(DoubleDouble(1) + half_ulp - std::ldexp(1.0, -100)), 1.0);
  EXPECT_EQ(static_cast<double>(DoubleDouble{0.1L}), 0.1);
}

TEST(DoubleDoubleTest, ComparesBeyondTheHighPart) {
  const DoubleDouble above = DoubleDouble(1) + std::ldexp(1.0, -80);
  EXPECT_TRUE(above > 1);
  EXPECT_TRUE(1 < above);
  EXPECT_TRUE(above >= above);
  EXPECT_FALSE(above <= 1);
  EXPECT_TRUE(DoubleDouble(1) <= 1);
  EXPECT_NE(above, DoubleDouble(1));
}

TEST(DoubleDoubleTest, TruncatesTowardZeroThroughTheLowPart) {
  const DoubleDouble below_five = DoubleDouble(5) - std::ldexp(1.0, -70);
  EXPECT_EQ(Exact(Trunc(below_five)), 4.0L);
  EXPECT_EQ(Exact(Trunc(-below_five)), -4.0L);
  EXPECT_EQ(Exact(Trunc(DoubleDouble(2.5))), 2.0L);
  EXPECT_EQ(Exact(Trunc(DoubleDouble(-2.5))), -2.0L);
}

TEST(DoubleDoubleTest, OverflowIsAnInfinityAndHugeFactorsStayExact) {
  constexpr double kMax = std::numeric_limits<double>::max();
  EXPECT_EQ(static_cast<double>(DoubleDouble(kMax) * 2), HUGE_VAL);
  EXPECT_EQ(static_cast<double>(DoubleDouble(-kMax) * 2), -HUGE_VAL);
  EXPECT_EQ(static_cast<double>(DoubleDouble(kMax) + kMax), HUGE_VAL);
  EXPECT_EQ(static_cast<double>(DoubleDouble(1) / 0.0), HUGE_VAL);
  EXPECT_TRUE(std::isnan(static_cast<double>(DoubleDouble(0) / 0.0)));
  // A factor too large to split directly is split scaled down.
  const double huge = std::ldexp(static_cast<double>((1u << 31) + 1u), 969);
  EXPECT_EQ(Exact(DoubleDouble(huge) * 3.0), static_cast<long double>(huge) * 3);
}

TEST(DoubleDoubleTest, ExpSinAndCosAgreeWithTheirIdentitiesAndTheWideLibrary) {
  constexpr long double kTolerance = 2e-30L;
  // Exact values and identities held far beyond the 80-bit type's 64 bits.
  EXPECT_EQ(Exact(Exp(DoubleDouble(0))), 1.0L);
  EXPECT_EQ(Exact(Sin(DoubleDouble(0))), 0.0L);
  EXPECT_EQ(Exact(Cos(DoubleDouble(0))), 1.0L);
  for (const double x : {-7.5, -1.0, -0.3, 0.25, 1.0, 2.0, 3.9, 6.283185307179586, 20.0}) {
    const DoubleDouble wide = DoubleDouble(x) + std::ldexp(x, -60);
    const DoubleDouble product_less_one = Exp(wide) * Exp(-wide) - 1;
    EXPECT_LT(std::fabs(product_less_one.Hi()), kTolerance) << x;
    const DoubleDouble pythagoras_less_one = Sin(wide) * Sin(wide) + Cos(wide) * Cos(wide) - 1;
    EXPECT_LT(std::fabs(pythagoras_less_one.Hi()), kTolerance) << x;
    // And the 80-bit library's values, to its own precision (a few of its ulps).
    const long double x80 = static_cast<long double>(x) + std::ldexp(static_cast<long double>(x), -60);
    EXPECT_NEAR(static_cast<double>(Exact(Exp(wide)) / std::exp(x80) - 1), 0, 1e-18) << x;
    EXPECT_NEAR(static_cast<double>(Exact(Sin(wide)) - std::sin(x80)), 0, 1e-18) << x;
    EXPECT_NEAR(static_cast<double>(Exact(Cos(wide)) - std::cos(x80)), 0, 1e-18) << x;
  }
  EXPECT_EQ(static_cast<double>(Exp(DoubleDouble(1000))), HUGE_VAL);
  EXPECT_EQ(static_cast<double>(Exp(DoubleDouble(-1000))), 0);
}

}  // namespace
