#pragma once

#include <cstddef>
#include <vector>

#include "Graph3d/Draw3D.h"

// Drawing steps the construction overlays share. Each uses a buffer of its
// own, so the picture's PolyPoints are left as the draw step left them.

// The world window's width: overlays size their marks and arrows by it, so
// they look alike in every program's window.
double WindowWidth(const TDraw3D& view);

// An arrow from `from` to `to`: the shaft and a head whose barbs lie across
// the view direction, so they are seen open in the picture.
void DrawArrow(TDraw3D& view, const TPoint3D& from, const TPoint3D& to, Rgb color);

// A small three-armed cross along the model axes, arms of the given length.
void DrawMark(TDraw3D& view, const TPoint3D& at, double arm, Rgb color);

// The points of a rows x columns grid, [row * columns + column], as pen
// polylines: rows, then columns.
void DrawGridWithPen(TDraw3D& view, const std::vector<TPoint3D>& points, std::size_t rows,
                     std::size_t columns, Rgb color);

// f at an n x n grid of (u, v) = (i / (n - 1), j / (n - 1)), [i * n + j].
template <class Surface>
std::vector<TPoint3D> SampleGrid(std::size_t n, Surface&& f) {
  std::vector<TPoint3D> points;
  points.reserve(n * n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) points.push_back(f(double(i) / double(n - 1), double(j) / double(n - 1)));
  return points;
}
