#include "WeightSteps.h"

#include <QEvent>

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/SpinEdit.h"
#include "DataHistory.h"

WeightSteps::WeightSteps(TControl_Panel& panel, DataHistory& history)
    : QObject(&panel), panel_(panel), history_(history) {
  if (!panel_.SpinEditM[0][0]) return;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      connect(panel_.SpinEditM[i][j], &TSpinEdit::Changed, this, [this, i, j] { Changed(i, j); });
      panel_.SpinEditM[i][j]->installEventFilter(this);
    }
  // Heard while the spin edits live: the history, cleared as the panel goes,
  // outlives them.
  connect(&history_.Stack(), &QUndoStack::indexChanged, panel_.SpinEditM[0][0], [this] { Settle(); });
  Settle();
}

void WeightSteps::Changed(int i, int j) {
  HistoryState before = history_.Now();
  std::string& text = texts_[std::size_t(i)][std::size_t(j)];
  before.input.weights[std::size_t(i)][std::size_t(j)] = text;
  text = panel_.SpinEditM[i][j]->text().toStdString();
  const int control = 1 + 4 * i + j + 16 * interaction_;
  making_ = true;
  history_.Made(QString("weight m%1%2").arg(i).arg(j), std::move(before), control);
  making_ = false;
}

bool WeightSteps::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusOut) ++interaction_;
  return false;
}

void WeightSteps::Settle() {
  if (!making_) ++interaction_;  // another step, an undo or a redo
  const PanelInput input = panel_.Input();
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) texts_[i][j] = input.weights[i][j];
}
