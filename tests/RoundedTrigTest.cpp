// The view's sine and cosine against values worked out independently in
// 113-bit arithmetic, each rounded once to a double.
#include "Graph3d/RoundedTrig.h"

#include <gtest/gtest.h>

#include <quadmath.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "Graph3d/Axonometry.h"
#include "Graph3d/DoubleDouble.h"
#include "surfaces/Real48.h"

namespace {

std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The quad value rounded to the nearest double, or nothing where quad's own
// error (an ulp of 113 bits) could put it on either side of a tie.
std::optional<double> Rounded(__float128 exact) {
  const __float128 margin = fabsq(exact) * 0x1p-100Q;
  const double below = static_cast<double>(exact - margin);
  const double above = static_cast<double>(exact + margin);
  if (Bits(below) != Bits(above)) return std::nullopt;
  return below;
}

void ExpectCorrectlyRounded(double x) {
  const std::optional<double> sin = Rounded(sinq(x)), cos = Rounded(cosq(x));
  ASSERT_TRUE(sin && cos) << "the oracle cannot decide at " << x;
  EXPECT_EQ(Bits(RoundedSin(x)), Bits(*sin)) << "sin " << x << ": " << RoundedSin(x) << " for " << *sin;
  EXPECT_EQ(Bits(RoundedCos(x)), Bits(*cos)) << "cos " << x << ": " << RoundedCos(x) << " for " << *cos;
}

// The view takes whole degrees only (the spin edits, the hand's turns and
// the scenes all hold whole numbers): the horizontal angle and its reduced
// working angle within 0..359, the vertical one within 1..89.
TEST(RoundedTrigTest, EveryWholeDegreeOfTheView) {
  for (int degrees = 0; degrees < 360; ++degrees) {
    SCOPED_TRACE(degrees);
    ExpectCorrectlyRounded(DegreesToRadians(degrees));
  }
}

// The view's own values are those, but two sines that keep the desktop
// library's value, a unit in the last place further from zero.
TEST(RoundedTrigTest, TheViewTakesThemButTwoSines) {
  for (int degrees = 0; degrees < 360; ++degrees) {
    const double x = DegreesToRadians(degrees);
    const bool kept = degrees == 297 || degrees == 351;
    EXPECT_EQ(Bits(ViewSin(x)), Bits(kept ? std::nextafter(RoundedSin(x), -HUGE_VAL) : RoundedSin(x)))
        << degrees;
    EXPECT_EQ(Bits(ViewCos(x)), Bits(RoundedCos(x))) << degrees;
  }
}

#ifdef __GLIBC__
// And so the desktop draws every view as it did with its library's values.
TEST(RoundedTrigTest, TheDesktopLibraryGivesTheViewsValues) {
  for (int degrees = 0; degrees < 360; ++degrees) {
    const double x = DegreesToRadians(degrees);
    EXPECT_EQ(Bits(ViewSin(x)), Bits(std::sin(x))) << degrees;
    EXPECT_EQ(Bits(ViewCos(x)), Bits(std::cos(x))) << degrees;
  }
}
#endif

// Anywhere up to the limit, in every quadrant, next to the multiples of
// pi/2 too, where the reduction cancels all but the last bits.
TEST(RoundedTrigTest, RandomArgumentsUpToTheLimit) {
  std::mt19937_64 random(29);
  std::uniform_real_distribution<double> near(-8, 8), far(-kRoundedTrigLimit, kRoundedTrigLimit);
  for (int i = 0; i < 20000; ++i) ExpectCorrectlyRounded(i % 4 == 0 ? far(random) : near(random));
  for (int quarter_turns = -8; quarter_turns <= 8; ++quarter_turns) {
    const double multiple = static_cast<double>(quarter_turns * M_PIq / 2);
    double x = multiple;
    for (int step = 0; step < 4; ++step) x = std::nextafter(x, HUGE_VAL);
    for (int step = 0; step < 8; ++step, x = std::nextafter(x, -HUGE_VAL)) ExpectCorrectlyRounded(x);
  }
  ExpectCorrectlyRounded(kRoundedTrigLimit);
  ExpectCorrectlyRounded(std::ldexp(1, -30));
}

// The extended-precision sine and cosine of the page (edgeweave's curves
// take them of 2 pi T) keep their relative precision where the argument is
// next to a multiple of pi/2: at T = 1/4, 1/2, 3/4, 1 the value is the
// 64-bit pi's own error, about 1e-19, which the desktop's 80-bit library
// gives too.
TEST(RoundedTrigTest, TheWideSineAndCosineNextToAMultipleOfHalfPi) {
  const long double two_pi = 6.283185307179586477L;
  for (int quarters = 1; quarters <= 4; ++quarters) {
    const long double x = two_pi * quarters / 4;  // exact: a power of two apart
    const DoubleDouble wide(x);
    const __float128 exact_x = static_cast<__float128>(wide.Hi()) + wide.Lo();
    for (const auto& [got, want] : {std::pair{Sin(wide), sinq(exact_x)}, std::pair{Cos(wide), cosq(exact_x)}}) {
      const __float128 error = static_cast<__float128>(got.Hi()) + got.Lo() - want;
      EXPECT_LE(static_cast<double>(fabsq(error)), 0x1p-100 * static_cast<double>(fabsq(want)) + 0x1p-160)
          << quarters << " quarters: " << static_cast<double>(want);
    }
  }
}

#if LDBL_MANT_DIG == 64
// Edgeweave's curve CurveV1 and its slopes as the desktop (80-bit) and the
// page (double-double) work them out agree, double for double, at every
// parameter of its grids.
long double Cos(long double x) { return std::cos(x); }
long double Sin(long double x) { return std::sin(x); }

template <class Wide>
std::array<double, 3> CurveV1Values(double T) {
  const Wide two_pi(6.283185307179586477L), pi = two_pi / 2, angle = two_pi * T;
  return {static_cast<double>(-0.5 * Cos(angle)), static_cast<double>(pi * Sin(angle)),
          static_cast<double>(two_pi * pi * Cos(angle))};
}
TEST(RoundedTrigTest, EdgeweavesCurveIsTheSameInBothWidths) {
  constexpr double kStep = 0.02;  // its mesh's and its boundary curves' grid
  for (double t = 0; t <= 1 + kStep; t += kStep) {
    const double T = RoundToReal48(t);
    EXPECT_EQ(CurveV1Values<long double>(T), CurveV1Values<DoubleDouble>(T)) << T;
  }
}
#endif

TEST(RoundedTrigTest, BeyondTheLimitTheLibrarysValue) {
  for (double x : {2 * kRoundedTrigLimit, 1e300, -1e20}) {
    EXPECT_EQ(Bits(RoundedSin(x)), Bits(std::sin(x))) << x;
    EXPECT_EQ(Bits(RoundedCos(x)), Bits(std::cos(x))) << x;
  }
  EXPECT_TRUE(std::isnan(RoundedSin(NAN)));
  EXPECT_TRUE(std::isnan(RoundedCos(HUGE_VAL)));
}

}  // namespace
