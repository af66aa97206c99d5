#include "SeamWindow.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ControlPanel/ControlPanel.h"
#include "Picture/InspectorTexts.h"
#include "Picture/InspectText.h"
#include "ViewAdditions.h"
#include "surfaces/Overlays.h"

SeamWindow::SeamWindow(TControl_Panel& panel, ViewAdditions& additions, QWidget* parent)
    : QWidget(parent, Qt::Window), panel_(panel), additions_(additions) {
  setWindowTitle("Seam");
  QStringList columns;
  for (const char* column : kSeamColumns) columns << column;
  Table = new QTableWidget(kSeamSamples, int(columns.size()), this);
  Table->setHorizontalHeaderLabels(columns);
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
  BreakJoin = new QCheckBox(kBreakJoinText, this);
  BreakJoin->setChecked(additions.JoinBroken());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(kSeamBoundaryText, this));
  layout->addWidget(Table, 1);
  layout->addWidget(Verdict);
  layout->addWidget(BreakJoin);
  resize(1200, 420);  // the jumps and both sides' curvatures side by side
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
  const SeamText text = SeamTextOf(seam);
  for (int row = 0; row < int(text.rows.size()); ++row)
    for (int column = 0; column < int(text.rows[std::size_t(row)].size()); ++column) {
      const ShownText& shown = text.rows[std::size_t(row)][std::size_t(column)];
      auto* item = new QTableWidgetItem(QString::fromStdString(shown.text));
      item->setToolTip(QString::fromStdString(shown.exact));
      Table->setItem(row, column, item);
    }
  Verdict->setText(QString::fromStdString(text.verdict));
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
