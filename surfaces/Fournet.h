#pragma once

#include <vector>

#include "BlendFamilies.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The bicubic Bezier patch of a 4 x 4 net, drawn with its net.
namespace fournet {

// "net": 4 x 4 control points, rows blended by u.
const SurfaceData& BuiltInData();
void ReadParameters(const SurfaceData& data);
void DrawSurface(TDraw3D& view, double Alfa, double Beta);
// The patch point at (u, v) of the stored net, term by term: the reference
// for EvaluateMesh.
void SurfacePoint(TPoint3D& R, double u, double v);
// The 21 x 21 grid of patch points as the draw step evaluates it.
std::vector<TPoint3D> EvaluateMesh();
// The probe at (u, v): terms "P[i][j]" with their Bernstein products.
ProbeResult Probe(double u, double v);
// The stored net, labelled "ij".
std::vector<LabelledPoint> NetPoints();

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .ReadParameters = ReadParameters,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh, Probe}}},
                                       .blends = &kCubicBernsteinBlends,
                                       .NetPoints = NetPoints};

}  // namespace fournet
