#pragma once

#include <vector>

#include "BezierCubic.h"
#include "BlendFamilies.h"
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
// The stored data as the Hermite matrix: [0] and [3] the tangents at
// parameter 0 and 1, [1] and [2] the points at 0 and 1, rows in u, columns in v.
using HermiteMatrix = TPoint3D[4][4];
const HermiteMatrix& StoredHermiteMatrix();

// The probe at (u, v): terms by role, "point(a,b)", "u-tangent(a,b)",
// "v-tangent(a,b)", "twist(a,b)", with the Hermite products.
ProbeResult Probe(double u, double v);
// The four corner points, labelled "point(a,b)".
std::vector<LabelledPoint> NetPoints();
// The Bezier net of the same patch (see FergusonToBezier).
void EquivalentBezierNet(BezierNet& net);
// "bezier": that net, drawn orange.
void DrawBezierNet(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"bezier", false, DrawBezierNet}};
inline constexpr Rgb kBezierNetColor{230, 159, 0};

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .ReadParameters = ReadParameters,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh, Probe}}},
                                       .blends = &kHermiteBlends,
                                       .NetPoints = NetPoints,
                                       .overlays = kOverlays};

}  // namespace tangentgrid
