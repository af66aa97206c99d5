#pragma once

#include "Graph3d/Draw3D.h"
#include "ParameterGrid.h"

// The wire mesh: curves of constant u, then curves of constant v, each sampled
// on the parameter grid into view.PolyPoints and drawn as a raster polyline.
// view.U, V, DU, DV are the loop variables. point(R, u, v) sets R to S(u, v).
template <class PointFn>
void DrawIsoCurves(TDraw3D& view, double step, Rgb color, PointFn&& point) {
  view.DU = step;
  view.DV = step;
  for (view.U = 0; WithinGrid(view.U, view.DU); view.U += view.DU) {
    std::uint16_t n = 0;
    for (view.V = 0; WithinGrid(view.V, view.DV) && n < kPointArraySize; view.V += view.DV)
      point(view.PolyPoints[n++], view.U, view.V);
    view.DrawPolyline(view.PolyPoints, n, color.red, color.green, color.blue);
  }
  for (view.V = 0; WithinGrid(view.V, view.DV); view.V += view.DV) {
    std::uint16_t n = 0;
    for (view.U = 0; WithinGrid(view.U, view.DU) && n < kPointArraySize; view.U += view.DU)
      point(view.PolyPoints[n++], view.U, view.V);
    view.DrawPolyline(view.PolyPoints, n, color.red, color.green, color.blue);
  }
}
