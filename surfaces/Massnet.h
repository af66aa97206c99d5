#pragma once

#include <vector>

#include "OverlayColors.h"
#include "BezierCubic.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The rational bicubic Bezier patch of a 4 x 4 net, with the sixteen
// weights taken from the panel's weight spin edits; every change redraws.
namespace massnet {

// The weights a state gives: weight = spin value * 0.01.
struct Weights {
  double w[4][4];
};
Weights WeightsOf(const SurfaceState& state);
// The net a state gives.
struct Net {
  BezierNet at;
};
Net NetOf(const SurfaceState& state);

// B(i, u) B(j, v) W[i][j] / D(u, v), D the weighted sum of all sixteen
// products. A zero denominator throws FloatFault (division by zero).
double RationalBasis(const Weights& weights, int i, int j, double u, double v);
// "net": 4 x 4 control points, rows blended by u.
const SurfaceData& BuiltInData();
void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
// The rational patch point at (u, v), term by term: the reference for
// EvaluateMesh.
void SurfacePoint(const SurfaceState& state, TPoint3D& R, double u, double v);
// The 21 x 21 grid of patch points as the draw step evaluates it.
std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state);
// The probe at (u, v): terms "P[i][j] w=W" with the rational basis values.
ProbeResult Probe(const SurfaceState& state, double u, double v);
// The rational patch's jets in plain double (see PlainTensorJets).
JetSource Jets(const SurfaceState& state);
// The net, labelled "ij".
std::vector<LabelledPoint> NetPoints(const SurfaceState& state);
// The rational basis summed over the other index: along u at v = other,
// sum over j of R(i, j), and along v the sum over i.
extern const BlendFamily kRationalBlends;
// "ghost": the polynomial patch of the same net (every weight 1) under the
// picture, as every second iso-curve of the picture's mesh in broad lilac
// pen lines, so it shows beside the mesh's one-pixel lines even where the
// two coincide; and each control point labelled with its weight.
void DrawGhost(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"ghost", true, DrawGhost}};
inline constexpr Rgb kGhostColor{150, 110, 190};
inline constexpr int kGhostPenWidth = 3;
inline constexpr Rgb kWeightLabelColor{0, 0, 0};

// How a point is built, step by step (see PointConstruction.h).
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order);

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh, Probe}}},
                                       .Jets = Jets,
                                       .rereads_on_view_change = true,
                                       .weighted = true,
                                       .blends = &kRationalBlends,
                                       .NetPoints = NetPoints,
                                       .overlays = kOverlays,
                                       .ConstructPoint = ConstructPoint,
                                       .bezier_patches = true};

}  // namespace massnet
