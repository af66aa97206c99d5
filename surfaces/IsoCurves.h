#pragma once

#include "Graph3d/Draw3D.h"
#include "ParameterGrid.h"

// The wire mesh: curves of constant u, then curves of constant v, each sampled
// on the grid into buffer and drawn as a raster polyline. view.U, V, DU, DV
// are the loop variables. point(R, u, v) sets R to S(u, v).
template <class PointFn>
void DrawIsoCurves(TDraw3D& view, const ParameterGrid& grid, TPointArray& buffer, Rgb color,
                   PointFn&& point) {
  view.DU = grid.step;
  view.DV = grid.step;
  for (view.U = 0; grid.Contains(view.U); view.U += view.DU) {
    std::uint16_t n = 0;
    for (view.V = 0; grid.Contains(view.V) && n < kPointArraySize; view.V += view.DV)
      point(buffer[n++], view.U, view.V);
    view.DrawPolyline(buffer, n, color.red, color.green, color.blue);
  }
  for (view.V = 0; grid.Contains(view.V); view.V += view.DV) {
    std::uint16_t n = 0;
    for (view.U = 0; grid.Contains(view.U) && n < kPointArraySize; view.U += view.DU)
      point(buffer[n++], view.U, view.V);
    view.DrawPolyline(buffer, n, color.red, color.green, color.blue);
  }
}
