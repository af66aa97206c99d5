#pragma once

#include <cstddef>

#include "Graph3d/Draw3D.h"

// The control net with the pen: its N rows, then its N columns, each copied
// into view.PolyPoints first.
template <std::size_t N>
void DrawControlNet(TDraw3D& view, const TPoint3D (&net)[N][N], Rgb row_color,
                    Rgb column_color) {
  view.SetCallGroup("net");
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < N; ++j) view.PolyPoints[j] = net[i][j];
    view.PenPolyline(view.PolyPoints, N, row_color.red, row_color.green, row_color.blue);
  }
  for (std::size_t j = 0; j < N; ++j) {
    for (std::size_t i = 0; i < N; ++i) view.PolyPoints[i] = net[i][j];
    view.PenPolyline(view.PolyPoints, N, column_color.red, column_color.green,
                     column_color.blue);
  }
}
