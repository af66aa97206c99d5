#include "QtPenCanvas.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// Cuts the line to the rectangle [lo, hi] in both axes (Liang-Barsky). The
// painter clips by itself, but its fixed-point rasteriser must not see ends
// billions of pixels away. Returns false when nothing of the line is inside.
bool ClipToBox(QLineF& line, double lo_x, double hi_x, double lo_y, double hi_y) {
  const double dx = line.dx(), dy = line.dy();
  double t0 = 0, t1 = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {line.x1() - lo_x, hi_x - line.x1(), line.y1() - lo_y, hi_y - line.y1()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const QPointF start = line.p1();
  line = QLineF(start.x() + t0 * dx, start.y() + t0 * dy, start.x() + t1 * dx,
                start.y() + t1 * dy);
  return true;
}

}  // namespace

QImage RasterImage(Raster& image) {
  return QImage(image.Bytes(), image.Width(), image.Height(), image.Stride(),
                QImage::Format_BGR888);
}

QImage RasterImage(const Raster& image) {
  return QImage(image.Bytes(), image.Width(), image.Height(), image.Stride(),
                QImage::Format_BGR888);
}

void QtPenCanvas::Line(PixelPos from, PixelPos to, std::uint32_t color, int width) {
  if (image_.Width() == 0 || image_.Height() == 0) return;
  const double margin = 2.0 * width + 2;  // round caps reach past the image edge
  const double lo = -margin;
  QLineF line(from.x, from.y, to.x, to.y);
  const bool inside = from.x >= lo && to.x >= lo && from.y >= lo && to.y >= lo &&
                      from.x <= image_.Width() + margin && to.x <= image_.Width() + margin &&
                      from.y <= image_.Height() + margin && to.y <= image_.Height() + margin;
  if (!inside && !ClipToBox(line, lo, image_.Width() + margin, lo, image_.Height() + margin))
    return;

  QImage target = RasterImage(image_);
  QPainter painter(&target);
  painter.setPen(QPen(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF), width,
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (inside)
    painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
  else
    painter.drawLine(line);
}
