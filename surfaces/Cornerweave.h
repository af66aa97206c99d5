#pragma once

#include <vector>

#include "CoonsCubic.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The Coons cubic patch of a 4 x 4 net, drawn as a red mesh.
namespace cornerweave {

// "net": 4 x 4 control points, rows blended by u.
const SurfaceData& BuiltInData();
void ReadParameters(const SurfaceData& data);
void DrawSurface(TDraw3D& view, double Alfa, double Beta);
// The patch point at (u, v) of the stored net.
void SurfacePoint(TPoint3D& R, double u, double v);
// The 21 x 21 grid of patch points of the stored net as the draw step
// evaluates it.
std::vector<TPoint3D> EvaluateMesh();

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .ReadParameters = ReadParameters,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh}}}};

}  // namespace cornerweave
