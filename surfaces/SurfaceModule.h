#pragma once

#include <array>
#include <vector>

#include "Graph3d/Draw3D.h"
#include "ParameterGrid.h"
#include "SurfaceData.h"

// The values of a 4 x 4 grid of weight spin edits, [row][column].
using WeightSpinValues = std::array<std::array<int, 4>, 4>;

// One patch of a picture as the module evaluates it from the data stored by
// the last ReadParameters (and weights by the last ReadWeights).
struct PatchEvaluator {
  // The patch point at (u, v), term by term: the reference.
  void (*SurfacePoint)(TPoint3D& R, double u, double v);
  // The mesh grid's points as the draw step evaluates them, [i * count + j]
  // at (t_i, t_j); the same bits as SurfacePoint.
  std::vector<TPoint3D> (*EvaluateMesh)();
};

// What a program's surface module gives the panel, the renderer, the tests
// and the benchmarks.
struct SurfaceModule {
  // The program's own data.
  const SurfaceData& (*BuiltInData)();
  // Stores the data for the next pictures (the panel has read the window and
  // angles). The data has BuiltInData's shape.
  void (*ReadParameters)(const SurfaceData& data);
  // Draws the picture into the cleared image and repaints it once.
  void (*DrawSurface)(TDraw3D& view, double Alfa, double Beta);
  // The grid of the mesh curves.
  ParameterGrid mesh_grid = kMeshGrid;
  // The picture's patches, in drawing order.
  std::array<PatchEvaluator, 2> patches{};
  int patch_count = 1;
  // Its point tables may have any size from 2 x 2 to 26 x 26 (degree 1 to
  // kMaxDegree), not only the built-in one.
  bool any_degree = false;
  // An angle change re-reads everything, window edits included, as Start does.
  bool rereads_on_view_change = false;
  // Takes the panel's weight spin edits, for a panel that has them.
  void (*ReadWeights)(const WeightSpinValues& values) = nullptr;
};
