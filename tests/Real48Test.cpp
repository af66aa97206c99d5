/*
 * Checks RoundToReal48, which brings a double to a 40-bit significand: the nearest value wins and
 * ties go to the even one. A table of cases is compared by exact equality, one test per row.
 * Separate tests cover inputs that have no result and throw FloatFault, and walk two parameter
 * grids to show that none of their values is a tie.
 */
#include "surfaces/Real48.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Graph3d/FloatFault.h"
#include "surfaces/ParameterGrid.h"

namespace {

struct Real48Case {
  const char* name;
  double value;
  double want;  // worked out by hand with exact fractions
};

// Neighbours between 1 and 2 are 2^-39 apart, so 1 + 2^-40 is a tie and falls to the even 1, while
// 1 + 3 * 2^-40 ties upward to 1 + 2^-38.
const Real48Case kReal48Cases[] = {
    {"One", 1.0, 1.0},
    {"Tenth", 0.1, 0x1.999999999ap-4},
    {"NegativeTenth", -0.1, -0x1.999999999ap-4},
    {"Third", 1.0 / 3, 0x1.5555555556p-2},
    {"OneOver36", 1.0 / 36, 0x1.c71c71c71cp-6},
    {"FortyBitsKept", 1 + 0x1p-39, 1 + 0x1p-39},
    {"HalfwayToEvenDown", 1 + 0x1p-40, 1.0},
    {"HalfwayToEvenUp", 1 + 3 * 0x1p-40, 1 + 0x1p-38},
    {"RoundsUpToNextPower", 2 - 0x1p-41, 2.0},
    {"SmallestNormal", 0x1p-128, 0x1p-128},
    {"BelowSmallestIsZero", 0x1p-129, 0.0},
    {"Zero", 0.0, 0.0},
    {"Largest", 0x1.fffffffffep126, 0x1.fffffffffep126},
};

void PrintTo(const Real48Case& c, std::ostream* out) { *out << c.name; }

class Real48Test : public testing::TestWithParam<Real48Case> {};

TEST_P(Real48Test, RoundsToFortyBitSignificand) {
  EXPECT_EQ(RoundToReal48(GetParam().value), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Values, Real48Test, testing::ValuesIn(kReal48Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Real48LimitsTest, BeyondTheLargestOverflowsAndNaNIsInvalid) {
  EXPECT_THROW(RoundToReal48(1e39), FloatFault);
  EXPECT_THROW(RoundToReal48(HUGE_VAL), FloatFault);
  EXPECT_THROW(RoundToReal48(NAN), FloatFault);
}

// No parameter the programs pass lies halfway between two 6-byte reals, so
// the tie rule never decides a picture.
TEST(Real48LimitsTest, NoGridValueIsATie) {
  for (const ParameterGrid grid : {ParameterGrid{0.05, false}, ParameterGrid{0.02, false}}) {
    for (double t = 0; grid.Contains(t); t += grid.step) {
      int exponent = 0;
      // frexp gives a fraction in [0.5, 1), so the whole part of scaled is the 40-bit significand
      // and a remainder of exactly 0.5 is a tie. A t of 0 leaves 0 and passes.
      const double scaled = std::ldexp(std::frexp(t, &exponent), 40);
      EXPECT_NE(scaled - std::floor(scaled), 0.5) << t;
    }
  }
}

}  // namespace
