#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// The shortest text that reads back to the same double, in the form
// std::to_chars(first, last, value) gives it, for a C++ library without
// to_chars for doubles (WebAssembly's): fixed notation unless scientific is
// shorter (ties to fixed), the nearest of the shortest texts. Built on printf's
// correctly rounded %e and strtod, through texts without a decimal point,
// so that no locale can change them.
inline std::string PortableShortestText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";

  // 1. The fewest significant digits that read back: digits d1..dn with
  //    value = d1.d2...dn x 10^exponent. Of each length, the nearest text
  //    comes first; where it misses, its neighbour on the value's other side
  //    may still read back (the rounding interval is not centred on it).
  //    A length that reads back makes every longer one read back (its text
  //    padded with a zero is as near, so the nearest or its neighbour is),
  //    so the fewest are found by halving [1, 17]: some 5 tries, not 17.
  const double magnitude_value = std::fabs(value);
  const auto reads_back = [](const std::string& digits, int exponent) {
    const std::string integer_form =
        digits + "e" + std::to_string(exponent - static_cast<int>(digits.size()) + 1);
    return std::strtod(integer_form.c_str(), nullptr);
  };
  std::string digits;
  int exponent = 0;
  // The text of `count` digits that reads back, into digits and exponent;
  // false where none does.
  const auto read_back_with = [&](int count) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude_value);
    digits.clear();
    const char* p = buffer;
    for (; *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') digits += *p;
    exponent = std::atoi(p + 1);
    const double nearest = reads_back(digits, exponent);
    if (nearest == magnitude_value) return true;
    // The neighbour: one unit more or less in the last digit.
    const unsigned long long units = std::stoull(digits) + (nearest < magnitude_value ? 1 : -1);
    std::string neighbour = std::to_string(units);
    int neighbour_exponent = exponent + static_cast<int>(neighbour.size()) - count;
    if (units > 0 && reads_back(neighbour, neighbour_exponent) == magnitude_value) {
      digits = neighbour;
      exponent = neighbour_exponent;
      return true;
    }
    return false;
  };
  constexpr int kMaxDigits = 17;  // always enough for a double
  int fewest = 1, most = kMaxDigits;
  while (fewest < most) {
    const int middle = (fewest + most) / 2;
    if (read_back_with(middle)) most = middle;
    else fewest = middle + 1;
  }
  read_back_with(fewest);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());

  // 2. Both notations; fixed wins ties.
  std::string scientific = digits.substr(0, 1);
  if (n > 1) scientific.append(".").append(digits, 1);
  const int magnitude = std::abs(exponent);
  scientific.append(exponent < 0 ? "e-" : "e+").append(magnitude < 10 ? "0" : "");
  scientific.append(std::to_string(magnitude));
  std::string fixed;
  if (exponent >= n - 1) {
    // A whole number: of the texts of that length, the exact one is nearest.
    char whole[400];  // the largest double has 309 digits
    std::snprintf(whole, sizeof whole, "%.0f", magnitude_value);
    fixed = whole;
  } else if (exponent >= 0) {
    fixed.append(digits, 0, exponent + 1).append(".").append(digits, exponent + 1);
  } else {
    fixed.append("0.").append(-exponent - 1, '0').append(digits);
  }
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}
