#include "StrokeShapes.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace {

// Strokes the line with Qt's pen and reads its pixels back as runs; false
// when they are not one run a row.
bool Stroke(int dx, int dy, int width, StrokeShapes::Shape& shape) {
  const int reach = StrokeReach(width);
  const QPoint start(reach + std::max(0, -dx), reach + std::max(0, -dy));
  QImage scratch(std::abs(dx) + 2 * reach + 1, std::abs(dy) + 2 * reach + 1,
                 QImage::Format_ARGB32_Premultiplied);
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(start, start + QPoint(dx, dy));
  }
  int first = -1, last = -1;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    const auto covered = [row](int x) { return qAlpha(row[x]) != 0; };
    int left = 0;
    while (left < scratch.width() && !covered(left)) ++left;
    if (left == scratch.width()) continue;
    int right = left;
    while (right + 1 < scratch.width() && covered(right + 1)) ++right;
    for (int x = right + 1; x < scratch.width(); ++x)
      if (covered(x)) return false;
    if (first < 0) first = y;
    if (last >= 0 && last != y - 1) return false;
    last = y;
    shape.left[y - first] = static_cast<std::int8_t>(left - start.x());
    shape.right[y - first] = static_cast<std::int8_t>(right - start.x());
  }
  shape.top = first - start.y();
  shape.rows = first < 0 ? 0 : last - first + 1;
  return true;
}

}  // namespace

const StrokeShapes::Shape* StrokeShapes::Of(int dx, int dy, int width) {
  if (std::abs(dx) > kLongestStep || std::abs(dy) > kLongestStep || width < 1 || width > kWidestPen)
    return nullptr;
  std::vector<Kept>& table = by_width_[width];
  if (table.empty()) table.resize(kSide * kSide);
  Kept& kept = table[(dy + kLongestStep) * kSide + dx + kLongestStep];
  if (!kept.stroked) kept.usable = Stroke(dx, dy, width, kept.shape), kept.stroked = true;
  return kept.usable ? &kept.shape : nullptr;
}
