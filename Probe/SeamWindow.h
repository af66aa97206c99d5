#pragma once

#include <QWidget>

#include "surfaces/Seam.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class TControl_Panel;
class ViewAdditions;

// The seam inspector of a joined program's panel: per sample of the common
// boundary the gap and the jumps of the first and second derivatives across
// it, the verdict, and a toggle that breaks the join. While it is shown the
// picture carries the seam overlay.
class SeamWindow : public QWidget {
 public:
  SeamWindow(TControl_Panel& panel, ViewAdditions& additions, QWidget* parent = nullptr);

  // Inspects the seam anew (after a Start with other data, say).
  void Refresh();
  const SeamReport& Report() const { return report_; }

  QTableWidget* Table;  // t, gap, first and second derivative jumps
  QLabel* Verdict;
  QCheckBox* BreakJoin;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  TControl_Panel& panel_;
  ViewAdditions& additions_;
  SeamReport report_;
};
