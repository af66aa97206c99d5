#pragma once

#include <vector>

#include "Shading.h"
#include "SurfaceCover.h"

// A curvature comb: at each sample of a curve a spike from the curve's point
// against its curvature vector (away from the centre of curvature), as long
// as the curvature is large times the comb's scale; the tips' polyline is
// the comb's outline.
struct CurvatureComb {
  std::vector<TPoint3D> bases, tips;
};

inline constexpr int kCombSamples = 41;

// The curvature vector of a curve with first and second derivatives d1 and
// d2: (d2 - (d2 . t) t) / |d1|^2, t = d1 / |d1|; zero where d1 vanishes.
TPoint3D CurvatureVector(const TPoint3D& d1, const TPoint3D& d2);

// The iso-curve's comb, its longest spike a quarter of the curve's length.
CurvatureComb IsoCurveComb(const JetSource& source, const IsoCurve& curve);

// Across the seam of two joined patches (the first at u = 1, the second at
// u = 0, both at v = t): each side's comb of the curves v = t that cross
// it, at the seam's points, on one scale, so that the spikes coincide where
// the join is curvature-continuous and part where it is not.
struct SeamCombs {
  CurvatureComb first, second;
};
SeamCombs SeamCurvatureCombs(const JetSource& source);
