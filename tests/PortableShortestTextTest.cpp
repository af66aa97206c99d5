#include "surfaces/PortableShortestText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

std::string ToChars(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

struct ShortCase {
  double value;
  const char* text;
};

// What the shortest-text rules give, worked out by hand: the fewest digits,
// fixed notation unless scientific is shorter (ties to fixed).
const ShortCase kShortCases[] = {
    {406, "406"},           {-0.0, "-0"},         {0.1, "0.1"},
    {1e21, "1e+21"},        {123e18, "1.23e+20"},  {1e-4, "1e-04"},
    {0.001, "0.001"},       {1.5e-5, "1.5e-05"},
    // Past 2^53 every double is a whole number: fixed notation writes it
    // exactly, as long as the shortest digits padded with zeros.
    {3388531352685136896.0, "3388531352685136896"},
    {0.3, "0.3"},           {0.1 + 0.2, "0.30000000000000004"},
    {5e-324, "5e-324"},     {DBL_MAX, "1.7976931348623157e+308"},
    {10000, "10000"},       {1e5, "1e+05"},       {-2.5, "-2.5"},
};

TEST(PortableShortestTextTest, WritesTheShortestForm) {
  for (const ShortCase& c : kShortCases) EXPECT_EQ(PortableShortestText(c.value), c.text) << c.text;
}

// Against the C++ library's own to_chars, where it has one: doubles of every
// kind from a fixed seed.
TEST(PortableShortestTextTest, AgreesWithToChars) {
  std::mt19937_64 random(19);
  int differing = 0;
  auto check = [&differing](double value) {
    const std::string want = ToChars(value), got = PortableShortestText(value);
    if (got != want && ++differing <= 10) ADD_FAILURE() << want << " written as " << got;
  };
  for (int k = 0; k < 100000; ++k) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) check(value);
  }
  // Short decimals, as a window edit or a scaled coordinate gives them.
  std::uniform_int_distribution<int> mantissa(-99999, 99999), scale(-12, 12);
  for (int k = 0; k < 100000; ++k) check(mantissa(random) * std::pow(10.0, scale(random)));
  // Powers of two, whose rounding interval is lopsided, and their neighbours.
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    check(power);
    check(std::nextafter(power, 0.0));
    check(std::nextafter(power, INFINITY));
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
