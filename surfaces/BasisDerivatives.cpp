#include "BasisDerivatives.h"
#include "Graph3d/Extended.h"

#include "BezierCubic.h"
#include "CoonsCubic.h"
#include "Real48.h"
#include "Tangentgrid.h"

double BernsteinOfDegree(int n, int k, double t) {
  if (k < 0 || k > n) return 0;
  Extended binomial = 1;
  for (int m = 1; m <= k; ++m) binomial = binomial * (n - k + m) / m;
  Extended value = binomial;
  for (int m = 0; m < k; ++m) value *= t;
  for (int m = 0; m < n - k; ++m) value *= 1 - static_cast<Extended>(t);
  return static_cast<double>(value);
}

// d/dt B(n, k) = n (B(n-1, k-1) - B(n-1, k)), and once more for the second.
double BernsteinD1(int n, int k, double t) {
  return n * (BernsteinOfDegree(n - 1, k - 1, t) - BernsteinOfDegree(n - 1, k, t));
}
double BernsteinD2(int n, int k, double t) {
  // For n = 3, k = 1 at t = 0 this is 6 * (0 - 2 * 1 + 0) = -12.
  return n * (n - 1) *
         (BernsteinOfDegree(n - 2, k - 2, t) - 2 * BernsteinOfDegree(n - 2, k - 1, t) +
          BernsteinOfDegree(n - 2, k, t));
}

namespace {

// Hermite: tangent at 0 t^3-2t^2+t, point at 0 2t^3-3t^2+1, point at 1
// -2t^3+3t^2, tangent at 1 t^3-t^2.
double FergusonD1(int k, double t) {
  switch (k) {
    case 0: return 3 * t * t - 4 * t + 1;
    case 1: return 6 * t * t - 6 * t;
    case 2: return -6 * t * t + 6 * t;
    case 3: return 3 * t * t - 2 * t;
    default: return 0;
  }
}
double FergusonD2(int k, double t) {
  switch (k) {
    case 0: return 6 * t - 4;
    case 1: return 12 * t - 6;
    case 2: return -12 * t + 6;
    case 3: return 6 * t - 2;
    default: return 0;
  }
}

// The blends over 36 at the 6-byte parameter the program evaluates them at.
double CoonsD1(int k, double t) {
  // The slopes of the four blends add up to 0 at each T, since the blends themselves add up to the
  // constant 1/6.
  const double T = RoundToReal48(t);
  switch (k) {
    case 0: return -3 * (1 - T) * (1 - T) / 36;
    case 1: return (9 * T * T - 12 * T) / 36;
    case 2: return (-9 * T * T + 6 * T + 3) / 36;
    case 3: return 3 * T * T / 36;
    default: return 0;
  }
}
double CoonsD2(int k, double t) {
  const double T = RoundToReal48(t);
  switch (k) {
    case 0: return 6 * (1 - T) / 36;
    case 1: return (18 * T - 12) / 36;
    case 2: return (-18 * T + 6) / 36;
    case 3: return 6 * T / 36;
    default: return 0;
  }
}

}  // namespace

const DifferentiableBasis kCubicBezierBasis{
    BezierBasis, [](int k, double t) { return BernsteinD1(3, k, t); },
    [](int k, double t) { return BernsteinD2(3, k, t); }};
const DifferentiableBasis kFergusonBasis{tangentgrid::FergusonBasis, FergusonD1, FergusonD2};
const DifferentiableBasis kCoonsCubicBasis{CoonsBasis, CoonsD1, CoonsD2};
