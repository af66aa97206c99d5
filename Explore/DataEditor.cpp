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
#include "Picture/DataEditorModel.h"
#include "Picture/UndoHistory.h"
#include "ProgramTable/PanelLimits.h"
#include "ReadableCells.h"

namespace {

constexpr int kCoordinates = DataEditorModel::kCoordinates;
constexpr int kWeightSide = DataEditorModel::kWeightSide;
// The same order as kAxes, so one index picks both a column's heading and the coordinate it edits.
double TPoint3D::*const kMembers[kCoordinates] = {&TPoint3D::x, &TPoint3D::y, &TPoint3D::z};

QString Text(const std::string& text) { return QString::fromStdString(text); }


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
  setWindowTitle(QString(DataEditorModel::kTitle) + " - " + QString::fromUtf8(program.name));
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
    weights_ = new QTableWidget(kWeightSide, kWeightSide, this);
    weights_->setObjectName(DataEditorModel::kWeightsName);
    connect(weights_, &QTableWidget::itemChanged, this, &DataEditor::WeightChanged);
    tabs->addTab(weights_, DataEditorModel::kWeightsName);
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
    buttons->addWidget(new QLabel(DataEditorModel::kRowsText, this));
    buttons->addWidget(rows_edit);
    buttons->addWidget(new QLabel(DataEditorModel::kColumnsText, this));
    buttons->addWidget(columns_edit);
  }
  buttons->addStretch();
  auto* reset = new QPushButton(DataEditorModel::kResetText, this);
  connect(reset, &QPushButton::clicked, this, &DataEditor::ResetToBuiltIn);
  buttons->addWidget(reset);
  layout->addLayout(buttons);
  resize(620, 360);
}

void DataEditor::Refresh() { Fill(); }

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
      for (int c = 0; c < kCoordinates; ++c) headers << Text(DataEditorModel::PointColumnHeader(j, c));
    table->setHorizontalHeaderLabels(headers);
    QStringList row_headers;
    for (int i = 0; i < grid.rows; ++i) row_headers << Text(DataEditorModel::PointRowHeader(i));
    table->setVerticalHeaderLabels(row_headers);
    for (int i = 0; i < grid.rows; ++i)
      for (int j = 0; j < grid.columns; ++j)
        for (int c = 0; c < kCoordinates; ++c)
          table->setItem(i, j * kCoordinates + c,
                         new QTableWidgetItem(Text(CellText(grid.At(i, j).*kMembers[c]))));
    table->resizeColumnsToContents();
  }
  if (weights_) {
    QStringList columns, rows;
    for (int k = 0; k < kWeightSide; ++k) {
      columns << Text(DataEditorModel::WeightColumnHeader(k));
      rows << Text(DataEditorModel::WeightRowHeader(k));
    }
    weights_->setHorizontalHeaderLabels(columns);
    weights_->setVerticalHeaderLabels(rows);
  }
  if (weights_)
    for (int i = 0; i < kWeightSide; ++i)
      for (int j = 0; j < kWeightSide; ++j)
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
  const int column = item->column();
  std::optional<SurfaceData> typed = model_.WithCell(panel_.Data(), grid, item->row(), column / kCoordinates,
                                                     column % kCoordinates, item->text().toStdString());
  const QSignalBlocker block(item->tableWidget());
  Mark(item, !typed);
  if (!typed) return;
  Apply(kCellEditStep, std::move(*typed));
  WidenColumnForNumber(*item->tableWidget(), *item);
}

void DataEditor::WeightChanged(QTableWidgetItem* item) {
  if (filling_) return;
  const std::optional<int> value = DataEditorModel::Weight(item->row(), item->column(), item->text().toStdString());
  const QSignalBlocker block(weights_);
  Mark(item, !value);
  if (!value) return;
  TSpinEdit* spin = panel_.SpinEditM[item->row()][item->column()];
  record_(kWeightEditStep, [&] {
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
  std::optional<SurfaceData> resized = model_.Resized(panel_.Data(), rows_edit->value(), columns_edit->value());
  if (resized) Apply(kResizeStep, std::move(*resized));
  Fill();
}

void DataEditor::ResetToBuiltIn() {
  Apply(kResetDataStep, program_.module.BuiltInData());
  Refresh();
}

void DataEditor::Apply(const QString& what, SurfaceData data) {
  record_(what, [&] {
    panel_.SetData(std::move(data));
    if (panel_.Started()) panel_.Construction();
  });
}
