#include "BezierCubic.h"

#include "TensorPatch.h"

void BezierSurfacePoint(TPoint3D& R, const BezierNet& net, double u, double v) {
  TensorPatchPoint(R, net, BasisValues{BezierBasis}, u, v);
}
