/*
 * Collects a walk's running values, so they carry its accumulated rounding.
 */
#include "ParameterGrid.h"

std::vector<double> GridValues(const ParameterGrid& grid, std::size_t max_count) {
  std::vector<double> values;
  double t = 0;
  WalkGrid(grid, t, max_count, [&](std::size_t) { values.push_back(t); });
  return values;
}
