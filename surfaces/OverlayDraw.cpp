#include "OverlayDraw.h"

#include <cmath>

#include "Probe.h"

namespace {

// Copies n points, every stride-th from first, and draws them.
template <class Draw>
void Line(TPointArray& buffer, const std::vector<TPoint3D>& points, std::size_t first,
          std::size_t stride, std::size_t n, Draw&& draw) {
  for (std::size_t k = 0; k < n; ++k) buffer[k] = points[first + k * stride];
  draw(buffer, static_cast<std::uint16_t>(n));
}

// For a 2 x 3 grid the rows start at 0 and 3 with stride 1, and the columns at 0, 1 and 2 with
// stride 3. Neither rows nor columns may exceed what a TPointArray holds.
template <class Draw>
void Grid(const std::vector<TPoint3D>& points, std::size_t rows, std::size_t columns,
          Draw&& draw) {
  TPointArray buffer{};
  for (std::size_t i = 0; i < rows; ++i) Line(buffer, points, i * columns, 1, columns, draw);
  for (std::size_t j = 0; j < columns; ++j) Line(buffer, points, j, columns, rows, draw);
}

}  // namespace

// The absolute value keeps sizes positive when WinX1 is the larger.
double WindowWidth(const TDraw3D& view) { return std::fabs(view.WinX2 - view.WinX1); }

void DrawArrow(TDraw3D& view, const TPoint3D& from, const TPoint3D& to, Rgb color) {
  view.PenSegment(from, to, color.red, color.green, color.blue);
  const TPoint3D shaft = Minus(to, from);
  const double length = Length(shaft);
  TPoint3D across = Cross(shaft, view.ViewDir);
  const double across_length = Length(across);
  if (length == 0 || across_length == 0) return;  // seen end-on: the shaft is the arrow
  // The length of the cross product varies with the viewing angle, so it is rescaled to 8% of the
  // shaft. For a shaft of length 10 the barbs end 2 behind the tip and 0.8 to either side.
  across = Times(0.08 * length / across_length, across);
  const TPoint3D back = Minus(to, Times(0.2, shaft));
  view.PenSegment(to, Plus(back, across), color.red, color.green, color.blue);
  view.PenSegment(to, Minus(back, across), color.red, color.green, color.blue);
}

void DrawMark(TDraw3D& view, const TPoint3D& at, double arm, Rgb color) {
  const TPoint3D axes[] = {{arm, 0, 0}, {0, arm, 0}, {0, 0, arm}};
  for (const TPoint3D& axis : axes)
    view.PenSegment(Minus(at, axis), Plus(at, axis), color.red, color.green, color.blue);
}

void DrawGridWithPen(TDraw3D& view, const std::vector<TPoint3D>& points, std::size_t rows,
                     std::size_t columns, Rgb color) {
  Grid(points, rows, columns, [&](const TPointArray& line, std::uint16_t n) {
    view.PenPolyline(line, n, color.red, color.green, color.blue);
  });
}
