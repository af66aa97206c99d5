#pragma once

#include <vector>

#include "Graph3d/Draw3D.h"
#include "ParameterGrid.h"

// A mesh evaluator gives the grid's points row by row:
//   void Columns(const std::vector<double>& v_values);  // once, before any row
//   void Row(double u, TPoint3D* out);  // out[j] = S(u, v_values[j])

// The whole mesh at once, as DrawIsoCurves evaluates it:
// points[i * count + j] = S(t_i, t_j) for the grid's values t.
template <class MeshEvaluator>
std::vector<TPoint3D> EvaluateMesh(const ParameterGrid& grid, MeshEvaluator&& mesh) {
  const std::vector<double> values = GridValues(grid, kPointArraySize);
  std::vector<TPoint3D> points(values.size() * values.size());
  mesh.Columns(values);
  for (std::size_t row = 0; row < values.size(); ++row)
    mesh.Row(values[row], &points[row * values.size()]);
  return points;
}

// The wire mesh: curves of constant u, then curves of constant v, each drawn
// from buffer as a raster polyline. view.U, V, DU, DV are the loop variables
// and keep their last values.
//
// Each grid point is evaluated once, row by row as the first family draws, and
// the second family reuses the points. A fault while evaluating row i stops
// the drawing after the first i curves, as evaluating point by point would.
template <class MeshEvaluator>
void DrawIsoCurves(TDraw3D& view, const ParameterGrid& grid, TPointArray& buffer, Rgb color,
                   MeshEvaluator&& mesh) {
  const std::vector<double> values = GridValues(grid, kPointArraySize);
  const std::size_t count = values.size();
  std::vector<TPoint3D> points(count * count);
  mesh.Columns(values);

  view.SetCallGroup("mesh");
  view.DU = grid.step;
  view.DV = grid.step;
  auto draw = [&](std::size_t n) {
    view.DrawPolyline(buffer, static_cast<std::uint16_t>(n), color.red, color.green, color.blue);
  };
  WalkGrid(grid, view.U, count, [&](std::size_t row) {
    mesh.Row(view.U, &points[row * count]);
    draw(WalkGrid(grid, view.V, count, [&](std::size_t n) { buffer[n] = points[row * count + n]; }));
  });
  WalkGrid(grid, view.V, count, [&](std::size_t column) {
    draw(WalkGrid(grid, view.U, count, [&](std::size_t n) { buffer[n] = points[n * count + column]; }));
  });
}
