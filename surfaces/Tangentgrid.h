#pragma once

#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The bicubic Ferguson patch of corner points, corner tangents and twists,
// drawn with its eight corner tangent segments.
namespace tangentgrid {

// The cubic Hermite function of index k (0..3): tangent at 0, point at 0,
// point at 1, tangent at 1.
double FergusonBasis(int k, double t);

void ReadParameters();
void DrawSurface(TDraw3D& view, double Alfa, double Beta);
// The patch point at (u, v) of the data stored by the last ReadParameters.
void SurfacePoint(TPoint3D& R, double u, double v);

inline constexpr SurfaceModule kModule{ReadParameters, DrawSurface};

}  // namespace tangentgrid
