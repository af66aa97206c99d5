#include "QtPenCanvas.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ClipToBox.h"

QImage RasterImage(Raster& image) {
  return QImage(image.Bytes(), image.Width(), image.Height(), image.Stride(),
                QImage::Format_BGR888);
}

QImage RasterImage(const Raster& image) {
  return QImage(image.Bytes(), image.Width(), image.Height(), image.Stride(),
                QImage::Format_BGR888);
}

void QtPenCanvas::Line(Raster& image, PixelPos from, PixelPos to, std::uint32_t color,
                       int width) {
  if (image.Width() == 0 || image.Height() == 0) return;
  // A line that misses the image neither draws nor changes the pen.
  const std::optional<QLineF> on_image = OnImage(image, from, to, width);
  if (!on_image) return;
  Aim(image);
  if (color != color_ || width != width_) {
    // A new pen starts a new part of the picture: the previous part lands
    // first, so the parts reach the image in drawing order.
    Flush(image);
    const Rgb rgb = UnpackedColor(color);
    painter_.setPen(QPen(QColor(rgb.red, rgb.green, rgb.blue), width, Qt::SolidLine, Qt::RoundCap,
                         Qt::RoundJoin));
    color_ = color;
    width_ = width;
  }
  const int reach = StrokeReach(width);
  const bool well_inside = std::min({from.x, to.x, from.y, to.y}) >= reach &&
                           std::max(from.x, to.x) < image.Width() - reach &&
                           std::max(from.y, to.y) < image.Height() - reach;
  if (const auto* shape = well_inside ? shapes_.Of(to.x - from.x, to.y - from.y, width) : nullptr) {
    // Straight into the image: what is held back is of the same pen, so the
    // order in which the two reach the image makes no difference.
    const Rgb rgb = UnpackedColor(color);
    for (int k = 0; k < shape->rows; ++k)
      StoreRun(image, {from.y + shape->top + k, from.x + shape->left[k], from.x + shape->right[k]}, rgb);
    return;
  }
  part_.push_back({from, to, *on_image});
}

void QtPenCanvas::StoreRun(Raster& image, const CoveredRow& run, Rgb rgb) {
  std::uint8_t* row = image.Row(run.row);
  for (int x = run.left; x <= run.right; ++x) StorePixel(row, x, rgb);
}

std::optional<QLineF> QtPenCanvas::OnImage(const Raster& image, PixelPos from, PixelPos to,
                                           int width) {
  const double margin = 2.0 * width + 2;  // round caps reach past the image edge
  const double lo = -margin, right = image.Width() + margin, bottom = image.Height() + margin;
  if (from.x >= lo && to.x >= lo && from.y >= lo && to.y >= lo && from.x <= right && to.x <= right &&
      from.y <= bottom && to.y <= bottom)
    return QLineF(from.x, from.y, to.x, to.y);
  // The painter clips by itself, but its fixed-point rasteriser must not see
  // ends billions of pixels away.
  SegmentEnds ends{double(from.x), double(from.y), double(to.x), double(to.y)};
  if (!ClipToBox(ends, lo, right, lo, bottom)) return std::nullopt;
  return QLineF(ends.x1, ends.y1, ends.x2, ends.y2);
}

void QtPenCanvas::Stroke(const Segment& segment) {
  const auto [from, to, line] = segment;
  MarkCovered(line, width_);
  // Unclipped, the line is drawn between its whole pixels, as it always was.
  if (line.p1() == QPointF(from.x, from.y) && line.p2() == QPointF(to.x, to.y))
    painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
  else
    painter_.drawLine(line);
}

void QtPenCanvas::Aim(Raster& image) {
  // Lines still pending belong to a picture that is finished or gone: the
  // engine lands them before it lets its image go, so there are none to keep.
  if (image_ != &image) part_.clear();
  image_ = &image;
  if (painter_.isActive() && overlay_.width() == image.Width() &&
      overlay_.height() == image.Height())
    return;
  if (painter_.isActive()) painter_.end();
  overlay_ = QImage(image.Width(), image.Height(), QImage::Format_ARGB32_Premultiplied);
  overlay_.fill(Qt::transparent);
  painter_.begin(&overlay_);
  width_ = -1;  // a new painter has the default pen
  part_.clear();
}

void QtPenCanvas::MarkCovered(const QLineF& line, int width) {
  // The rasteriser covers a pixel when its centre lies inside the stroke:
  // within half the width of the line, give or take the caps' flattening and
  // its 1/64 pixel, which a whole pixel of slack more than covers.
  const double reach = width / 2.0 + 1;
  constexpr double kCentre = 0.5;
  const double x1 = line.x1(), y1 = line.y1(), dx = line.dx(), dy = line.dy();
  const int first = std::max(0, int(std::floor(std::min(y1, y1 + dy) - reach - kCentre)));
  const int last =
      std::min(image_->Height() - 1, int(std::ceil(std::max(y1, y1 + dy) + reach - kCentre)));
  const double per_row = dy != 0 ? 1 / dy : 0;
  for (int y = first; y <= last; ++y) {
    // The part of the line within reach of this row's centres, widened by the reach.
    double t0 = 0, t1 = 1;
    if (dy != 0) {
      const double a = (y + kCentre - reach - y1) * per_row, b = (y + kCentre + reach - y1) * per_row;
      t0 = std::max(0.0, std::min(a, b));
      t1 = std::min(1.0, std::max(a, b));
      if (t0 > t1) continue;
    }
    const double xa = x1 + t0 * dx, xb = x1 + t1 * dx;
    const int left = std::max(0, int(std::floor(std::min(xa, xb) - reach - kCentre)));
    const int right =
        std::min(image_->Width() - 1, int(std::ceil(std::max(xa, xb) + reach - kCentre)));
    if (left <= right) pending_.push_back({y, left, right});
  }
}

void QtPenCanvas::Flush(Raster& image) {
  if (&image == image_ && overlay_.size() == QSize(image.Width(), image.Height())) LandPart(image);
}

void QtPenCanvas::LandPart(Raster& image) {
  if (part_.empty()) return;
  const Rgb rgb = UnpackedColor(color_);
  const auto of_pen = std::find_if(kept_parts_.begin(), kept_parts_.end(), [&](const KeptPart& kept) {
    return kept.color == color_ && kept.width == width_;
  });
  if (of_pen != kept_parts_.end() && of_pen->image_width == image.Width() &&
      of_pen->image_height == image.Height() && of_pen->lines == part_) {
    for (const CoveredRow& run : of_pen->landed) StoreRun(image, run, rgb);
    std::rotate(of_pen, of_pen + 1, kept_parts_.end());  // the most recent last
    part_.clear();
    return;
  }
  for (const Segment& segment : part_) Stroke(segment);
  KeptPart part{color_, width_, image.Width(), image.Height(), std::move(part_), {}};
  part_.clear();
  Land(image, part.landed);
  if (of_pen != kept_parts_.end()) {
    kept_parts_.erase(of_pen);
  } else if (kept_parts_.size() == kKeptParts) {
    kept_parts_.erase(kept_parts_.begin());  // the least recently landed
  }
  kept_parts_.push_back(std::move(part));
}

void QtPenCanvas::Land(Raster& image, std::vector<CoveredRow>& landed) {
  constexpr std::uint32_t kOpaque = 0xFF000000u;
  std::uint8_t* const overlay = overlay_.bits();  // once: each call may detach
  const qsizetype stride = overlay_.bytesPerLine();
  // Where lines cross, a later window finds the pixels already landed and
  // cleared.
  for (const CoveredRow& window : pending_) {
    auto* covered = reinterpret_cast<std::uint32_t*>(overlay + window.row * stride);
    for (int x = window.left; x <= window.right; ++x) {
      const std::uint32_t argb = covered[x];
      if ((argb & kOpaque) != kOpaque) continue;  // no antialiasing: covered is opaque
      StorePixel(image.Row(window.row), x,
                 Rgb{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb)});
      covered[x] = 0;
      if (!landed.empty() && landed.back().row == window.row && landed.back().right == x - 1)
        ++landed.back().right;
      else
        landed.push_back({window.row, x, x});
    }
  }
  pending_.clear();
}
