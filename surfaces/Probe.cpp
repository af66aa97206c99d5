#include "Probe.h"
#include "Graph3d/Extended.h"

#include <cmath>

TPoint3D Plus(const TPoint3D& a, const TPoint3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
TPoint3D Minus(const TPoint3D& a, const TPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TPoint3D Times(double s, const TPoint3D& a) { return {s * a.x, s * a.y, s * a.z}; }
TPoint3D Cross(const TPoint3D& a, const TPoint3D& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const TPoint3D& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

bool UnitNormal(const TPoint3D& du, const TPoint3D& dv, TPoint3D& normal) {
  const TPoint3D n = Cross(du, dv);
  const double length = Length(n);
  const double scale = Length(du) * Length(dv);
  if (!(scale > 0 && length > 1e-12 * scale)) return false;
  normal = Times(1 / length, n);
  return true;
}

void SetNormal(ProbeResult& result) {
  result.normal = {};
  result.normal_defined = UnitNormal(result.du, result.dv, result.normal);
}

TPoint3D SumOfTerms(const std::vector<ProbeTerm>& terms) {
  Extended x = 0, y = 0, z = 0;
  for (const ProbeTerm& t : terms) {
    x += static_cast<Extended>(t.coefficient) * t.vector.x;
    y += static_cast<Extended>(t.coefficient) * t.vector.y;
    z += static_cast<Extended>(t.coefficient) * t.vector.z;
  }
  return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
}

std::string NetLabel(const char* net, int i, int j) {
  return std::string(net) + "[" + std::to_string(i) + "][" + std::to_string(j) + "]";
}
