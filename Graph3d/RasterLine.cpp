#include "RasterLine.h"

#include <cstdlib>
#include <utility>

void RasterLine(Raster& image, PixelPos p1, PixelPos p2, Rgb color) {
  if (!image.Contains(p1.x, p1.y) || !image.Contains(p2.x, p2.y)) return;
  if (p2.x < p1.x) std::swap(p1, p2);  // always walk left to right

  const int dx = p2.x - p1.x;
  const int dy = p2.y - p1.y;
  const int step_y = dy < 0 ? -1 : 1;
  const bool steep = std::abs(dy) > dx;
  const int a = steep ? std::abs(dy) : dx;  // steps along the major axis
  const int b = steep ? dx : std::abs(dy);

  // With b = 0 the decision never moves the minor axis and with b = a it
  // always does, so vertical, horizontal and diagonal lines fall out of the
  // same walk; a decision value of exactly 0 keeps the minor coordinate.
  int x = p1.x;
  int y = p1.y;
  std::uint8_t* row = image.Row(y);
  StorePixel(row, x, color);
  int e = 2 * b - a;
  for (int i = 0; i < a; ++i) {
    const bool minor_step = e > 0;
    e += minor_step ? 2 * (b - a) : 2 * b;
    if (steep) {
      y += step_y;
      if (minor_step) ++x;
    } else {
      ++x;
      if (minor_step) y += step_y;
    }
    if (steep || minor_step) row = image.Row(y);
    StorePixel(row, x, color);
  }
}
