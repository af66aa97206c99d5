/*
 * Plain vector arithmetic for the projections; VecSub subtracts its first argument from its
 * second.
 */
#include "Vector3D.h"

#include <cmath>

TPoint3D VecSub(const TPoint3D& P, const TPoint3D& Q) {
  return TPoint3D{Q.x - P.x, Q.y - P.y, Q.z - P.z};
}

double VecDot(const TPoint3D& P, const TPoint3D& Q) {
  return P.x * Q.x + P.y * Q.y + P.z * Q.z;
}

double VecLength(const TPoint3D& P) {
  return std::sqrt(P.x * P.x + P.y * P.y + P.z * P.z);
}
