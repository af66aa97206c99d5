#include "CorePenCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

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

// The segment cut to the box as the toolkit's one-pixel pen cuts it: each
// end moved onto the box's edge in turn, x first. True when none of it is
// inside.
bool CutAway(SegmentEnds& s, double lo_x, double hi_x, double lo_y, double hi_y) {
  auto& [x1, y1, x2, y2] = s;
  if (x1 < lo_x) {
    if (x2 <= lo_x) return true;
    y1 += (y2 - y1) / (x2 - x1) * (lo_x - x1);
    x1 = lo_x;
  } else if (x1 > hi_x) {
    if (x2 >= hi_x) return true;
    y1 += (y2 - y1) / (x2 - x1) * (hi_x - x1);
    x1 = hi_x;
  }
  if (x2 < lo_x) {
    y2 += (y2 - y1) / (x2 - x1) * (lo_x - x2);
    x2 = lo_x;
  } else if (x2 > hi_x) {
    y2 += (y2 - y1) / (x2 - x1) * (hi_x - x2);
    x2 = hi_x;
  }
  if (y1 < lo_y) {
    if (y2 <= lo_y) return true;
    x1 += (x2 - x1) / (y2 - y1) * (lo_y - y1);
    y1 = lo_y;
  } else if (y1 > hi_y) {
    if (y2 >= hi_y) return true;
    x1 += (x2 - x1) / (y2 - y1) * (hi_y - y1);
    y1 = hi_y;
  }
  if (y2 < lo_y) {
    x2 += (x2 - x1) / (y2 - y1) * (lo_y - y2);
    y2 = lo_y;
  } else if (y2 > hi_y) {
    x2 += (x2 - x1) / (y2 - y1) * (hi_y - y2);
    y2 = hi_y;
  }
  return false;
}

// The toolkit's one-pixel pen is no band: it steps along the line's longer
// axis a pixel at a time, with the ends in 1/64 pixel (26.6 fixed point) and
// the step in 1/65536 (16.16), from half a step before the first end to half
// a step past the last, after cutting the line to one pixel beyond the
// image. The same integer arithmetic gives the same pixels.
void ThinLine(Raster& image, SegmentEnds ends, Rgb rgb) {
  constexpr int kSubpixelShift = 6;      // 26.6
  constexpr long long kPixelSubpixels = 1LL << kSubpixelShift;
  constexpr long long kHalfPixel = kPixelSubpixels / 2;
  constexpr int kStepShift = 16;         // 16.16
  constexpr int kWidenShift = 10;        // 26.6 to 16.16
  const int w = image.Width(), h = image.Height();
  const auto plot = [&](long long x, long long y) {
    if (x >= 0 && x < w && y >= 0 && y < h) StorePixel(image.Row(int(y)), int(x), rgb);
  };
  if (ends.x1 == ends.x2 && ends.y1 == ends.y2) {
    plot(static_cast<long long>(std::floor(ends.x1)), static_cast<long long>(std::floor(ends.y1)));
    return;
  }
  if (CutAway(ends, -1, w + 1, -1, h + 1)) return;
  long long a1 = static_cast<long long>(ends.x1 * kPixelSubpixels),
            b1 = static_cast<long long>(ends.y1 * kPixelSubpixels);
  long long a2 = static_cast<long long>(ends.x2 * kPixelSubpixels),
            b2 = static_cast<long long>(ends.y2 * kPixelSubpixels);
  // Steps along a (the longer axis) from a1 to a2; b follows.
  const bool steep = std::llabs(a2 - a1) < std::llabs(b2 - b1);
  if (steep) {
    std::swap(a1, b1);
    std::swap(a2, b2);
  }
  if (a1 == a2) return;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const long long increment = (b2 - b1) * (1LL << kStepShift) / (a2 - a1);
  long long b = b1 * (1LL << kWidenShift) - (increment >> 1);
  a1 -= kHalfPixel;
  a2 += kHalfPixel;
  long long a = (a1 + kHalfPixel) >> kSubpixelShift;
  const long long stop = (a2 + kHalfPixel) >> kSubpixelShift;
  if (a == stop) return;
  b += (a * kPixelSubpixels + (increment > 0 ? kHalfPixel : 0) - a1) * increment >> kSubpixelShift;
  for (; a < stop; ++a, b += increment) steep ? plot(b >> kStepShift, a) : plot(a, b >> kStepShift);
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
  const Rgb rgb = UnpackedColor(color);
  if (width == 1) {
    ThinLine(image, ends, rgb);
    return;
  }
  const auto [x1, y1, x2, y2] = ends;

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
