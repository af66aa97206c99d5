#pragma once

#include <functional>

#include "Graph3d/Point3D.h"

// A surface point with its first and second partial derivatives: all that
// its normal and its curvatures depend on.
struct SurfaceJet {
  TPoint3D point;
  TPoint3D du, dv;
  TPoint3D duu, duv, dvv;
};

// A program's patches as jets at (u, v) in 0..1, the data worked out once
// for every jet asked of it. The function may throw FloatFault where the
// patch's point would.
struct JetSource {
  int patches = 1;
  std::function<SurfaceJet(int patch, double u, double v)> jet;
};
