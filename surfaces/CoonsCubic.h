#pragma once

#include <vector>

#include "BasisFn.h"
#include "CoonsCubicBasis.h"
#include "Graph3d/Draw3D.h"
#include "TensorPatch.h"

// A 4 x 4 net: [i][j], rows i blended by u, columns j by v.
using CoonsNet = TPoint3D[4][4];

// The Coons patch point of the net at (u, v), u and v passed as 6-byte reals:
// the uniform bicubic B-spline patch of the net divided by 36.
void CoonsSurfacePoint(TPoint3D& R, const CoonsNet& net, double u, double v);

// The mesh evaluator of the net's patch that the draw step uses (see
// DrawIsoCurves); the net must outlive it.
TensorPatchMesh<BasisFn<CoonsBasis>, BasisFn<CoonsBasis>> CoonsMesh(const CoonsNet& net);

// The Coons draw step: the picture's opening, then the 21 x 21 mesh of the
// net's patch in the colour. It does not repaint.
void DrawCoonsSurface(TDraw3D& view, double Alfa, double Beta, const CoonsNet& net, Rgb color);
