#pragma once

#include <array>
#include <vector>

#include "BlendFamilies.h"
#include "CoonsCubic.h"
#include "CoonsNet.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"
#include "TensorProgram.h"

// Two Coons patches joined through three shared control rows: the second
// patch's net is the first's last three rows and one more row, the join row.
namespace weavejoin {

// "first_net": the first patch's 4 x 4 net; "join_row": 1 x 4.
const SurfaceData& BuiltInData();
// Broken, the second patch's first row (the first patch's row 1, shared)
// stands kJoinBreak higher in the second patch alone.
inline constexpr TPoint3D kJoinBreak{0, 0, 60};
// The two nets the state makes: the first, and its rows shifted up by one
// with the join row last.
std::array<TensorNet, 2> JoinedNets(const SurfaceState& state);
// The first patch, blue; the row shift; the second patch, red; one repaint.
void DrawBothPatches(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
// The first net "Pij" and the join row "J0j", over 36 (see CoonsNet.h).
std::vector<LabelledPoint> NetPoints(const SurfaceState& state);
// "spans": both patches' Bezier nets.
void DrawSpans(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"spans", false, DrawSpans}};

// Both patches under the Coons cubic blends, the probe's terms "P[i][j]"
// and "Q[i][j]"; the picture draws no net.
inline constexpr const char* kNetNames[] = {"P", "Q"};
struct Program : TensorBases<kCoonsCubic, kCoonsCubic>, NetLabels<kNetNames> {
  static std::array<TensorNet, 2> Nets(const SurfaceState& state) { return JoinedNets(state); }
  static constexpr NetLines kNetLines{false, false};
};
using Patches = TensorProgram<Program>;

// How a point is built, step by step (see PointConstruction.h).
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order);

// Angle changes re-read everything, so each picture starts from the first patch.
inline constexpr SurfaceModule kModule{
    .BuiltInData = BuiltInData,
    .DrawSurface = DrawBothPatches,
    .patches = {{Patches::Patch<0>(), Patches::Patch<1>()}},
    .Jets = Patches::Jets,
    .patch_count = 2,
    .rereads_on_view_change = true,
    .blends = &kCoonsCubicBlends,
    .NetPoints = NetPoints,
    .net_points_legend = kCoonsNetLegend,
    .overlays = kOverlays,
    .breakable_join = true,
    .Handles = CoonsNetHandles,
    .data_points_drawn = false,
    .ConstructPoint = ConstructPoint};

}  // namespace weavejoin
