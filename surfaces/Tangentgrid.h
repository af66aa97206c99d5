#pragma once

#include <array>
#include <string>
#include <vector>

#include "OverlayColors.h"
#include "BezierCubic.h"
#include "BlendFamilies.h"
#include "HermiteBasis.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"
#include "TensorProgram.h"

// The bicubic Ferguson patch of corner points, corner tangents and twists,
// drawn with its eight corner tangent segments.
namespace tangentgrid {

// "points", "u_tangents", "v_tangents", "twists": 2 x 2 each, [a][b] at the
// corner (u, v) = (a, b).
const SurfaceData& BuiltInData();
void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
// The state's data as the Hermite matrix: [0] and [3] the tangents at
// parameter 0 and 1, [1] and [2] the points at 0 and 1, rows in u, columns in v.
struct HermiteMatrix {
  TPoint3D at[4][4];
};
HermiteMatrix HermiteMatrixOf(const SurfaceState& state);

// A Hermite matrix entry by its role: "point(a,b)", "u-tangent(a,b)",
// "v-tangent(a,b)" or "twist(a,b)" at the corner (u, v) = (a, b).
std::string RoleLabel(int i, int j);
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

// The patch: the Hermite matrix under the Hermite functions, its probe's
// terms by role; the picture draws tangents, not net lines.
struct Program : TensorBases<kHermite, kHermite> {
  static std::array<TensorNet, 1> Nets(const SurfaceState& state) {
    return {NetOf(HermiteMatrixOf(state).at)};
  }
  static std::string Label(std::size_t, int i, int j) { return RoleLabel(i, j); }
  static constexpr NetLines kNetLines{false, false};
};
using Patches = TensorProgram<Program>;

// How a point is built, step by step (see PointConstruction.h).
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order);

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{Patches::Patch<0>()}},
    .Jets = Patches::Jets,
                                       .blends = &kHermiteBlends,
                                       .NetPoints = NetPoints,
                                       .overlays = kOverlays,
                                       .Handles = Handles,
                                       .ConstructPoint = ConstructPoint,
                                       .bezier_patches = true};

}  // namespace tangentgrid
