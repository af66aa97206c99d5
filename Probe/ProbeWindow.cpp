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

#include "BasisPlot.h"
#include "ConstructionSection.h"
#include "surfaces/Overlays.h"
#include "ControlPanel/ControlPanel.h"
#include "Picture/InspectText.h"
#include "ViewAdditions.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A number or vector of the table, exactly in its tooltip.
QTableWidgetItem* Cell(const ShownText& shown) {
  auto* item = new QTableWidgetItem(Text(shown.text));
  item->setToolTip(Text(shown.exact));
  return item;
}

QSlider* ParameterSlider(QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(0, kProbeSpotSteps);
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
  QStringList columns;
  for (const char* column : kProbeColumns) columns << column;
  Terms = new QTableWidget(0, int(columns.size()), this);
  Terms->setHorizontalHeaderLabels(columns);
  Terms->horizontalHeader()->setStretchLastSection(true);
  Terms->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Wide enough for a coefficient of six digits, set once: resizing to
  // the contents on every slider step would cost the step its speed.
  Terms->setWordWrap(false);
  Terms->setColumnWidth(0, Terms->fontMetrics().horizontalAdvance("u-tangent(1,0) w=5.00") + 12);
  Terms->setColumnWidth(1, Terms->fontMetrics().horizontalAdvance("-0.000123456") + 12);
  Plot = new BasisPlot(*module.blends, this);
  Construct = new ConstructionSection(
      panel, additions, [this] { return Spot(); },
      [this](const ProbeSpot& spot) {
        MoveTo(spot.patch, spot.u, spot.v);
        Update();
      },
      this);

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
  layout->addWidget(Construct);
  resize(560, 720);

  connect(USlider, &QSlider::valueChanged, this, [this] { Update(); });
  connect(VSlider, &QSlider::valueChanged, this, [this] { Update(); });
  connect(PatchChooser, &QComboBox::currentIndexChanged, this, [this] { Update(); });
  Update();
}

void ProbeWindow::MoveTo(int patch, double u, double v) {
  const QSignalBlocker block_u(USlider), block_v(VSlider), block_patch(PatchChooser);
  USlider->setValue(ProbeStepOf(u));
  VSlider->setValue(ProbeStepOf(v));
  PatchChooser->setCurrentIndex(std::clamp(patch, 0, panel_.Module().patch_count - 1));
}

void ProbeWindow::ShowAt(int patch, double u, double v) {
  MoveTo(patch, u, v);
  show();
  raise();
  Update();
}

ProbeSpot ProbeWindow::Spot() const {
  return ProbeSpot{std::max(0, PatchChooser->currentIndex()), USlider->value() / double(kProbeSpotSteps),
                   VSlider->value() / double(kProbeSpotSteps)};
}

void ProbeWindow::Update() {
  const ProbeSpot spot = Spot();
  const SurfaceState state = panel_.State();
  Plot->SetParameters(state, spot.u, spot.v);
  const Outcome<ProbeResult> probe = ProbeAt(panel_.Program(), state, spot);
  shown_ = probe.value;
  const ProbeText text = ProbeTextOf(probe, spot);
  PointText->setText(Text(text.point));
  if (text.point_exact) PointText->setToolTip(Text(*text.point_exact));
  Terms->setRowCount(int(text.rows.size()));
  for (int row = 0; row < int(text.rows.size()); ++row) {
    const ProbeRowText& cells = text.rows[std::size_t(row)];
    Terms->setItem(row, 0, new QTableWidgetItem(Text(cells.label)));
    Terms->setItem(row, 1, cells.coefficient ? Cell(*cells.coefficient) : new QTableWidgetItem(QString()));
    Terms->setItem(row, 2, Cell(cells.vector));
  }
  if (isVisible()) additions_.SetProbe(spot);
  Construct->Update();
}

void ProbeWindow::showEvent(QShowEvent* event) {
  // The spot goes first, so that the overlay has a place to mark when it is switched on.
  additions_.SetProbe(Spot());
  additions_.SetOverlay(kProbeOverlay, true);
  QWidget::showEvent(event);
}

void ProbeWindow::hideEvent(QHideEvent* event) {
  additions_.SetOverlay(kProbeOverlay, false);  // and the construction built there
  Construct->Stop();
  QWidget::hideEvent(event);
}
