#include "DataEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>


#include "ControlPanel/ControlPanel.h"
#include "Picture/DataEdits.h"
#include "ProgramTable/PanelLimits.h"
#include "ReadableCells.h"

namespace {

constexpr int kCoordinates = 3;
const char* const kAxes[kCoordinates] = {"x", "y", "z"};
double TPoint3D::*const kMembers[kCoordinates] = {&TPoint3D::x, &TPoint3D::y, &TPoint3D::z};


// The cell's column widened, where it must be, to show the number the cell
// now holds (a cell refused keeps the text typed, however long, without
// widening its column: its caller takes numbers only). Only the one cell is
// measured: a cell edit is redrawn as the hand types, and measuring a whole
// table doubled its cost.
void WidenColumnForNumber(QTableWidget& table, const QTableWidgetItem& item) {
  const int column = item.column();
  const int wanted = table.sizeHintForIndex(table.indexFromItem(&item)).width();
  if (wanted > table.columnWidth(column)) table.setColumnWidth(column, wanted);
}

}  // namespace

const char* const DataEditor::kNotANumber = kNotANumberText;

DataEditor::DataEditor(TControl_Panel& panel, const ProgramRecord& program)
    : panel_(panel), program_(program) {
  setWindowTitle("Edit data - " + QString::fromUtf8(program.name));
  Build();
  Refresh();
}

void DataEditor::Build() {
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  layout->addWidget(tabs);
  const SurfaceData& data = panel_.Data();
  for (std::size_t k = 0; k < data.size(); ++k) {
    auto* table = new QTableWidget(this);
    table->setObjectName(QString::fromUtf8(data[k].name));
    table->setItemDelegate(new ReadableCells(*table));
    connect(table, &QTableWidget::itemChanged, this,
            [this, k](QTableWidgetItem* item) { CellChanged(int(k), item); });
    tabs->addTab(table, QString::fromUtf8(data[k].name));
    tables_.push_back(table);
  }
  if (panel_.SpinEditM[0][0]) {
    weights_ = new QTableWidget(4, 4, this);
    weights_->setObjectName("weights");
    connect(weights_, &QTableWidget::itemChanged, this, &DataEditor::WeightChanged);
    tabs->addTab(weights_, "weights");
  }
  auto* buttons = new QHBoxLayout;
  if (program_.module.any_degree) {
    rows_edit = new QSpinBox(this);
    columns_edit = new QSpinBox(this);
    for (QSpinBox* size : {rows_edit, columns_edit}) {
      size->setRange(kMinNetPoints, kMaxNetPoints);
      size->setKeyboardTracking(false);  // a typed 26 is not first a 2
      connect(size, &QSpinBox::valueChanged, this, &DataEditor::Resize);
    }
    buttons->addWidget(new QLabel("Rows", this));
    buttons->addWidget(rows_edit);
    buttons->addWidget(new QLabel("Columns", this));
    buttons->addWidget(columns_edit);
  }
  buttons->addStretch();
  auto* reset = new QPushButton("Reset to built-in data", this);
  connect(reset, &QPushButton::clicked, this, &DataEditor::ResetToBuiltIn);
  buttons->addWidget(reset);
  layout->addLayout(buttons);
  resize(620, 360);
}

void DataEditor::Refresh() {
  resize_source_.reset();
  Fill();
}

void DataEditor::Fill() {
  filling_ = true;
  const SurfaceData& data = panel_.Data();
  for (std::size_t k = 0; k < data.size(); ++k) {
    const PointGrid& grid = data[k];
    QTableWidget* table = tables_[k];
    table->setRowCount(grid.rows);
    table->setColumnCount(grid.columns * kCoordinates);
    QStringList headers;
    for (int j = 0; j < grid.columns; ++j)
      for (const char* axis : kAxes) headers << QString("%1 %2").arg(j).arg(axis);
    table->setHorizontalHeaderLabels(headers);
    QStringList row_headers;
    for (int i = 0; i < grid.rows; ++i) row_headers << QString("row %1").arg(i);
    table->setVerticalHeaderLabels(row_headers);
    for (int i = 0; i < grid.rows; ++i)
      for (int j = 0; j < grid.columns; ++j)
        for (int c = 0; c < kCoordinates; ++c)
          table->setItem(i, j * kCoordinates + c,
                         new QTableWidgetItem(QString::number(grid.At(i, j).*kMembers[c], 'g', 17)));
    table->resizeColumnsToContents();
  }
  if (weights_) {
    weights_->setHorizontalHeaderLabels({"0", "1", "2", "3"});
    weights_->setVerticalHeaderLabels({"m0j", "m1j", "m2j", "m3j"});
  }
  if (weights_)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        weights_->setItem(i, j, new QTableWidgetItem(QString::number(panel_.SpinEditM[i][j]->Value())));
  if (rows_edit) {
    const QSignalBlocker block_rows(rows_edit), block_columns(columns_edit);
    rows_edit->setValue(data[0].rows);
    columns_edit->setValue(data[0].columns);
  }
  filling_ = false;
}

QTableWidget* DataEditor::Table(const QString& name) const {
  if (weights_ && name == "weights") return weights_;
  for (QTableWidget* table : tables_)
    if (table->objectName() == name) return table;
  return nullptr;
}

void DataEditor::Mark(QTableWidgetItem* item, bool bad) {
  item->setBackground(bad ? QBrush(QColor(255, 200, 200)) : QBrush());
  item->setToolTip(bad ? kNotANumber : QString());
}

void DataEditor::CellChanged(int grid, QTableWidgetItem* item) {
  if (filling_) return;
  const std::optional<double> value = CellNumber(item->text().toStdString());
  const QSignalBlocker block(item->tableWidget());
  Mark(item, !value);
  if (!value) return;
  SurfaceData data = panel_.Data();
  PointGrid& points = data[grid];
  const int column = item->column();
  points.points[std::size_t(item->row() * points.columns + column / kCoordinates)].*
      kMembers[column % kCoordinates] = *value;
  resize_source_.reset();  // the net as edited is the one to resize from
  Apply("cell edit", std::move(data));
  WidenColumnForNumber(*item->tableWidget(), *item);
}

void DataEditor::WeightChanged(QTableWidgetItem* item) {
  if (filling_) return;
  const std::optional<int> value = WeightCell(item->text().toStdString());
  const QSignalBlocker block(weights_);
  Mark(item, !value);
  if (!value) return;
  TSpinEdit* spin = panel_.SpinEditM[item->row()][item->column()];
  record_("weight edit", [&] {
    if (panel_.Started()) {
      spin->SetValue(*value);  // its change handler redraws, as a typed weight does
    } else {
      const QSignalBlocker quiet(spin);
      spin->SetValue(*value);
    }
  });
}

void DataEditor::Resize() {
  if (filling_) return;
  // Each size is resampled from the net as it was before the sizes were
  // changed, so that going back gives that net back.
  SurfaceData data = panel_.Data();
  if (!resize_source_) resize_source_ = data[0];
  data[0] = Resampled(*resize_source_, rows_edit->value(), columns_edit->value());
  Apply("resize", std::move(data));
  Fill();
}

void DataEditor::ResetToBuiltIn() {
  Apply("reset to built-in data", program_.module.BuiltInData());
  Refresh();
}

void DataEditor::Apply(const QString& what, SurfaceData data) {
  record_(what, [&] {
    panel_.SetData(std::move(data));
    if (panel_.Started()) panel_.Construction();
  });
}
