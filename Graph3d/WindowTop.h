#pragma once

#include "FloatFault.h"

// The world window's top edge that gives it the aspect ratio of a width x
// height area: (height * (X2 - X1)) / width + Y1, product first.
inline double WindowTop(double X1, double X2, double Y1, int width, int height) {
  return CheckedFinite(CheckedDivide(CheckedFinite((X2 - X1) * height), width) + Y1);
}
