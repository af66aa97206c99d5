#pragma once

#include <array>
#include <vector>

#include "BezierCubic.h"
#include "BlendFamilies.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"
#include "TensorProgram.h"

// Two bicubic Bezier patches joined with continuous first derivatives: the
// second net starts with the first's last row and the reflection of its
// second-to-last row in it.
namespace netjoin {

// "first_net": the first patch's 4 x 4 net; "second_net_rows": the second
// net's own rows 2 and 3, 2 x 4.
const SurfaceData& BuiltInData();
// Broken, the second net's reflected row stands kJoinBreak higher: the
// boundary stays, its first derivatives across it no longer agree.
inline constexpr TPoint3D kJoinBreak{0, 0, 60};
// The two nets the state makes: the first, and the second with its first
// two rows from the first.
std::array<TensorNet, 2> JoinedNets(const SurfaceState& state);
// The picture: both patches, each in its colours, then one repaint.
void DrawBothPatches(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);

// Both patches under the cubic Bernstein polynomials, each net's two
// families drawn, the probe's terms "P[i][j]" and "Q[i][j]".
inline constexpr const char* kNetNames[] = {"P", "Q"};
struct Program : TensorBases<kCubicBernstein, kCubicBernstein>, NetLabels<kNetNames> {
  static std::array<TensorNet, 2> Nets(const SurfaceState& state) { return JoinedNets(state); }
  static constexpr NetLines kNetLines{};
};
using Patches = TensorProgram<Program>;
// The nets' points, labelled "Pij" and "Qij".
inline constexpr const char* kPointPrefixes[] = {"P", "Q"};

// How a point is built, step by step (see PointConstruction.h).
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order);

inline constexpr SurfaceModule kModule{
    .BuiltInData = BuiltInData,
    .DrawSurface = DrawBothPatches,
    .patches = {{Patches::Patch<0>(), Patches::Patch<1>()}},
    .Jets = Patches::Jets,
    .patch_count = 2,
    .blends = &kCubicBernsteinBlends,
    .NetPoints = Patches::NetPoints<kPointPrefixes>,
    .breakable_join = true,
    .ConstructPoint = ConstructPoint,
                                       .bezier_patches = true};

}  // namespace netjoin
