#pragma once

#include <cstddef>

#include "BernsteinBasis.h"
#include "Graph3d/Point3D.h"

// A 4 x 4 control net: [i][j], rows i blended by u, columns j by v.
using BezierNet = TPoint3D[4][4];

// The bicubic Bezier patch point of the net at (u, v).
void BezierSurfacePoint(TPoint3D& R, const BezierNet& net, double u, double v);
