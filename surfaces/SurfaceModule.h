#pragma once

#include <array>
#include <span>
#include <vector>

#include "DataHandles.h"
#include "Graph3d/Draw3D.h"
#include "Overlay.h"
#include "PointConstruction.h"
#include "ParameterGrid.h"
#include "Probe.h"
#include "SurfaceJet.h"
#include "SurfaceState.h"

// One patch of a picture as the module evaluates it from a state.
struct PatchEvaluator {
  // The patch point at (u, v), term by term: the reference.
  void (*SurfacePoint)(const SurfaceState& state, TPoint3D& R, double u, double v);
  // The mesh grid's points as the draw step evaluates it, [i * count + j]
  // at (t_i, t_j); the same bits as SurfacePoint.
  std::vector<TPoint3D> (*EvaluateMesh)(const SurfaceState& state);
  // The point, derivatives, normal and construction terms at (u, v). May
  // throw FloatFault where SurfacePoint would.
  ProbeResult (*Probe)(const SurfaceState& state, double u, double v);
};

// The program's blending functions, for the basis plot: count of them in each
// direction, named, and their values along u at t with v = other (or along v
// with u = other; the rational basis depends on the other parameter).
struct BlendFamily {
  const char* title = "";
  std::span<const char* const> names;    // along u, and along v unless names_v has some
  std::span<const char* const> names_v;  // along v, where its functions are others
  void (*Values)(const SurfaceState& state, bool along_u, double t, double other,
                 double* out) = nullptr;
  // How many of the names there are functions for along u or v, where that
  // depends on the data (a net of any degree); all of them otherwise.
  std::size_t (*Count)(const SurfaceState& state, bool along_u) = nullptr;
  // Whether the values along one parameter change with the other (a
  // rational basis's do; a product of two curve bases' do not).
  bool other_matters = false;

  std::span<const char* const> NamesAlong(bool along_u) const {
    return along_u || names_v.empty() ? names : names_v;
  }
  std::size_t CountAlong(const SurfaceState& state, bool along_u) const {
    return Count ? Count(state, along_u) : NamesAlong(along_u).size();
  }
};

// What a program's surface module gives the panel, the renderer, the tests
// and the benchmarks.
struct SurfaceModule {
  // The program's own data.
  const SurfaceData& (*BuiltInData)();
  // Draws the picture of the state into the cleared image, whose world
  // window the caller has set, and repaints it once. The state's data has
  // BuiltInData's shape.
  void (*DrawSurface)(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
  // The grid of the mesh curves.
  ParameterGrid mesh_grid = kMeshGrid;
  // The picture's patches, in drawing order.
  std::array<PatchEvaluator, 2> patches{};
  // Their jets, the data worked out once for many (the shading's every
  // pixel); null: the shading takes them from each patch's probe.
  JetSource (*Jets)(const SurfaceState& state) = nullptr;
  int patch_count = 1;
  // Its point tables may have any size from 2 x 2 to 26 x 26 (degree 1 to
  // kMaxDegree), not only the built-in one.
  bool any_degree = false;
  // An angle change re-reads everything, window edits included, as Start does.
  bool rereads_on_view_change = false;
  // The state's weights shape the surface (the panel has weight spin edits).
  bool weighted = false;
  // The construction, shown on request: the blending functions.
  const BlendFamily* blends = nullptr;
  // The control points (or corners) of a state, labelled by index.
  std::vector<LabelledPoint> (*NetPoints)(const SurfaceState& state) = nullptr;
  // What the net-points overlay says of its points where they are not the
  // data as it stands (a net shown as the patch uses it); null: nothing.
  const char* net_points_legend = nullptr;
  // The program's own construction overlays; every program also has the
  // common ones (see Overlays.h).
  std::span<const ConstructionOverlay> overlays{};
  // Two joined patches whose join a state may break (join_broken): the data
  // that makes the join smooth is perturbed.
  bool breakable_join = false;
  // The points a hand can take to move the data, where they are not simply
  // every point of every table (see HandlesOf).
  std::vector<DataHandle> (*Handles)(const SurfaceState& state) = nullptr;
  // The picture draws the data's points (a net, corners, tangents); where it
  // does not, they are taken only while the net-points overlay shows them.
  bool data_points_drawn = true;
  // How the point of a patch (0 or 1) at (u, v) is built, step by step; the
  // probe's S is left to ConstructPointAt.
  PointConstruction (*ConstructPoint)(const SurfaceState& state, int patch, double u, double v,
                                      ConstructOrder order) = nullptr;
  // Its patches are Bezier patches (polynomial or rational) and ConstructPoint
  // runs de Casteljau's scheme on their nets, whose side nets split them.
  bool bezier_patches = false;
};
