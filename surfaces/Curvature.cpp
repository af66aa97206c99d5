#include "Curvature.h"

#include <cmath>

#include "Graph3d/Vector3D.h"
#include "Probe.h"

namespace {

TPoint3D Unit(const TPoint3D& a) { return Times(1 / Length(a), a); }

}  // namespace

CurvatureAt CurvatureOf(const SurfaceJet& jet) {
  CurvatureAt c;
  if (!UnitNormal(jet.du, jet.dv, c.normal)) return CurvatureAt{};
  c.defined = true;
  // First fundamental form E, F, G; second L, M, N.
  const double E = VecDot(jet.du, jet.du), F = VecDot(jet.du, jet.dv), G = VecDot(jet.dv, jet.dv);
  const double L = VecDot(jet.duu, c.normal), M = VecDot(jet.duv, c.normal), N = VecDot(jet.dvv, c.normal);
  const double det = E * G - F * F;
  c.gaussian = (L * N - M * M) / det;
  c.mean = (E * N - 2 * F * M + G * L) / (2 * det);
  // k = H +- sqrt(H^2 - K), written so that a tiny negative discriminant
  // from rounding gives an umbilic, not NaN.
  const double root = std::sqrt(std::fmax(0.0, c.mean * c.mean - c.gaussian));
  c.k1 = c.mean + root;
  c.k2 = c.mean - root;
  // A principal direction a du + b dv solves (L - k E) a + (M - k F) b = 0
  // and (M - k F) a + (N - k G) b = 0; take the better-conditioned row.
  const auto direction = [&](double k) {
    const double a1 = L - k * E, b1 = M - k * F, a2 = M - k * F, b2 = N - k * G;
    const bool first = std::fabs(a1) + std::fabs(b1) >= std::fabs(a2) + std::fabs(b2);
    const double a = first ? -b1 : -b2, b = first ? a1 : a2;
    return Plus(Times(a, jet.du), Times(b, jet.dv));
  };
  const TPoint3D d1 = direction(c.k1);
  if (root <= 1e-12 * (std::fabs(c.mean) + root) || Length(d1) == 0) {
    c.direction1 = Unit(jet.du);
  } else {
    c.direction1 = Unit(d1);
  }
  c.direction2 = Cross(c.normal, c.direction1);
  return c;
}
