#pragma once

#include <array>
#include <vector>

#include "BlendFamilies.h"
#include "CoonsCubic.h"
#include "CoonsNet.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"
#include "TensorProgram.h"

// The Coons cubic patch of a 4 x 4 net, drawn as a red mesh.
namespace cornerweave {

// "net": 4 x 4 control points, rows blended by u.
const SurfaceData& BuiltInData();
void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
// "spans": the patch's Bezier net.
void DrawSpans(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"spans", false, DrawSpans}};

// The patch: the state's net under the Coons cubic blends (products over
// 36), its probe's terms "P[i][j]"; the picture draws no net.
inline constexpr const char* kNetNames[] = {"P"};
struct Program : TensorBases<kCoonsCubic, kCoonsCubic>, NetLabels<kNetNames> {
  static std::array<TensorNet, 1> Nets(const SurfaceState& state) { return {NetOf(state.data[0])}; }
  static constexpr NetLines kNetLines{false, false};
};
using Patches = TensorProgram<Program>;
// The net's points, labelled "ij", over 36 (see CoonsNet.h).
inline constexpr const char* kPointPrefixes[] = {""};
inline std::vector<LabelledPoint> NetPoints(const SurfaceState& state) {
  return AsThePatchUsesThem(Patches::NetPoints<kPointPrefixes>(state));
}

// How a point is built, step by step (see PointConstruction.h).
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order);

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{Patches::Patch<0>()}},
    .Jets = Patches::Jets,
                                       .blends = &kCoonsCubicBlends,
                                       .NetPoints = NetPoints,
                                       .net_points_legend = kCoonsNetLegend,
                                       .overlays = kOverlays,
                                       .Handles = CoonsNetHandles,
                                       .data_points_drawn = false,
                                       .ConstructPoint = ConstructPoint};

}  // namespace cornerweave
