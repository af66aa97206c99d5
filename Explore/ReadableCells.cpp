#include "ReadableCells.h"

#include <QHelpEvent>
#include <QTableWidget>
#include <QToolTip>

#include "ControlPanel/PlainText.h"

#include <cmath>

#include "Picture/ReadableNumber.h"

namespace {
std::optional<double> NumberOf(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}
}  // namespace

ReadableCells::ReadableCells(QTableWidget& table) : QStyledItemDelegate(&table), table_(table) {
  QAbstractItemModel* model = table.model();
  const auto forget = [this] { largest_.reset(); };
  connect(model, &QAbstractItemModel::dataChanged, this, forget);
  connect(model, &QAbstractItemModel::rowsInserted, this, forget);
  connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
  connect(model, &QAbstractItemModel::columnsInserted, this, forget);
  connect(model, &QAbstractItemModel::columnsRemoved, this, forget);
  connect(model, &QAbstractItemModel::modelReset, this, forget);
}

double ReadableCells::Largest() const {
  if (!largest_) {
    double largest = 0;
    for (int row = 0; row < table_.rowCount(); ++row)
      for (int column = 0; column < table_.columnCount(); ++column)
        if (const QTableWidgetItem* item = table_.item(row, column))
          if (const std::optional<double> value = NumberOf(item->text()))
            largest = std::max(largest, std::fabs(*value));
    largest_ = largest;
  }
  return *largest_;
}

QString ReadableCells::ShownText(const QString& text) const {
  const std::optional<double> value = NumberOf(text);
  return value ? QString::fromStdString(ReadableNumber(*value, Largest())) : text;
}

void ReadableCells::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->text = ShownText(option->text);
}

bool ReadableCells::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                              const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() == QEvent::ToolTip && index.data(Qt::ToolTipRole).toString().isEmpty()) {
    QToolTip::showText(event->globalPos(), PlainToolTip(index.data(Qt::DisplayRole).toString()), view);
    return true;
  }
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}
