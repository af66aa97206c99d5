#include "ProbeWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "BasisPlot.h"
#include "surfaces/Overlays.h"
#include "ControlPanel/ControlPanel.h"
#include "Picture/Inspect.h"
#include "Picture/ReadableNumber.h"
#include "surfaces/ShortestText.h"
#include "ViewAdditions.h"

namespace {

// Six digits and noise as 0 (largest: the largest magnitude beside it); the
// exact values in the tooltips.
QString Number(double value, double largest = 0) {
  return QString::fromStdString(ReadableNumber(value, largest));
}

QString Exact(double value) { return QString::fromStdString(ShortestText(value)); }

double Largest(const TPoint3D& p) {
  const double values[] = {p.x, p.y, p.z};
  return LargestMagnitude(values);
}

QString Vector(const TPoint3D& p, double largest) {
  return QString("(%1, %2, %3)").arg(Number(p.x, largest), Number(p.y, largest), Number(p.z, largest));
}

// A vector read on its own: its components against each other.
QString Vector(const TPoint3D& p) { return Vector(p, Largest(p)); }

QString ExactVector(const TPoint3D& p) {
  return QString("(%1, %2, %3)").arg(Exact(p.x), Exact(p.y), Exact(p.z));
}

QTableWidgetItem* Cell(const QString& text, const QString& exact) {
  auto* item = new QTableWidgetItem(text);
  item->setToolTip(exact);
  return item;
}

QSlider* ParameterSlider(QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(0, ProbeWindow::kSliderSteps);
  slider->setSingleStep(1);
  slider->setPageStep(50);
  return slider;
}

}  // namespace

ProbeWindow::ProbeWindow(TControl_Panel& panel, ViewAdditions& additions, QWidget* parent)
    : QWidget(parent, Qt::Window), panel_(panel), additions_(additions) {
  setWindowTitle("Probe");
  const SurfaceModule& module = panel.Module();
  USlider = ParameterSlider(this);
  VSlider = ParameterSlider(this);
  PatchChooser = new QComboBox(this);
  for (int patch = 0; patch < module.patch_count; ++patch)
    PatchChooser->addItem(QString("patch %1").arg(patch + 1));
  PatchChooser->setVisible(module.patch_count > 1);
  PointText = new QLabel(this);
  PointText->setTextFormat(Qt::PlainText);  // a fault's text is shown as it is
  PointText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Terms = new QTableWidget(0, 3, this);
  Terms->setHorizontalHeaderLabels({"term", "coefficient", "vector"});
  Terms->horizontalHeader()->setStretchLastSection(true);
  Terms->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Wide enough for a coefficient of six digits, set once: resizing to
  // the contents on every slider step would cost the step its speed.
  Terms->setWordWrap(false);
  Terms->setColumnWidth(0, Terms->fontMetrics().horizontalAdvance("u-tangent(1,0) w=5.00") + 12);
  Terms->setColumnWidth(1, Terms->fontMetrics().horizontalAdvance("-0.000123456") + 12);
  Plot = new BasisPlot(*module.blends, this);

  auto* parameters = new QFormLayout;
  parameters->addRow("u", USlider);
  parameters->addRow("v", VSlider);
  if (module.patch_count > 1) parameters->addRow("patch", PatchChooser);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(parameters);
  layout->addWidget(PointText);
  layout->addWidget(Terms, 1);
  layout->addWidget(new QLabel(QString("Blending functions: %1").arg(module.blends->title), this));
  layout->addWidget(Plot);
  resize(560, 720);

  connect(USlider, &QSlider::valueChanged, this, [this] { Update(); });
  connect(VSlider, &QSlider::valueChanged, this, [this] { Update(); });
  connect(PatchChooser, &QComboBox::currentIndexChanged, this, [this] { Update(); });
  Update();
}

void ProbeWindow::ShowAt(int patch, double u, double v) {
  {
    const QSignalBlocker block_u(USlider), block_v(VSlider), block_patch(PatchChooser);
    USlider->setValue(int(std::lround(std::clamp(u, 0.0, 1.0) * kSliderSteps)));
    VSlider->setValue(int(std::lround(std::clamp(v, 0.0, 1.0) * kSliderSteps)));
    PatchChooser->setCurrentIndex(std::clamp(patch, 0, panel_.Module().patch_count - 1));
  }
  show();
  raise();
  Update();
}

ProbeSpot ProbeWindow::Spot() const {
  return ProbeSpot{std::max(0, PatchChooser->currentIndex()), USlider->value() / double(kSliderSteps),
                   VSlider->value() / double(kSliderSteps)};
}

void ProbeWindow::Update() {
  const ProbeSpot spot = Spot();
  const SurfaceState state = panel_.State();
  Plot->SetParameters(state, spot.u, spot.v);
  const Outcome<ProbeResult> probe = ProbeAt(panel_.Program(), state, spot);
  shown_ = probe.value;
  if (probe.fault) {
    PointText->setText(QString("u = %1, v = %2: no point (%3)")
                           .arg(Number(spot.u), Number(spot.v), QString::fromStdString(*probe.fault)));
    Terms->setRowCount(0);
  }
  if (shown_) {
    const ProbeResult& p = *shown_;
    const QString lines = "u = %1, v = %2\nS = %3\nS_u = %4\nS_v = %5\nnormal = %6";
    const QString undefined("undefined: S_u x S_v vanishes here");
    PointText->setText(lines.arg(Number(spot.u), Number(spot.v), Vector(p.point), Vector(p.du),
                                 Vector(p.dv), p.normal_defined ? Vector(p.normal) : undefined));
    PointText->setToolTip(lines.arg(Exact(spot.u), Exact(spot.v), ExactVector(p.point),
                                    ExactVector(p.du), ExactVector(p.dv),
                                    p.normal_defined ? ExactVector(p.normal) : undefined));
    // Each column is one table: its numbers are read against each other.
    const TPoint3D sum = SumOfTerms(p.terms);
    std::vector<double> coefficients, components = {Largest(sum)};
    for (const auto& term : p.terms) {
      coefficients.push_back(term.coefficient);
      components.push_back(Largest(term.vector));
    }
    const double largest_coefficient = LargestMagnitude(coefficients);
    const double largest_component = LargestMagnitude(components);
    Terms->setRowCount(int(p.terms.size()) + 1);
    auto set_row = [&](int row, const QString& label, std::optional<double> coefficient,
                       const TPoint3D& vector) {
      Terms->setItem(row, 0, new QTableWidgetItem(label));
      Terms->setItem(row, 1, coefficient ? Cell(Number(*coefficient, largest_coefficient), Exact(*coefficient))
                                         : new QTableWidgetItem(QString()));
      Terms->setItem(row, 2, Cell(Vector(vector, largest_component), ExactVector(vector)));
    };
    for (std::size_t k = 0; k < p.terms.size(); ++k)
      set_row(int(k), QString::fromStdString(p.terms[k].label), p.terms[k].coefficient,
              p.terms[k].vector);
    set_row(int(p.terms.size()), "sum = S", std::nullopt, sum);
  }
  if (isVisible()) additions_.SetProbe(spot);
}

void ProbeWindow::showEvent(QShowEvent* event) {
  additions_.SetProbe(Spot());
  additions_.SetOverlay(kProbeOverlay, true);
  QWidget::showEvent(event);
}

void ProbeWindow::hideEvent(QHideEvent* event) {
  additions_.SetOverlay(kProbeOverlay, false);
  QWidget::hideEvent(event);
}
