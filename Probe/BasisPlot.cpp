#include "BasisPlot.h"

#include <QPainter>
#include <QFontMetricsF>
#include <QPainterPath>

namespace {

QColor ColorOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
QPointF PointOf(PlotPoint p) { return {p.x, p.y}; }
QRectF RectOf(const PlotRect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

// The family is held by reference, so it must outlive the widget.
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
  for (bool along_u : {true, false}) PaintHalf(painter, HalfOf(along_u));
}

BasisPlotHalf BasisPlot::HalfOf(bool along_u) const {
  const QFontMetricsF metrics(font());
  const PlotType type{metrics.height(), double(QFontMetrics(font()).ascent()),
                      [&metrics](const std::string& text) {
                        return metrics.horizontalAdvance(QString::fromStdString(text));
                      }};
  return BasisPlotHalfOf(Panel(along_u), blends_.NamesAlong(along_u), along_u, Marker(along_u), width(),
                         height(), type);
}

BasisPlot::Layout BasisPlot::LayoutOf(bool along_u) const {
  const BasisPlotHalf half = HalfOf(along_u);
  Layout layout{RectOf(half.plot), {}, {}};
  for (const PlotText& label : half.axis_labels) layout.axis_labels.push_back(RectOf(label.box));
  for (const PlotText& name : half.names) layout.names.push_back(RectOf(name.box));
  return layout;
}

void BasisPlot::PaintHalf(QPainter& painter, const BasisPlotHalf& half) const {
  painter.setPen(QPen(ColorOf(kPlotFrameColor), kPlotFrameWidth));
  painter.drawRect(RectOf(half.plot));
  painter.drawLine(PointOf(half.zero.from), PointOf(half.zero.to));
  const auto draw = [&painter](const PlotText& text) {
    painter.drawText(PointOf(text.at), QString::fromStdString(text.text));
  };
  painter.setPen(ColorOf(half.title.color));
  painter.drawText(QRectF(half.title.at.x, half.title.at.y, width() / 2.0 - 4, height() - 4.0),
                   Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(half.title.text));
  for (const PlotText& label : half.axis_labels) draw(label);
  draw(half.top);
  for (std::size_t k = 0; k < half.curves.size(); ++k) {
    painter.setPen(QPen(ColorOf(half.colors[k]), kPlotCurveWidth));
    QPainterPath path;
    for (const std::vector<PlotPoint>& stretch : half.curves[k]) {
      path.moveTo(PointOf(stretch.front()));
      for (std::size_t s = 1; s < stretch.size(); ++s) path.lineTo(PointOf(stretch[s]));
    }
    painter.drawPath(path);
    painter.setPen(QPen(ColorOf(half.names[k].color), kPlotCurveWidth));
    draw(half.names[k]);
  }
  QPen dashed(ColorOf(kPlotTextColor), kPlotMarkerWidth);
  dashed.setDashPattern({kPlotMarkerDash[0], kPlotMarkerDash[1]});
  painter.setPen(dashed);
  painter.drawLine(PointOf(half.marker.from), PointOf(half.marker.to));
}
