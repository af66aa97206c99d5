#include "WebHistory.h"

#include "ProgramTable/PanelLimits.h"

int CellControl(int table, int row, int column, int coordinate) {
  return 1 + ((table * kMaxNetPoints + row) * kMaxNetPoints + column) * 3 + coordinate;
}

int WeightControl(int row, int column) { return CellControl(4, 0, 0, 0) + 4 * row + column; }

WebHistory::WebHistory(WebPanel& panel) : panel_(panel), steps_(kHistorySteps) {}

void WebHistory::Record(const std::string& what, const std::function<void()>& change, int control) {
  if (begun_) {  // within a drag's step: part of it
    change();
    return;
  }
  HistoryState before = Now();
  change();
  steps_.Push(what, std::move(before), Now(), control);
}

void WebHistory::Begin() { begun_ = Now(); }

void WebHistory::End(const std::string& what) {
  if (!begun_) return;
  HistoryState before = std::move(*begun_);
  begun_.reset();
  steps_.Push(what, std::move(before), Now());
}

bool WebHistory::Undo() {
  if (!CanUndo()) return false;
  Restore(*steps_.Undo());
  return true;
}

bool WebHistory::Redo() {
  if (!CanRedo()) return false;
  Restore(*steps_.Redo());
  return true;
}

void WebHistory::Restore(const UndoHistory::Move& move) {
  const SurfaceData data = SameData(move.wanted.data, move.other.data) ? panel_.Data() : move.wanted.data;
  const PanelInput input = SameInput(move.wanted.input, move.other.input)
                               ? panel_.Input()
                               : MergedInput(panel_.Input(), move.wanted.input, move.other.input);
  panel_.PutState(data, input);
}
