#pragma once

#include "SurfaceJet.h"

// The curvatures of a surface at a point, from its fundamental forms. The
// signs follow the unit normal du x dv / |du x dv|: a surface that bends
// towards its normal has positive normal curvature there.
struct CurvatureAt {
  // False where du x dv vanishes (a collapsed edge, parallel tangents): no
  // normal and no curvature; every other field is then zero.
  bool defined = false;
  TPoint3D normal;
  double gaussian = 0;  // K = k1 k2
  double mean = 0;      // H = (k1 + k2) / 2
  double k1 = 0, k2 = 0;  // principal curvatures, k1 >= k2
  // Unit tangent directions of k1 and k2, in model space; at an umbilic
  // (k1 = k2) any direction is principal and these are du's and its
  // perpendicular.
  TPoint3D direction1, direction2;
};

CurvatureAt CurvatureOf(const SurfaceJet& jet);

