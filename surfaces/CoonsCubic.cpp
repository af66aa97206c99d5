#include "CoonsCubic.h"
#include "Graph3d/Extended.h"

#include "BasisFn.h"
#include "IsoCurves.h"
#include "PictureOpening.h"
#include "Real48.h"
#include "TensorPatch.h"

double CoonsBasis(int k, double t) {
  const Extended T = RoundToReal48(t);
  Extended value = 0;
  switch (k) {
    case 0: value = (1 - T) * (1 - T) * (1 - T); break;
    case 1: value = 3 * T * T * T - 6 * T * T + 4; break;
    case 2: value = -3 * T * T * T + 3 * T * T + 3 * T + 1; break;
    case 3: value = T * T * T; break;
    default: return 0;
  }
  return RoundToReal48(static_cast<double>(value / 36));
}

namespace {
// CoonsBasis rounds its parameter itself, so the mesh may pass the grid values.
using CoonsBasisFn = BasisFn<CoonsBasis>;
}  // namespace

void CoonsSurfacePoint(TPoint3D& R, const CoonsNet& net, double u, double v) {
  TensorPatchPoint(R, net, CoonsBasisFn{}, RoundToReal48(u), RoundToReal48(v));
}

TensorPatchMesh<CoonsBasisFn, CoonsBasisFn> CoonsMesh(const CoonsNet& net) {
  return MakeTensorPatchMesh(net, CoonsBasisFn{});
}

void DrawCoonsSurface(TDraw3D& view, double Alfa, double Beta, const CoonsNet& net, Rgb color) {
  OpenPicture(view, Alfa, Beta);
  DrawIsoCurves(view, kMeshGrid, view.PolyPoints, color, CoonsMesh(net));
}
