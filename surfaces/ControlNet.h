#pragma once

#include "Graph3d/Draw3D.h"
#include "TensorPatch.h"

// Which of a net's lines a picture draws: its rows (each a polyline along
// v), its columns (along u), or both.
struct NetLines {
  bool rows = true;
  bool columns = true;
};

// The control net with the pen: its rows, then its columns, those the lines
// name, each copied into view.PolyPoints first.
inline void DrawControlNet(TDraw3D& view, NetView net, NetLines lines, Rgb row_color,
                           Rgb column_color) {
  view.SetCallGroup("net");
  for (std::size_t i = 0; lines.rows && i < net.rows; ++i) {
    for (std::size_t j = 0; j < net.columns; ++j) view.PolyPoints[j] = net.At(i, j);
    view.PenPolyline(view.PolyPoints, static_cast<std::uint16_t>(net.columns), row_color.red,
                     row_color.green, row_color.blue);
  }
  for (std::size_t j = 0; lines.columns && j < net.columns; ++j) {
    for (std::size_t i = 0; i < net.rows; ++i) view.PolyPoints[i] = net.At(i, j);
    view.PenPolyline(view.PolyPoints, static_cast<std::uint16_t>(net.rows), column_color.red,
                     column_color.green, column_color.blue);
  }
}
