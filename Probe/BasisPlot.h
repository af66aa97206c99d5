#pragma once

#include <QRectF>
#include <QWidget>

#include <vector>

#include "Picture/BasisPanel.h"
#include "surfaces/SurfaceModule.h"

// The program's blending functions over [0, 1]: along u (at the current v)
// on the left, along v (at the current u) on the right, the current
// parameter marked by a vertical line.
class BasisPlot : public QWidget {
 public:
  explicit BasisPlot(const BlendFamily& blends, QWidget* parent = nullptr);

  // The state and the current (u, v); the curves are sampled anew (the
  // rational basis depends on the weights and the other parameter).
  void SetParameters(const SurfaceState& state, double u, double v);

  // The plotted samples, [function][sample] at t = sample / (kSamples - 1).
  static constexpr int kSamples = kBasisSamples;
  const std::vector<std::vector<double>>& Curves(bool along_u) const { return Panel(along_u).curves; }
  double Marker(bool along_u) const { return along_u ? u_ : v_; }

  // Where the plot's texts stand in the widget as it is now: the axis
  // labels under the plot ("0", "1"), and under them the curves' names,
  // wrapped into rows that fit the panel (left half along u, right along v).
  struct Layout {
    QRectF plot;
    std::vector<QRectF> axis_labels;
    std::vector<QRectF> names;  // [function]
  };
  Layout LayoutOf(bool along_u) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const BasisPanel& Panel(bool along_u) const { return along_u ? along_u_ : along_v_; }
  // The half laid out by the core in this widget's size and font.
  BasisPlotHalf HalfOf(bool along_u) const;
  void PaintHalf(class QPainter& painter, const BasisPlotHalf& half) const;

  const BlendFamily& blends_;
  double u_ = 0, v_ = 0;
  BasisPanel along_u_, along_v_;
};
