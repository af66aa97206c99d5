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

}  // namespace
