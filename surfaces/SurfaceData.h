#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "Graph3d/Point3D.h"

// A named table of points, row by row: a control net, a row of join points,
// the tangents at the four corners.
struct PointGrid {
  std::string name;
  int rows = 0, columns = 0;
  std::vector<TPoint3D> points;  // [row * columns + column]

  const TPoint3D& At(int row, int column) const {
    return points[static_cast<std::size_t>(row * columns + column)];
  }
};

// What a program's construction reads, as values: its tables in a fixed
// order. A program starts from its built-in data; an editor or a file may
// hand it other data of the same shape.
using SurfaceData = std::vector<PointGrid>;

// The highest degree of a net of any size: 26 points a row or column.
constexpr int kMaxDegree = 25;

// Whether data fits a program whose built-in data is built_in: the same
// tables in the same order, each of the built-in size, or where any_degree
// holds, of 2 to kMaxDegree + 1 rows and columns.
bool FitsShape(const SurfaceData& data, const SurfaceData& built_in, bool any_degree);

template <std::size_t R, std::size_t C>
PointGrid MakeGrid(std::string name, const TPoint3D (&points)[R][C]) {
  PointGrid grid{std::move(name), int(R), int(C), {}};
  for (const auto& row : points) grid.points.insert(grid.points.end(), row, row + C);
  return grid;
}

// The grid's points into a fixed array of its size; a grid of another size
// is a caller's error.
template <std::size_t R, std::size_t C>
void CopyGrid(const PointGrid& grid, TPoint3D (&out)[R][C]) {
  if (grid.rows != int(R) || grid.columns != int(C) || grid.points.size() != R * C)
    throw std::invalid_argument("point table " + grid.name + " has the wrong size");
  for (std::size_t i = 0; i < R; ++i)
    for (std::size_t j = 0; j < C; ++j) out[i][j] = grid.points[i * C + j];
}
