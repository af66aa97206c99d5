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

// How much of a jet is asked for: the point, with its first derivatives, or
// with its second ones too.
enum class JetOrder { kPoint, kFirst, kSecond };

// A program's patches as jets at (u, v) in 0..1, the data worked out once
// for every jet asked of it. The functions may throw FloatFault where the
// patch's point would.
struct JetSource {
  int patches = 1;
  std::function<SurfaceJet(int patch, double u, double v)> jet;
  // The jet only up to an order (what lies beyond it unspecified), each part
  // the same as jet's; where empty, jet itself. Finding a pixel's point needs
  // no second derivatives.
  std::function<SurfaceJet(int patch, double u, double v, JetOrder order)> partial = nullptr;
};

inline SurfaceJet PartialJet(const JetSource& source, int patch, double u, double v, JetOrder order) {
  return source.partial ? source.partial(patch, u, v, order) : source.jet(patch, u, v);
}
