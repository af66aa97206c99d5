#pragma once

#include <cstddef>
#include <functional>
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

// The names of the steps both faces make, as Undo and Redo show them.
inline constexpr const char* kDragStep = "drag";
inline constexpr const char* kCellEditStep = "cell edit";
inline constexpr const char* kWeightEditStep = "weight edit";  // a cell of the weights' table
inline constexpr const char* kResizeStep = "resize";
inline constexpr const char* kResetDataStep = "reset to built-in data";
inline constexpr const char* kOpenSceneStep = "open scene";
inline constexpr const char* kResetTaskStep = "reset task";
// A weight's spin edit on the panel, i and j 0..3: "weight m12".
std::string WeightSpinStep(int i, int j);
// The merging control of a weight's spin edit: the same spin edit's changes
// in a row are one step, another's are the next.
int WeightSpinControl(int i, int j);

// A face's undo history: every rule is UndoHistory's, the face only gives
// its state and takes one back. Up to kHistorySteps steps.
class EditHistory {
 public:
  // What an undo or a redo puts back: the data and the panel's texts where
  // the step changed them, nothing where it did not.
  struct Restored {
    std::optional<SurfaceData> data;
    std::optional<PanelInput> input;
  };
  EditHistory(std::function<HistoryState()> now, std::function<void(const Restored&)> put);

  // Runs the change and keeps it as one step named `what`, if it changed
  // anything; within a Begin ... End, part of that step. With `control`
  // above 0, the same control's changes in a row are one step.
  void Record(const std::string& what, const std::function<void()>& change, int control = -1);
  // A change made in many parts (a drag): Begin notes the state before it,
  // End keeps everything since as one step.
  void Begin();
  void End(const std::string& what);
  // A change the face has already made, from `before` to now; as Record's.
  void Made(const std::string& what, HistoryState before, int control = -1);
  // The control left: its next change is another step.
  void Settle() { steps_.Settle(); }

  // False where there is no step to take (or a drag is under way).
  bool Undo();
  bool Redo();
  bool CanUndo() const { return !begun_ && steps_.CanUndo(); }
  bool CanRedo() const { return !begun_ && steps_.CanRedo(); }
  std::string UndoName() const { return steps_.UndoName(); }
  std::string RedoName() const { return steps_.RedoName(); }
  HistoryState Now() const { return now_(); }
  // Called after each step kept, undone or redone.
  void SetMovedAction(std::function<void()> action) { moved_ = std::move(action); }

 private:
  void Push(const std::string& what, HistoryState before, int control);
  void Restore(const UndoHistory::Move& move);

  std::function<HistoryState()> now_;
  std::function<void(const Restored&)> put_;
  std::function<void()> moved_;
  UndoHistory steps_;
  std::optional<HistoryState> begun_;
};
