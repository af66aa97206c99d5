#pragma once

#include "surfaces/SurfaceModule.h"

// Start's data stored in the module; unequal weights where the program has
// them, so that the rational patch is no plain Bezier patch.
inline void ReadStartData(const SurfaceModule& module) {
  if (module.ReadWeights) {
    WeightSpinValues weights;
    for (auto& row : weights) row.fill(100);
    weights[1][1] = 500;
    weights[2][3] = 30;
    module.ReadWeights(weights);
  }
  module.ReadParameters(module.BuiltInData());
}

// No data at all, for a test's own module that draws what it is told.
inline const SurfaceData& NoData() {
  static const SurfaceData kNone;
  return kNone;
}

// A module with no data that reads nothing.
inline void ReadNoParameters(const SurfaceData&) {}
