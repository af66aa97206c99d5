#include "CoonsCubic.h"

#include "BasisFn.h"
#include "Real48.h"
#include "TensorPatch.h"

namespace {
// CoonsBasis rounds its parameter itself, so the mesh may pass the grid values.
using CoonsBasisFn = BasisFn<CoonsBasis>;
}  // namespace

void CoonsSurfacePoint(TPoint3D& R, const CoonsNet& net, double u, double v) {
  TensorPatchPoint(R, net, CoonsBasisFn{}, RoundToReal48(u), RoundToReal48(v));
}

