#include "WebHistory.h"

#include "ProgramTable/PanelLimits.h"

int CellControl(int table, int row, int column, int coordinate) {
  return 1 + ((table * kMaxNetPoints + row) * kMaxNetPoints + column) * 3 + coordinate;
}

int WeightControl(int row, int column) { return CellControl(4, 0, 0, 0) + 4 * row + column; }

WebHistory::WebHistory(WebPanel& panel)
    : EditHistory([&panel] { return HistoryState{panel.Data(), panel.Input()}; },
                  [&panel](const Restored& restored) {
                    panel.PutState(restored.data.value_or(panel.Data()),
                                   restored.input.value_or(panel.Input()));
                  }) {}
