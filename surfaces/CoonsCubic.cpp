#include "CoonsCubic.h"

#include "Real48.h"
#include "TensorPatch.h"

void CoonsSurfacePoint(TPoint3D& R, const CoonsNet& net, double u, double v) {
  TensorPatchPoint(R, net, BasisValues{CoonsBasis}, RoundToReal48(u), RoundToReal48(v));
}

