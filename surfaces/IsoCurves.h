#pragma once

#include <vector>

#include "Graph3d/Draw3D.h"
#include "ParameterGrid.h"

// The wire mesh: curves of constant u, then curves of constant v, each drawn
// from buffer as a raster polyline. view.U, V, DU, DV are the loop variables
// and keep their last values.
//
// Each grid point is evaluated once, row by row as the first family draws, and
// the second family reuses the points. The mesh evaluator gives
//   void Columns(const std::vector<double>& v_values);  // once, before any row
//   void Row(double u, TPoint3D* out);  // out[j] = S(u, v_values[j])
// A fault while evaluating row i stops the drawing after the first i curves,
// as evaluating point by point would.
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

template <class MeshEvaluator>
void DrawIsoCurves(TDraw3D& view, const ParameterGrid& grid, TPointArray& buffer, Rgb color,
                   MeshEvaluator&& mesh) {
  static std::vector<TPoint3D> points;  // the mesh's points, kept between pictures
  const std::vector<double> values = GridValues(grid, kPointArraySize);
  const std::size_t count = values.size();
  points.resize(count * count);
  mesh.Columns(values);

  view.SetCallGroup("mesh");
  view.DU = grid.step;
  view.DV = grid.step;
  std::size_t row = 0;
  for (view.U = 0; grid.Contains(view.U) && row < count; view.U += view.DU, ++row) {
    mesh.Row(view.U, &points[row * count]);
    std::uint16_t n = 0;
    for (view.V = 0; grid.Contains(view.V) && n < count; view.V += view.DV, ++n)
      buffer[n] = points[row * count + n];
    view.DrawPolyline(buffer, n, color.red, color.green, color.blue);
  }
  std::size_t column = 0;
  for (view.V = 0; grid.Contains(view.V) && column < count; view.V += view.DV, ++column) {
    std::uint16_t n = 0;
    for (view.U = 0; grid.Contains(view.U) && n < count; view.U += view.DU, ++n)
      buffer[n] = points[n * count + column];
    view.DrawPolyline(buffer, n, color.red, color.green, color.blue);
  }
}
