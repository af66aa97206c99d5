/*
 * Checks tables against a program's built-in ones, and makes a copy of their shape with every
 * point at the origin.
 */
#include "SurfaceData.h"
#include "SurfaceState.h"

bool FitsShape(const SurfaceData& data, const SurfaceData& built_in, bool any_degree) {
  if (data.size() != built_in.size()) return false;
  // Rows and columns are tested separately, so under any_degree a 2 x 26 table fits.
  auto size_fits = [any_degree](int size, int built_in_size) {
    return any_degree ? size >= 2 && size <= kMaxDegree + 1 : size == built_in_size;
  };
  for (std::size_t k = 0; k < data.size(); ++k) {
    const PointGrid& grid = data[k];
    // The point count is checked as well, because At indexes without a bounds check.
    if (grid.name != built_in[k].name || !size_fits(grid.rows, built_in[k].rows) ||
        !size_fits(grid.columns, built_in[k].columns) ||
        grid.points.size() != std::size_t(grid.rows) * std::size_t(grid.columns))
      return false;
  }
  return true;
}

SurfaceData ZeroData(const SurfaceData& built_in) {
  SurfaceData zero = built_in;
  for (PointGrid& grid : zero) grid.points.assign(grid.points.size(), TPoint3D{});
  return zero;
}
