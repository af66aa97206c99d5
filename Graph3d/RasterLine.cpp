#include "RasterLine.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

void RasterLine(Raster& image, PixelPos p1, PixelPos p2, Rgb color) {
  if (!image.Contains(p1.x, p1.y) || !image.Contains(p2.x, p2.y)) return;
  if (p2.x < p1.x) std::swap(p1, p2);  // always walk left to right

  const int dx = p2.x - p1.x;
  const int dy = p2.y - p1.y;
  const bool steep = std::abs(dy) > dx;
  const int a = steep ? std::abs(dy) : dx;  // steps along the major axis
  const int b = steep ? dx : std::abs(dy);
  // One row up or down: the pixel pointer moves to the next row's memory.
  const std::ptrdiff_t row_step = dy < 0 ? -std::ptrdiff_t(image.Stride()) : image.Stride();
  constexpr std::ptrdiff_t kColumnStep = 3;
  const std::ptrdiff_t major_step = steep ? row_step : kColumnStep;
  const std::ptrdiff_t minor_step = steep ? kColumnStep : row_step;

  // With b = 0 the decision never moves the minor axis and with b = a it
  // always does, so vertical, horizontal and diagonal lines fall out of the
  // same walk; a decision value of exactly 0 keeps the minor coordinate.
  std::uint8_t* pixel = image.Row(p1.y) + kColumnStep * p1.x;
  StorePixel(pixel, 0, color);
  int e = 2 * b - a;
  const int grow_with_step = 2 * (b - a), grow_without = 2 * b;
  for (int i = 0; i < a; ++i) {
    pixel += major_step;
    if (e > 0) {
      pixel += minor_step;
      e += grow_with_step;
    } else {
      e += grow_without;
    }
    StorePixel(pixel, 0, color);
  }
}
