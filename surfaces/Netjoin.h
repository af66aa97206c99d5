#pragma once

#include <vector>

#include "BezierCubic.h"
#include "BlendFamilies.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// Two bicubic Bezier patches joined with continuous first derivatives: the
// second net starts with the first's last row and the reflection of its
// second-to-last row in it.
namespace netjoin {

// "first_net": the first patch's 4 x 4 net; "second_net_rows": the second
// net's own rows 2 and 3, 2 x 4.
const SurfaceData& BuiltInData();
void ReadParameters(const SurfaceData& data);
// The nets stored by the last ReadParameters.
const BezierNet& FirstNet();
const BezierNet& SecondNet();

// The Bezier patch point of N at (u, v), term by term: the reference for
// EvaluateMesh.
void SurfacePoint(const BezierNet& N, TPoint3D& R, double u, double v);
// The 21 x 21 grid of N's patch points as the draw step evaluates it.
std::vector<TPoint3D> EvaluateMesh(const BezierNet& N);
// One patch with its net, in its colours; neither clears nor repaints.
void DrawSurface(TDraw3D& view, double Alfa, double Beta, const BezierNet& N, Rgb net_color,
                 Rgb surface_color);
// SurfacePoint and EvaluateMesh of the stored nets.
void FirstPatchPoint(TPoint3D& R, double u, double v);
void SecondPatchPoint(TPoint3D& R, double u, double v);
std::vector<TPoint3D> EvaluateFirstMesh();
std::vector<TPoint3D> EvaluateSecondMesh();
// The picture: both patches, each in its colours, then one repaint.
void DrawBothPatches(TDraw3D& view, double Alfa, double Beta);
// The probes of the stored nets: terms "P[i][j]" of the first, "Q[i][j]" of
// the second.
ProbeResult FirstPatchProbe(double u, double v);
ProbeResult SecondPatchProbe(double u, double v);
// Both nets, labelled "Pij" and "Qij".
std::vector<LabelledPoint> NetPoints();
// Broken, the second net's reflected row stands kJoinBreak higher: the
// boundary stays, its first derivatives across it no longer agree.
void BreakJoin(bool broken);
inline constexpr TPoint3D kJoinBreak{0, 0, 60};

inline constexpr SurfaceModule kModule{
    .BuiltInData = BuiltInData,
    .ReadParameters = ReadParameters,
    .DrawSurface = DrawBothPatches,
    .patches = {{{FirstPatchPoint, EvaluateFirstMesh, FirstPatchProbe},
                 {SecondPatchPoint, EvaluateSecondMesh, SecondPatchProbe}}},
    .patch_count = 2,
    .blends = &kCubicBernsteinBlends,
    .NetPoints = NetPoints,
    .BreakJoin = BreakJoin};

}  // namespace netjoin
