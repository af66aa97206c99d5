#pragma once

#include "surfaces/SurfaceModule.h"

// Start's state of the module: its built-in data; unequal weights where the
// program has them, so that the rational patch is no plain Bezier patch.
inline SurfaceState StartState(const SurfaceModule& module) {
  SurfaceState state{module.BuiltInData(), {}, false};
  if (module.weighted) {
    for (auto& row : state.weights) row.fill(100);
    state.weights[1][1] = 500;
    state.weights[2][3] = 30;
  }
  return state;
}

// No data at all, for a test's own module that draws what it is told.
inline const SurfaceData& NoData() {
  static const SurfaceData kNone;
  return kNone;
}
