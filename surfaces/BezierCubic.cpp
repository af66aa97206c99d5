#include "BezierCubic.h"
#include "Graph3d/Extended.h"

#include "TensorPatch.h"

double BezierBasis(int i, double t) {
  const Extended T = t;
  switch (i) {
    case 0: return static_cast<double>(((1 - T) * (1 - T)) * (1 - T));
    case 1: return static_cast<double>(((3 * T) * (1 - T)) * (1 - T));
    case 2: return static_cast<double>(((3 * T) * T) * (1 - T));
    case 3: return static_cast<double>((T * T) * T);
    default: return 0;
  }
}

void BezierSurfacePoint(TPoint3D& R, const BezierNet& net, double u, double v) {
  TensorPatchPoint(R, net, BezierBasisFn{}, u, v);
}
