#pragma once

#include <QObject>

#include <array>
#include <string>

class DataHistory;
class TControl_Panel;

// Each change of a weight's spin edit on the panel (massnet's) is a step of
// the undo history, a number typed or an arrow held in one spin edit being
// one step: the spin edit's changes merge until it loses the keyboard or the
// history moves. Nothing where the panel has no weights.
class WeightSteps : public QObject {
 public:
  WeightSteps(TControl_Panel& panel, DataHistory& history);

  // The texts as they stand after a step was made, undone or redone.
  void Settle();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Changed(int i, int j);

  TControl_Panel& panel_;
  DataHistory& history_;
  // Each spin edit's text before its latest change.
  std::array<std::array<std::string, 4>, 4> texts_;
};
