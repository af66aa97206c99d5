#pragma once

#include "Point3D.h"

// Q - P: the vector from P to Q.
TPoint3D VecSub(const TPoint3D& P, const TPoint3D& Q);
// P.x Q.x + P.y Q.y + P.z Q.z, summed left to right.
double VecDot(const TPoint3D& P, const TPoint3D& Q);
// The Euclidean length of P.
double VecLength(const TPoint3D& P);
