#include "GeneralText.h"

#include <clocale>
#include <cstdio>

std::string GeneralText(double value, int significant_digits) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*g", significant_digits, value);
  std::string result = text;
  // printf writes the locale's decimal point (a Qt program takes the user's).
  const char point = *std::localeconv()->decimal_point;
  if (point != '.')
    for (char& c : result)
      if (c == point) c = '.';
  return result;
}
