#pragma once

#include <array>
#include <vector>

#include "BlendFamilies.h"
#include "CoonsCubic.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"
#include "TensorProgram.h"

// The Coons cubic patch of a 4 x 4 net, drawn as a red mesh.
namespace cornerweave {

// "net": 4 x 4 control points, rows blended by u.
const SurfaceData& BuiltInData();
void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
// The net, labelled "ij".
std::vector<LabelledPoint> NetPoints(const SurfaceState& state);
// "spans": the patch's Bezier net.
void DrawSpans(TDraw3D& view, const OverlayContext& context);
inline constexpr ConstructionOverlay kOverlays[] = {{"spans", false, DrawSpans}};

// The patch: the state's net under the Coons cubic blends (products over 36).
struct Program {
  static std::array<Net4, 1> Nets(const SurfaceState& state) { return {NetOf(state.data[0])}; }
  static void PatchPoint(TPoint3D& R, const Net4& net, double u, double v) {
    CoonsSurfacePoint(R, net.at, u, v);
  }
  static auto Mesh(const Net4& net) { return CoonsMesh(net.at); }
  static constexpr TensorBasis kBasis = kCoonsCubic;
  static constexpr const char* kProbeLabels[] = {"P"};
};
using Patches = TensorProgram<Program>;

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{Patches::Patch<0>()}},
                                       .blends = &kCoonsCubicBlends,
                                       .NetPoints = NetPoints,
                                       .overlays = kOverlays,
                                       .data_points_drawn = false};

}  // namespace cornerweave
