#pragma once

#include <QStyledItemDelegate>

#include <optional>

class QTableWidget;

// Shows a table's number cells as a student reads them: six significant
// digits, and a value below 1e-9 of the table's largest as 0; the cell's
// exact text in its tooltip (unless the cell has a tooltip of its own), and
// in the editor when the cell is edited. The cells' texts, and so the data
// read from them, stay exact.
class ReadableCells : public QStyledItemDelegate {
 public:
  explicit ReadableCells(QTableWidget& table);

  // What the cell shows: its text, or the number in it as read.
  QString ShownText(const QString& text) const;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  double Largest() const;

  QTableWidget& table_;
  mutable std::optional<double> largest_;  // the table's, until a cell changes
};
