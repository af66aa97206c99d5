#pragma once

#include "CoonsCubicBasis.h"
#include "Graph3d/Point3D.h"
#include "TensorPatch.h"

// A 4 x 4 net: [i][j], rows i blended by u, columns j by v.
using CoonsNet = TPoint3D[4][4];

// The Coons patch point of the net at (u, v), u and v passed as 6-byte reals:
// the uniform bicubic B-spline patch of the net divided by 36.
void CoonsSurfacePoint(TPoint3D& R, const CoonsNet& net, double u, double v);

