#include "StrokeShapes.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kScratchSide = StrokeShapes::kMostRows;

}  // namespace

StrokeShapes::StrokeShapes()
    : scratch_(kScratchSide, kScratchSide, QImage::Format_ARGB32_Premultiplied) {
  scratch_.fill(Qt::transparent);
}

StrokeShapes::~StrokeShapes() = default;

bool StrokeShapes::Stroke(int dx, int dy, int width, Shape& shape) {
  if (!painter_) painter_ = std::make_unique<QPainter>(&scratch_);
  if (width != painter_width_) {
    painter_->setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_width_ = width;
  }
  const int reach = StrokeReach(width);
  const QPoint start(reach + std::max(0, -dx), reach + std::max(0, -dy));
  const int columns = std::abs(dx) + 2 * reach + 1, rows = std::abs(dy) + 2 * reach + 1;
  painter_->drawLine(start, start + QPoint(dx, dy));
  // Reads the shape back as one run a row, clearing the scratch behind it.
  bool runs = true;
  int first = -1, last = -1;
  for (int y = 0; y < rows; ++y) {
    auto* row = reinterpret_cast<QRgb*>(scratch_.scanLine(y));
    const auto covered = [row](int x) { return qAlpha(row[x]) != 0; };
    int left = 0;
    while (left < columns && !covered(left)) ++left;
    if (left < columns) {
      int right = left;
      while (right + 1 < columns && covered(right + 1)) ++right;
      for (int x = right + 1; x < columns; ++x) runs = runs && !covered(x);
      if (last >= 0 && last != y - 1) runs = false;
      if (first < 0) first = y;
      last = y;
      shape.left[y - first] = static_cast<std::int8_t>(left - start.x());
      shape.right[y - first] = static_cast<std::int8_t>(right - start.x());
    }
    std::fill(row, row + columns, 0u);
  }
  shape.top = first - start.y();
  shape.rows = first < 0 ? 0 : last - first + 1;
  return runs;
}

const StrokeShapes::Shape* StrokeShapes::Of(int dx, int dy, int width) {
  if (std::abs(dx) > kLongestStep || std::abs(dy) > kLongestStep || width < 1 || width > kWidestPen)
    return nullptr;
  std::vector<Kept>& table = by_width_[width];
  if (table.empty()) table.resize(kSide * kSide);
  Kept& kept = table[(dy + kLongestStep) * kSide + dx + kLongestStep];
  if (!kept.stroked) {
    kept.usable = Stroke(dx, dy, width, kept.shape);
    kept.stroked = true;
  }
  return kept.usable ? &kept.shape : nullptr;
}
