#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Picture/UndoHistory.h"
#include "WebPanel.h"

// The page's undo history, as the desktop's: every change made through it
// (a cell typed, a net resized, the built-in data brought back, a scene
// opened, a point dragged) is one step of the data and the panel's texts,
// up to kHistorySteps. Undo and redo put the step's state back and redraw
// as Start does, once Start has run.
class WebHistory {
 public:
  explicit WebHistory(WebPanel& panel);

  // Runs the change and keeps it as one step named `what`, if it changed
  // anything; within a Begin ... End, part of that step. With `control`
  // above 0, the same control's changes in a row are one step (typing a
  // number into a cell).
  void Record(const std::string& what, const std::function<void()>& change, int control = -1);
  // A change made in many parts (a drag): Begin notes the state before it,
  // End keeps everything since as one step.
  void Begin();
  void End(const std::string& what);
  // The control left: its next change is another step.
  void Settle() { steps_.Settle(); }

  // False where there is no step to take (or a drag is under way).
  bool Undo();
  bool Redo();
  bool CanUndo() const { return !begun_ && steps_.CanUndo(); }
  bool CanRedo() const { return !begun_ && steps_.CanRedo(); }
  const UndoHistory& Steps() const { return steps_; }

 private:
  HistoryState Now() const { return {panel_.Data(), panel_.Input()}; }
  void Restore(const UndoHistory::Move& move);

  WebPanel& panel_;
  UndoHistory steps_;
  std::optional<HistoryState> begun_;
};

// The control a typed cell is: the same cell's keystrokes in a row make one
// step. Points count from 1, the weights after every point a net can have
// (a weight's cell in the data editor and its spin edit are one control).
int CellControl(int table, int row, int column, int coordinate);
int WeightControl(int row, int column);

// The open program's history; null with no program open.
WebHistory* OpenHistory();
