#pragma once

#include <vector>

#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The bilinearly blended Coons patch spanned by four boundary curves through
// four corner points, drawn
// as a red mesh with the curves over it in a thick pen.
namespace edgeweave {

// The boundary curves at t, t passed as a 6-byte real. CurveU0 and CurveU1
// are the edges u = 0 and u = 1 (t = v); CurveV0 and CurveV1 the edges v = 0
// and v = 1 (t = u).
void CurveU0(TPoint3D& R, double t);
void CurveV1(TPoint3D& R, double t);
void CurveU1(TPoint3D& R, double t);
void CurveV0(TPoint3D& R, double t);

// The mesh's grid: 51 values, t < 1 + step.
inline constexpr ParameterGrid kCurveGrid{0.02, true};

// "corners": 2 x 2, [a][b] the corner at (u, v) = (a, b). The curves are
// formulas through the built-in corners.
const SurfaceData& BuiltInData();
void ReadParameters(const SurfaceData& data);
void DrawSurface(TDraw3D& view, double Alfa, double Beta);
// The patch point at (u, v) with the stored corners,
// point by point: the reference for EvaluateMesh.
void SurfacePoint(TPoint3D& R, double u, double v);
// The 51 x 51 grid of patch points as the draw step evaluates it.
std::vector<TPoint3D> EvaluateMesh();

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .ReadParameters = ReadParameters,
                                       .DrawSurface = DrawSurface,
                                       .mesh_grid = kCurveGrid,
                                       .patches = {{{SurfacePoint, EvaluateMesh}}}};

}  // namespace edgeweave
