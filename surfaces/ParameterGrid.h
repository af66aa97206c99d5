#pragma once

#include <cstddef>
#include "Graph3d/Extended.h"
#include <vector>

// A surface loop's parameter walk: from 0 as a running 64-bit sum of the step,
// while the value stays within the bound 1 + step (formed in extended
// precision). The accumulated last value lies just above 1, so the bound is
// 1 + step, not 1: a step of 0.05 gives 21 values, a step of 0.02 gives 51.
struct ParameterGrid {
  double step;
  bool strict_bound;  // continue while t < 1 + step rather than t <= 1 + step

  bool Contains(double t) const {
    const Extended bound = Extended(1) + step;
    return strict_bound ? t < bound : t <= bound;
  }
};

constexpr ParameterGrid kMeshGrid{0.05, false};

// The walk itself: t runs over the grid's values, at most max_count of them,
// and visit(k) is called with t at the k-th value. t is the caller's variable
// (the view's U or V where the picture keeps it) and is left one step past
// the last value. Returns how many values were visited.
template <class Visit>
std::size_t WalkGrid(const ParameterGrid& grid, double& t, std::size_t max_count, Visit&& visit) {
  std::size_t count = 0;
  for (t = 0; grid.Contains(t) && count < max_count; t += grid.step, ++count) visit(count);
  return count;
}

// The values the walk takes, in order, at most max_count of them.
std::vector<double> GridValues(const ParameterGrid& grid, std::size_t max_count);
