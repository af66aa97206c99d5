#pragma once

#include <vector>

#include "OverlayColors.h"
#include "BezierCubic.h"
#include "BlendFamilies.h"
#include "HermiteBasis.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The bicubic Ferguson patch of corner points, corner tangents and twists,
// drawn with its eight corner tangent segments.
namespace tangentgrid {

// "points", "u_tangents", "v_tangents", "twists": 2 x 2 each, [a][b] at the
// corner (u, v) = (a, b).
const SurfaceData& BuiltInData();
void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
// The patch point at (u, v), term by term: the reference for EvaluateMesh.
void SurfacePoint(const SurfaceState& state, TPoint3D& R, double u, double v);
// The 21 x 21 grid of patch points as the draw step evaluates it.
std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state);
// The state's data as the Hermite matrix: [0] and [3] the tangents at
// parameter 0 and 1, [1] and [2] the points at 0 and 1, rows in u, columns in v.
struct HermiteMatrix {
  TPoint3D at[4][4];
};
HermiteMatrix HermiteMatrixOf(const SurfaceState& state);

// The probe at (u, v): terms by role, "point(a,b)", "u-tangent(a,b)",
// "v-tangent(a,b)", "twist(a,b)", with the Hermite products.
ProbeResult Probe(const SurfaceState& state, double u, double v);
// The four corner points, labelled "point(a,b)".
std::vector<LabelledPoint> NetPoints(const SurfaceState& state);
// What a hand can take: the four corner points, then the tips of the eight
// tangent segments drawn, each moving its tangent vector.
std::vector<DataHandle> Handles(const SurfaceState& state);
// The Bezier net of the same patch (see FergusonToBezier).
void EquivalentBezierNet(const SurfaceState& state, BezierNet& net);
// "bezier": that net, drawn brown.
void DrawBezierNet(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"bezier", false, DrawBezierNet}};
inline constexpr Rgb kBezierNetColor = kOverlayBrown;

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh, Probe}}},
                                       .blends = &kHermiteBlends,
                                       .NetPoints = NetPoints,
                                       .overlays = kOverlays,
                                       .Handles = Handles};

}  // namespace tangentgrid
