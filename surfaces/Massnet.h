#pragma once

#include <vector>

#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The rational bicubic Bezier patch of a 4 x 4 net, with the sixteen
// weights taken from the panel's weight spin edits; every change redraws.
namespace massnet {

// B(i, u) B(j, v) W[i][j] / D(u, v), D the weighted sum of all sixteen
// products. A zero denominator throws FloatFault (division by zero).
double RationalBasis(int i, int j, double u, double v);

void ReadWeights(const WeightSpinValues& values);  // weight = value * 0.01
// "net": 4 x 4 control points, rows blended by u.
const SurfaceData& BuiltInData();
void ReadParameters(const SurfaceData& data);
void DrawSurface(TDraw3D& view, double Alfa, double Beta);
// The rational patch point at (u, v) of the stored net and weights, term by
// term: the reference for EvaluateMesh.
void SurfacePoint(TPoint3D& R, double u, double v);
// The 21 x 21 grid of patch points as the draw step evaluates it.
std::vector<TPoint3D> EvaluateMesh();

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .ReadParameters = ReadParameters,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh}}},
                                       .rereads_on_view_change = true,
                                       .ReadWeights = ReadWeights};

}  // namespace massnet
