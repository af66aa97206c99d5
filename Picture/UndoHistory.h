#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "PanelInput.h"
#include "surfaces/SurfaceData.h"

// What an undo step gives back: the data and the panel's texts (angles,
// window edges, weights).
struct HistoryState {
  SurfaceData data;
  PanelInput input;
};

bool SameData(const SurfaceData& a, const SurfaceData& b);
bool SameInput(const PanelInput& a, const PanelInput& b);
bool SameState(const HistoryState& a, const HistoryState& b);

// The panel's texts a step puts back: each that differs between the step's
// two states taken from `wanted`, the others as they are `now` (a step
// restores only what it changed).
PanelInput MergedInput(PanelInput now, const PanelInput& wanted, const PanelInput& other);

// The undo history as values: each step the states before and after one
// change, at most `limit` steps (the oldest go first). A new step drops the
// steps undone.
class UndoHistory {
 public:
  explicit UndoHistory(std::size_t limit) : limit_(limit) {}

  // A change named `what` from `before` to `after`; nothing if it changed
  // nothing. With `control` above 0, a change of the same control as the
  // step below it becomes part of that step (typing a number, holding an
  // arrow), which goes where the two end where it began; not once the step
  // is settled.
  void Push(std::string what, HistoryState before, HistoryState after, int control = -1);
  // The last step ends: the next change is a step of its own (the control
  // left). An undo and a redo settle it too.
  void Settle() { settled_ = true; }

  // A step to take: the state to put back, and the state now that it
  // replaces.
  struct Move {
    HistoryState wanted, other;
  };
  // The step undone or redone; none where there is none to take.
  std::optional<Move> Undo();
  std::optional<Move> Redo();
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The name of the step an undo or a redo would take; "" where none.
  std::string UndoName() const { return CanUndo() ? steps_[done_ - 1].what : std::string(); }
  std::string RedoName() const { return CanRedo() ? steps_[done_].what : std::string(); }

 private:
  struct Step {
    std::string what;
    HistoryState before, after;
    int control;
  };
  std::size_t limit_;
  std::vector<Step> steps_;
  std::size_t done_ = 0;  // the steps below this one are done, those above undone
  bool settled_ = false;
};
