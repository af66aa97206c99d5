#pragma once

#include "Graph3d/Point3D.h"

// A surface point with its first and second partial derivatives: all that
// its normal and its curvatures depend on.
struct SurfaceJet {
  TPoint3D point;
  TPoint3D du, dv;
  TPoint3D duu, duv, dvv;
};
