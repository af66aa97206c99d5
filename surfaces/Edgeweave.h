#pragma once

#include <vector>

#include "OverlayColors.h"
#include "BlendFamilies.h"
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
// Their first and second derivatives in t, at t as a 6-byte real.
struct CurveSlopes {
  TPoint3D d1, d2;
};
CurveSlopes CurveU0Slopes(double t);
CurveSlopes CurveV1Slopes(double t);
CurveSlopes CurveU1Slopes(double t);
CurveSlopes CurveV0Slopes(double t);

// The mesh's grid: 51 values, t < 1 + step.
inline constexpr ParameterGrid kCurveGrid{0.02, true};

// "corners": 2 x 2, [a][b] the corner at (u, v) = (a, b). The curves are
// formulas through the built-in corners.
const SurfaceData& BuiltInData();
void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
// The patch point at (u, v) with the state's corners, point by point: the
// reference for EvaluateMesh.
void SurfacePoint(const SurfaceState& state, TPoint3D& R, double u, double v);
// The 51 x 51 grid of patch points as the draw step evaluates it.
std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state);
// The state's corners, [a][b] at (u, v) = (a, b).
struct Corners {
  TPoint3D at[2][2];
};
Corners CornersOf(const SurfaceState& state);

// The probe at (u, v): the Coons formula's terms, "CurveV0(u)" with 1 - v,
// "CurveV1(u)" with v, "CurveU0(v)" with 1 - u, "CurveU1(v)" with u, and the
// corners "corner(a,b)" with minus their bilinear blends.
ProbeResult Probe(const SurfaceState& state, double u, double v);
// The probe's point and derivatives alone, for the shading's many jets.
JetSource Jets(const SurfaceState& state);
// The four corners, labelled "corner(a,b)".
std::vector<LabelledPoint> NetPoints(const SurfaceState& state);
// The Boolean sum's layers at (u, v): the patch is ruled_u + ruled_v - bilinear.
struct Layers {
  TPoint3D ruled_u;   // (1 - u) CurveU0(v) + u CurveU1(v)
  TPoint3D ruled_v;   // (1 - v) CurveV0(u) + v CurveV1(u)
  TPoint3D bilinear;  // the corners, bilinearly blended
};
Layers LayersAt(const Corners& corners, double u, double v);
// "layers": the three on an 11 x 11 grid, each in its colour.
void DrawLayers(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"layers", false, DrawLayers}};
inline constexpr Rgb kLayerColors[3] = {kOverlayViolet, kOverlayMagenta, kOverlayBrown};

// How a point is built, step by step (see PointConstruction.h).
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order);

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .DrawSurface = DrawSurface,
                                       .mesh_grid = kCurveGrid,
                                       .patches = {{{SurfacePoint, EvaluateMesh, Probe}}},
                                       .Jets = Jets,
                                       .blends = &kCoonsLinearBlends,
                                       .NetPoints = NetPoints,
                                       .overlays = kOverlays,
                                       .ConstructPoint = ConstructPoint};

}  // namespace edgeweave
