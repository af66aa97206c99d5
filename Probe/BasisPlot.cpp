/*
 * Plots a family of blending functions in two panels side by side. SetParameters samples the
 * curves in both directions, stores them and asks for a repaint; painting then only reads the
 * stored samples. Samples that are not finite stay out of the value range and break the curve.
 */
#include "BasisPlot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Okabe and Ito's colours: told apart with red-green colour blindness too.
const QColor kCurveColors[] = {{0, 114, 178}, {213, 94, 0}, {0, 158, 115},
                               {204, 121, 167}, {230, 159, 0}, {86, 180, 233}};
constexpr int kMargin = 28;

}  // namespace

// The family is held by reference, so it must outlive the widget.
BasisPlot::BasisPlot(const BlendFamily& blends, QWidget* parent)
    : QWidget(parent), blends_(blends) {
  setMinimumSize(520, 200);
}

void BasisPlot::SetParameters(const SurfaceState& state, double u, double v) {
  state_ = state;
  u_ = u;
  v_ = v;
  // Sample reads the state and both parameters from the members, so they have to be set first.
  along_u_ = Sample(true);
  along_v_ = Sample(false);
  update();
}

// Runs one parameter over [0, 1] and holds the other at its current value. Sample 25 of 101 stands
// at t = 25 / 100 = 0.25. Values writes one number per function for that t, and the inner loop
// spreads them over the curves, so each curve ends up with its own row.
std::vector<std::vector<double>> BasisPlot::Sample(bool along_u) const {
  const std::size_t count = blends_.CountAlong(state_, along_u);
  std::vector<std::vector<double>> curves(count, std::vector<double>(kSamples));
  std::vector<double> values(count);
  for (int s = 0; s < kSamples; ++s) {
    blends_.Values(state_, along_u, s / double(kSamples - 1), along_u ? v_ : u_, values.data());
    for (std::size_t k = 0; k < count; ++k) curves[k][s] = values[k];
  }
  return curves;
}

void BasisPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal half = width() / 2.0;
  PaintPanel(painter, QRectF(0, 0, half, height()), true);
  PaintPanel(painter, QRectF(half, 0, half, height()), false);
}

void BasisPlot::PaintPanel(QPainter& painter, const QRectF& area, bool along_u) const {
  const std::vector<std::vector<double>>& curves = Curves(along_u);
  // The range of the values, 0 included; the blends over 36 stay small.
  double low = 0, high = 0;
  for (const auto& curve : curves)
    for (double value : curve)
      if (std::isfinite(value)) low = std::min(low, value), high = std::max(high, value);
  // low is at most 0 and high at least 0, so they are equal only when both are 0, as with no
  // curves or all values zero. The range then becomes 0 to 1, which keeps at() from dividing by
  // zero.
  if (high == low) high = low + 1;
  const QRectF plot = area.adjusted(kMargin, kMargin, -8, -kMargin);
  // Maps t and a value to widget pixels. Qt's y grows downwards, so heights are taken off the
  // bottom edge: with a range of 0 to 0.5, the value 0.25 lands halfway up.
  auto at = [&](double t, double value) {
    return QPointF(plot.left() + t * plot.width(),
                   plot.bottom() - (value - low) / (high - low) * plot.height());
  };
  painter.setPen(Qt::gray);
  painter.drawRect(plot);
  // The zero line, which falls on the frame's lower edge unless some value is negative.
  painter.drawLine(at(0, 0), at(1, 0));
  painter.setPen(Qt::black);
  const QString other = along_u ? QString("v = %1").arg(v_) : QString("u = %1").arg(u_);
  painter.drawText(area.adjusted(4, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   QString("along %1 (%2)").arg(along_u ? "u" : "v", other));
  painter.drawText(at(0, low) + QPointF(-4, 14), "0");
  painter.drawText(at(1, low) + QPointF(-4, 14), "1");
  painter.drawText(QPointF(area.left() + 2, at(0, high).y() + 4), QString::number(high, 'g', 3));
  for (std::size_t k = 0; k < curves.size(); ++k) {
    // After six curves the colours start again from the first.
    const QColor color = kCurveColors[k % std::size(kCurveColors)];
    painter.setPen(QPen(color, 1.5));
    QPainterPath path;
    // While this is false the next finite sample starts a new stretch of the path, so no line
    // bridges a gap.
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
    // The names stand below the plot, four to a row. For k = 5 that is column 1 of row 1: 66
    // pixels right of the plot's left edge and 26 below its bottom.
    painter.drawText(QPointF(plot.left() + 4 + 62 * double(k % 4), plot.bottom() + 14 + 12 * double(k / 4)),
                     blends_.names[k]);
  }
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  const double marker = Marker(along_u);
  painter.drawLine(at(marker, low), at(marker, high));
}
