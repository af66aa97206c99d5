/*
 * Projects model points along rays from the eye, onto a plane or a sphere, and interpolates along
 * segments.
 */
#include "ProjectionModes.h"

#include "FloatFault.h"
#include "Vector3D.h"

TPoint3D CentralProject(const TPoint3D& eye, const TPoint3D& view_dir, const TPoint3D& P) {
  const TPoint3D& E = eye;
  const TPoint3D& n = view_dir;
  // VecSub(E, P) is P - E. Eye (0,0,10), direction (0,0,-1) and P (1,0,5) give t = 10 / 5 = 2,
  // hence (2,0,0).
  const double t = CheckedDivide(-n.x * E.x - n.y * E.y - n.z * E.z, VecDot(n, VecSub(E, P)));
  return TPoint3D{(P.x - E.x) * t + E.x, (P.y - E.y) * t + E.y, (P.z - E.z) * t + E.z};
}

TPoint3D SphereProject(const TPoint3D& eye, const TPoint3D& P) {
  const TPoint3D& E = eye;
  const double s = CheckedDivide(VecLength(E) - 1, VecLength(VecSub(P, E)));
  return TPoint3D{E.x + s * (P.x - E.x), E.y + s * (P.y - E.y), E.z + s * (P.z - E.z)};
}

TPoint3D SegmentSample(const TPoint3D& P1, const TPoint3D& P2, double t) {
  return TPoint3D{(P2.x - P1.x) * t + P1.x, (P2.y - P1.y) * t + P1.y, (P2.z - P1.z) * t + P1.z};
}
