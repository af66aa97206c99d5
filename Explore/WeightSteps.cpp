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
  Settle();
}

void WeightSteps::Changed(int i, int j) {
  HistoryState before = history_.Now();
  std::string& text = texts_[std::size_t(i)][std::size_t(j)];
  before.input.weights[std::size_t(i)][std::size_t(j)] = text;
  text = panel_.SpinEditM[i][j]->text().toStdString();
  history_.Made(WeightSpinStep(i, j), std::move(before), WeightSpinControl(i, j));
}

bool WeightSteps::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusOut) history_.Settle();
  return false;
}

void WeightSteps::Settle() {
  if (!panel_.SpinEditM[0][0]) return;
  const PanelInput input = panel_.Input();
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) texts_[i][j] = input.weights[i][j];
}
