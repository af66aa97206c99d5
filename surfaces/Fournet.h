#pragma once

#include <array>
#include <vector>

#include "BezierCubic.h"
#include "BlendFamilies.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"
#include "TensorProgram.h"

// The bicubic Bezier patch of a 4 x 4 net, drawn with its net.
namespace fournet {

// "net": 4 x 4 control points, rows blended by u.
const SurfaceData& BuiltInData();
void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);

// The patch: the state's net under the cubic Bernstein polynomials, both
// families of its net drawn, its probe's terms "P[i][j]".
inline constexpr const char* kNetNames[] = {"P"};
struct Program : TensorBases<kCubicBernstein, kCubicBernstein>, NetLabels<kNetNames> {
  static std::array<TensorNet, 1> Nets(const SurfaceState& state) { return {NetOf(state.data[0])}; }
  static constexpr NetLines kNetLines{};
};
using Patches = TensorProgram<Program>;
// The net's points, labelled "ij".
inline constexpr const char* kPointPrefixes[] = {""};

// How a point is built, step by step (see PointConstruction.h).
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order);

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{Patches::Patch<0>()}},
    .Jets = Patches::Jets,
                                       .blends = &kCubicBernsteinBlends,
                                       .NetPoints = Patches::NetPoints<kPointPrefixes>,
                                       .ConstructPoint = ConstructPoint,
                                       .bezier_patches = true};

}  // namespace fournet
