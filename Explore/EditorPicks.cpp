#include "EditorPicks.h"

#include <QEvent>
#include <QTabWidget>
#include <QTableWidget>

#include "DataEditor.h"
#include "Picture/DataEditorModel.h"
#include "Probe/ViewAdditions.h"

namespace {
constexpr int kCoordinates = DataEditorModel::kCoordinates;  // a point's x, y and z side by side
}  // namespace

EditorPicks::EditorPicks(DataEditor& editor, const SurfaceData& data, ViewAdditions& additions)
    : QObject(&editor), editor_(editor), additions_(additions) {
  for (std::size_t k = 0; k < data.size(); ++k) {
    names_.push_back(QString::fromStdString(data[k].name));
    QTableWidget* table = editor_.Table(names_.back());
    connect(table, &QTableWidget::currentCellChanged, this, [this, k](int row, int column) {
      if (row >= 0 && column >= 0 && editor_.isVisible())
        additions_.SetPicked(DataCell{int(k), row, column / kCoordinates});
    });
  }
  editor_.installEventFilter(this);
}

void EditorPicks::Select(DataCell cell) {
  if (cell.grid < 0 || std::size_t(cell.grid) >= names_.size()) return;
  QTableWidget* table = editor_.Table(names_[std::size_t(cell.grid)]);
  // The tab holding the table, two widgets up (its page stack, then the tabs).
  for (QObject* up = table->parent(); up; up = up->parent())
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
      tabs->setCurrentWidget(table);
      break;
    }
  const int first = cell.column * kCoordinates;
  table->setCurrentCell(cell.row, first);
  table->setRangeSelected({cell.row, first, cell.row, first + kCoordinates - 1}, true);
  if (QTableWidgetItem* item = table->item(cell.row, first)) table->scrollToItem(item);
}

bool EditorPicks::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Hide) additions_.SetPicked(std::nullopt);
  return false;
}
