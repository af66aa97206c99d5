#pragma once

#include <vector>

#include "BezierCubic.h"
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
// The stored net and weights.
const BezierNet& StoredNet();
double Weight(int i, int j);

// The probe at (u, v): terms "P[i][j] w=W" with the rational basis values.
ProbeResult Probe(double u, double v);
// The stored net, labelled "ij".
std::vector<LabelledPoint> NetPoints();
// The rational basis summed over the other index: along u at v = other,
// sum over j of R(i, j), and along v the sum over i.
extern const BlendFamily kRationalBlends;
// "ghost": the polynomial patch of the same net (every weight 1), a light
// raster mesh under the picture, and each control point labelled with its
// weight.
void DrawGhost(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"ghost", true, DrawGhost}};
inline constexpr Rgb kGhostColor{190, 190, 190};
inline constexpr Rgb kWeightLabelColor{0, 0, 0};

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .ReadParameters = ReadParameters,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh, Probe}}},
                                       .rereads_on_view_change = true,
                                       .ReadWeights = ReadWeights,
                                       .blends = &kRationalBlends,
                                       .NetPoints = NetPoints,
                                       .overlays = kOverlays};

}  // namespace massnet
