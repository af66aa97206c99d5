#include "BasisPlot.h"

#include <QPainter>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Okabe and Ito's colours: told apart with red-green colour blindness too.
const QColor kCurveColors[] = {{0, 114, 178}, {213, 94, 0}, {0, 158, 115},
                               {204, 121, 167}, {230, 159, 0}, {86, 180, 233}};
constexpr int kMargin = 28;

}  // namespace

BasisPlot::BasisPlot(const BlendFamily& blends, QWidget* parent)
    : QWidget(parent), blends_(blends) {
  setMinimumSize(520, 200);
}

void BasisPlot::SetParameters(const SurfaceState& state, double u, double v) {
  u_ = u;
  v_ = v;
  along_u_ = BasisPanelOf(blends_, state, true, u, v);
  along_v_ = BasisPanelOf(blends_, state, false, u, v);
  update();
}

void BasisPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal half = width() / 2.0;
  PaintPanel(painter, QRectF(0, 0, half, height()), true);
  PaintPanel(painter, QRectF(half, 0, half, height()), false);
}

BasisPlot::Layout BasisPlot::LayoutOf(bool along_u) const {
  constexpr qreal kGap = 10;  // between two names in a row
  const QFontMetricsF metrics(font());
  const qreal half = width() / 2.0;
  const QRectF area(along_u ? 0 : half, 0, half, height());
  const qreal line = metrics.height();
  // The names, row by row, as wide as the panel lets them be.
  Layout layout;
  const qreal left = area.left() + kMargin, right = area.right() - 8;
  qreal x = left;
  int row = 0;
  std::vector<std::pair<int, qreal>> places;
  for (std::size_t k = 0; k < Curves(along_u).size(); ++k) {
    const qreal width = metrics.horizontalAdvance(blends_.NamesAlong(along_u)[k]);
    if (x > left && x + width > right) {
      ++row;
      x = left;
    }
    places.push_back({row, x});
    x += width + kGap;
  }
  const int rows = places.empty() ? 0 : row + 1;
  const qreal names_top = area.bottom() - 4 - rows * line;
  layout.plot = QRectF(QPointF(left, area.top() + kMargin), QPointF(right, names_top - line - 2));
  for (const qreal at : {layout.plot.left() - 4, layout.plot.right() - 4})
    layout.axis_labels.push_back(QRectF(at, layout.plot.bottom() + 1, metrics.horizontalAdvance("0"), line));
  for (std::size_t k = 0; k < places.size(); ++k)
    layout.names.push_back(QRectF(places[k].second, names_top + places[k].first * line,
                                  metrics.horizontalAdvance(blends_.NamesAlong(along_u)[k]), line));
  return layout;
}

void BasisPlot::PaintPanel(QPainter& painter, const QRectF& area, bool along_u) const {
  const BasisPanel& panel = Panel(along_u);
  const std::vector<std::vector<double>>& curves = panel.curves;
  const double low = panel.low, high = panel.high;
  const Layout layout = LayoutOf(along_u);
  const QRectF plot = layout.plot;
  const int ascent = painter.fontMetrics().ascent();
  auto at = [&](double t, double value) {
    return QPointF(plot.left() + t * plot.width(),
                   plot.bottom() - (value - low) / (high - low) * plot.height());
  };
  painter.setPen(Qt::gray);
  painter.drawRect(plot);
  painter.drawLine(at(0, 0), at(1, 0));
  painter.setPen(Qt::black);
  painter.drawText(area.adjusted(4, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(panel.title));
  painter.drawText(layout.axis_labels[0].topLeft() + QPointF(0, ascent), "0");
  painter.drawText(layout.axis_labels[1].topLeft() + QPointF(0, ascent), "1");
  painter.drawText(QPointF(area.left() + 2, at(0, high).y() + 4), QString::fromStdString(panel.top));
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const QColor color = kCurveColors[k % std::size(kCurveColors)];
    painter.setPen(QPen(color, 1.5));
    QPainterPath path;
    bool pen_down = false;
    for (int s = 0; s < kSamples; ++s) {
      const double value = curves[k][s];
      if (!std::isfinite(value)) {
        pen_down = false;
        continue;
      }
      const QPointF p = at(s / double(kSamples - 1), value);
      pen_down ? path.lineTo(p) : path.moveTo(p);
      pen_down = true;
    }
    painter.drawPath(path);
    painter.drawText(layout.names[k].topLeft() + QPointF(0, ascent), blends_.NamesAlong(along_u)[k]);
  }
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  const double marker = Marker(along_u);
  painter.drawLine(at(marker, low), at(marker, high));
}
