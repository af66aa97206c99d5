#pragma once

#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The bicubic Bezier patch of a built-in 4 x 4 net, drawn with its net.
namespace fournet {

void ReadParameters();
void DrawSurface(TDraw3D& view, double Alfa, double Beta);
// The patch point at (u, v) of the net stored by the last ReadParameters.
void SurfacePoint(TPoint3D& R, double u, double v);

inline constexpr SurfaceModule kModule{ReadParameters, DrawSurface};

}  // namespace fournet
