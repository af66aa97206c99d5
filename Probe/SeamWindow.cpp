#include "SeamWindow.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "Picture/Inspect.h"
#include "Picture/ReadableNumber.h"
#include "surfaces/ShortestText.h"
#include "ViewAdditions.h"
#include "surfaces/Overlays.h"

SeamWindow::SeamWindow(TControl_Panel& panel, ViewAdditions& additions, QWidget* parent)
    : QWidget(parent, Qt::Window), panel_(panel), additions_(additions) {
  setWindowTitle("Seam");
  Table = new QTableWidget(kSeamSamples, 4, this);
  Table->setHorizontalHeaderLabels({"t", "gap (C0)", "jump of S_u (C1)", "jump of S_uu (C2)"});
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Table->verticalHeader()->hide();
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every row shown whole: the table is as tall as its rows.
  Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Table->setMinimumHeight(Table->horizontalHeader()->sizeHint().height() +
                          Table->verticalHeader()->length() + 2 * Table->frameWidth());
  Verdict = new QLabel(this);
  Verdict->setTextFormat(Qt::PlainText);  // a fault's text is shown as it is
  Verdict->setWordWrap(true);
  BreakJoin = new QCheckBox("Break the join", this);
  BreakJoin->setChecked(additions.JoinBroken());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Along the common boundary: the first patch at u = 1, the second at u = 0", this));
  layout->addWidget(Table, 1);
  layout->addWidget(Verdict);
  layout->addWidget(BreakJoin);
  resize(520, 420);
  connect(BreakJoin, &QCheckBox::toggled, this, [this](bool broken) {
    additions_.SetJoinBroken(broken);
    Refresh();
  });
  Refresh();
}

void SeamWindow::Refresh() {
  const Outcome<SeamReport> seam = SeamOf(panel_.Program(), panel_.State());
  report_ = seam.value.value_or(SeamReport{});
  if (seam.fault) Table->clearContents();
  // The table read as one: a jump below 1e-9 of its largest number is
  // rounding noise, shown as the 0 it is; the exact value in the tooltip.
  std::vector<double> all;
  for (const SeamSample& s : report_.samples) all.insert(all.end(), {s.t, s.gap, s.d1_jump, s.d2_jump});
  const double largest = LargestMagnitude(all);
  for (int row = 0; row < int(report_.samples.size()); ++row) {
    const SeamSample& s = report_.samples[std::size_t(row)];
    const double values[] = {s.t, s.gap, s.d1_jump, s.d2_jump};
    for (int column = 0; column < 4; ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(ReadableNumber(values[column], largest)));
      item->setToolTip(QString::fromStdString(ShortestText(values[column])));
      Table->setItem(row, column, item);
    }
  }
  Verdict->setText(seam.fault ? QString("No seam: %1").arg(QString::fromStdString(*seam.fault))
                              : QString("Continuity across the seam: %1 (a jump counts as zero "
                                        "within 1e-12 of the quantities it compares)")
                                    .arg(ContinuityName(report_.continuity)));
  // Tall enough for the verdict as it wraps: a layout squeezed below that
  // lays the verdict over the table's last row.
  const int needed = layout()->totalHeightForWidth(width());
  if (height() < needed) resize(width(), needed);
}

void SeamWindow::showEvent(QShowEvent* event) {
  additions_.SetOverlay(kSeamOverlay, true);
  Refresh();
  QWidget::showEvent(event);
}

void SeamWindow::hideEvent(QHideEvent* event) {
  additions_.SetOverlay(kSeamOverlay, false);
  QWidget::hideEvent(event);
}
