#pragma once

#include <vector>

#include "CoonsCubic.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// Two Coons patches joined through three shared control rows: the second
// patch's net is the first's last three rows and one more built-in row.
namespace weavejoin {

void ReadParameters();
// The first patch, blue; the row shift; the second patch, red; one repaint.
// The stored net holds the second patch afterwards.
void DrawBothPatches(TDraw3D& view, double Alfa, double Beta);
// The patch point at (u, v) of the net as it is stored now.
void SurfacePoint(TPoint3D& R, double u, double v);
// The 21 x 21 grid of patch points of the stored net as the draw step
// evaluates it.
std::vector<TPoint3D> EvaluateMesh();
// Shifts the rows up by one and appends the join row: the second patch.
void ShiftToSecondPatch();

// Angle changes re-read everything, so each picture starts from the first patch.
inline constexpr SurfaceModule kModule{ReadParameters, DrawBothPatches, true};

}  // namespace weavejoin
