#pragma once

#include <vector>

#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The bicubic Bezier patch of a built-in 4 x 4 net, drawn with its net.
namespace fournet {

void ReadParameters();
void DrawSurface(TDraw3D& view, double Alfa, double Beta);
// The patch point at (u, v) of the net stored by the last ReadParameters,
// term by term: the reference for EvaluateMesh.
void SurfacePoint(TPoint3D& R, double u, double v);
// The 21 x 21 grid of patch points as the draw step evaluates it.
std::vector<TPoint3D> EvaluateMesh();

inline constexpr SurfaceModule kModule{ReadParameters, DrawSurface};

}  // namespace fournet
