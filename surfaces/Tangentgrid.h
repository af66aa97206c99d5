#pragma once

#include <vector>

#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The bicubic Ferguson patch of corner points, corner tangents and twists,
// drawn with its eight corner tangent segments.
namespace tangentgrid {

// The cubic Hermite function of index k (0..3): tangent at 0, point at 0,
// point at 1, tangent at 1.
double FergusonBasis(int k, double t);

// "points", "u_tangents", "v_tangents", "twists": 2 x 2 each, [a][b] at the
// corner (u, v) = (a, b).
const SurfaceData& BuiltInData();
void ReadParameters(const SurfaceData& data);
void DrawSurface(TDraw3D& view, double Alfa, double Beta);
// The patch point at (u, v) of the stored data,
// term by term: the reference for EvaluateMesh.
void SurfacePoint(TPoint3D& R, double u, double v);
// The 21 x 21 grid of patch points as the draw step evaluates it.
std::vector<TPoint3D> EvaluateMesh();

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .ReadParameters = ReadParameters,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh}}}};

}  // namespace tangentgrid
