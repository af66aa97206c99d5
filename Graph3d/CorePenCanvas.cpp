#include "CorePenCanvas.h"

#include <algorithm>
#include <cmath>

#include "ClipToBox.h"

namespace {

constexpr double kPixelCentre = 0.5;

struct Span {
  double lo = INFINITY, hi = -INFINITY;
  void Widen(double a, double b) {
    lo = std::min(lo, a);
    hi = std::max(hi, b);
  }
};

// Where the row at height y crosses the disc of radius r about (cx, cy).
void DiscSpan(Span& span, double cx, double cy, double r, double y) {
  const double dy = y - cy;
  if (dy * dy > r * r) return;
  const double half = std::sqrt(r * r - dy * dy);
  span.Widen(cx - half, cx + half);
}

struct Corner {
  double x, y;
};

Corner OnGrid(double x, double y) {
  constexpr double kSubpixels = 64;
  return {std::round(x * kSubpixels) / kSubpixels, std::round(y * kSubpixels) / kSubpixels};
}

// Where the row at height y crosses the convex quadrilateral.
void BandSpan(Span& span, const Corner (&corner)[4], double y) {
  Span band;
  for (int k = 0; k < 4; ++k) {
    const Corner a = corner[k], b = corner[(k + 1) % 4];
    if ((a.y > y) == (b.y > y)) continue;
    const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    band.Widen(x, x);
  }
  if (band.lo <= band.hi) span.Widen(band.lo, band.hi);
}

}  // namespace

void CorePenCanvas::Line(Raster& image, PixelPos from, PixelPos to, std::uint32_t color,
                         int width) {
  const int w = image.Width(), h = image.Height();
  if (w == 0 || h == 0 || width <= 0) return;
  const double r = width / 2.0;
  // Ends beyond the image by more than the pen's reach only lengthen the line.
  const double margin = 2.0 * width + 2;
  SegmentEnds ends{double(from.x), double(from.y), double(to.x), double(to.y)};
  if (!ClipToBox(ends, -margin, w + margin, -margin, h + margin)) return;
  const auto [x1, y1, x2, y2] = ends;
  const Rgb rgb{std::uint8_t(color), std::uint8_t(color >> 8), std::uint8_t(color >> 16)};

  const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
  // The band's corners, offset by r across the segment, on the 1/64 pixel
  // grid the toolkit's rasteriser keeps its outlines in.
  const double nx = length > 0 ? -dy / length * r : 0, ny = length > 0 ? dx / length * r : 0;
  const Corner band[4] = {OnGrid(x1 + nx, y1 + ny), OnGrid(x2 + nx, y2 + ny),
                          OnGrid(x2 - nx, y2 - ny), OnGrid(x1 - nx, y1 - ny)};
  const int first = std::max(0, int(std::floor(std::min(y1, y2) - r - kPixelCentre)));
  const int last = std::min(h - 1, int(std::ceil(std::max(y1, y2) + r)));
  for (int row = first; row <= last; ++row) {
    const double y = row + kPixelCentre;
    Span span;
    DiscSpan(span, x1, y1, r, y);
    DiscSpan(span, x2, y2, r, y);
    if (length > 0) BandSpan(span, band, y);
    if (span.lo > span.hi) continue;
    const int left = std::max(0, int(std::ceil(span.lo - kPixelCentre)));
    const int right = std::min(w - 1, int(std::floor(span.hi - kPixelCentre)));
    std::uint8_t* pixels = image.Row(row);
    for (int x = left; x <= right; ++x) StorePixel(pixels, x, rgb);
  }
}
