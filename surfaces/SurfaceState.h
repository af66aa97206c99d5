#pragma once

#include <array>

#include "SurfaceData.h"

// The values of a 4 x 4 grid of weight spin edits, [row][column].
using WeightSpinValues = std::array<std::array<int, 4>, 4>;

// Everything a program's surface is built from, as values: its data, the
// weight spin edits' values (where it has them) and, for two joined patches,
// whether the join is broken.
struct SurfaceState {
  SurfaceData data;
  WeightSpinValues weights{};
  bool join_broken = false;
};

// The data of the built-in data's shape with every point at the origin: what
// a program holds before its first Start.
SurfaceData ZeroData(const SurfaceData& built_in);
