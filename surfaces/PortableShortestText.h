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
// so that no locale can change them, and on exact double arithmetic where
// that rounds as they do.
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
  constexpr int kMaxDigits = 17;  // always enough for a double
  // printf and strtod are slow where long double is done in software
  // (WebAssembly): a whole number of digits up to 2^53 and a power of ten
  // within 10^22 read back in one correctly rounded product or quotient, as
  // strtod would round them; 17 digits, which always read back, are printed
  // once and rounded here.
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const auto reads_back = [](const std::string& digits, int exponent) {
    constexpr unsigned long long kExactWhole = 1ull << 53;  // every whole number up to it is a double
    const int power = exponent - static_cast<int>(digits.size()) + 1;
    if (digits.size() <= 16 && power >= -22 && power <= 22 && std::stoull(digits) <= kExactWhole) {
      const double whole = static_cast<double>(std::stoull(digits));
      return power >= 0 ? whole * kPowersOfTen[power] : whole / kPowersOfTen[-power];
    }
    const std::string integer_form = digits + "e" + std::to_string(power);
    return std::strtod(integer_form.c_str(), nullptr);
  };
  // The nearest text of `count` digits, as printf's %.*e gives it.
  const auto printed = [magnitude_value](int count, std::string& digits, int& exponent) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude_value);
    digits.clear();
    const char* p = buffer;
    for (; *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') digits += *p;
    exponent = std::atoi(p + 1);
  };
  std::string seventeen;
  int seventeen_exponent = 0;
  printed(kMaxDigits, seventeen, seventeen_exponent);
  // Rounding the 17 digits again rounds as the exact value would, but
  // where they end in a 5 and zeros, the exact value's own digits decide.
  const auto nearest_of = [&](int count, std::string& digits, int& exponent) {
    digits.assign(seventeen, 0, std::size_t(count));
    exponent = seventeen_exponent;
    const std::size_t rest = seventeen.find_first_not_of('0', std::size_t(count) + 1);
    if (count == kMaxDigits || seventeen[std::size_t(count)] < '5') return;
    if (seventeen[std::size_t(count)] == '5' && rest == std::string::npos) return printed(count, digits, exponent);
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k > 0) {
      ++digits[k - 1];
    } else {  // 99..9 up to 100..0
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  };
  std::string digits;
  int exponent = 0;
  // The text of `count` digits that reads back, into digits and exponent;
  // false where none does.
  const auto read_back_with = [&](int count) {
    nearest_of(count, digits, exponent);
    if (count == kMaxDigits) return true;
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
