#pragma once

#include <vector>

#include "BlendFamilies.h"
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
// The probe at (u, v): terms "P[i][j]" with the products of the blends over 36.
ProbeResult Probe(double u, double v);
// The stored net, labelled "ij".
std::vector<LabelledPoint> NetPoints();
// "spans": the patch's Bezier net.
void DrawSpans(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"spans", false, DrawSpans}};

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .ReadParameters = ReadParameters,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh, Probe}}},
                                       .blends = &kCoonsCubicBlends,
                                       .NetPoints = NetPoints,
                                       .overlays = kOverlays};

}  // namespace cornerweave
