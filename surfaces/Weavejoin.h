#pragma once

#include <vector>

#include "BlendFamilies.h"
#include "CoonsCubic.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// Two Coons patches joined through three shared control rows: the second
// patch's net is the first's last three rows and one more row, the join row.
namespace weavejoin {

// "first_net": the first patch's 4 x 4 net; "join_row": 1 x 4.
const SurfaceData& BuiltInData();
void ReadParameters(const SurfaceData& data);
// The first patch, blue; the row shift; the second patch, red; one repaint.
// The stored net holds the second patch afterwards.
void DrawBothPatches(TDraw3D& view, double Alfa, double Beta);
// The patch points and meshes of the first and second patch of the data
// stored by the last ReadParameters, whatever the stored net holds now.
void FirstPatchPoint(TPoint3D& R, double u, double v);
void SecondPatchPoint(TPoint3D& R, double u, double v);
std::vector<TPoint3D> EvaluateFirstMesh();
std::vector<TPoint3D> EvaluateSecondMesh();
// The probes: terms "P[i][j]" of the first net, "Q[i][j]" of the second.
ProbeResult FirstPatchProbe(double u, double v);
ProbeResult SecondPatchProbe(double u, double v);
// The first net "Pij" and the join row "J0j".
std::vector<LabelledPoint> NetPoints();
// Broken, the second patch's first row (the first patch's row 1, shared)
// stands kJoinBreak higher in the second patch alone.
void BreakJoin(bool broken);
inline constexpr TPoint3D kJoinBreak{0, 0, 60};
// "spans": both patches' Bezier nets.
void DrawSpans(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"spans", false, DrawSpans}};

// Angle changes re-read everything, so each picture starts from the first patch.
inline constexpr SurfaceModule kModule{
    .BuiltInData = BuiltInData,
    .ReadParameters = ReadParameters,
    .DrawSurface = DrawBothPatches,
    .patches = {{{FirstPatchPoint, EvaluateFirstMesh, FirstPatchProbe},
                 {SecondPatchPoint, EvaluateSecondMesh, SecondPatchProbe}}},
    .patch_count = 2,
    .rereads_on_view_change = true,
    .blends = &kCoonsCubicBlends,
    .NetPoints = NetPoints,
    .overlays = kOverlays,
    .BreakJoin = BreakJoin};

}  // namespace weavejoin
