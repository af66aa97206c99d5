#include "UndoHistory.h"

#include <utility>

#include "ProgramTable/PanelLimits.h"

bool SameData(const SurfaceData& a, const SurfaceData& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k].name != b[k].name || a[k].rows != b[k].rows || a[k].columns != b[k].columns ||
        a[k].points != b[k].points)
      return false;
  return true;
}

bool SameInput(const PanelInput& a, const PanelInput& b) {
  return a.alfa == b.alfa && a.beta == b.beta && a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 &&
         a.y2 == b.y2 && a.weights == b.weights;
}

bool SameState(const HistoryState& a, const HistoryState& b) {
  return SameData(a.data, b.data) && SameInput(a.input, b.input);
}

PanelInput MergedInput(PanelInput now, const PanelInput& wanted, const PanelInput& other) {
  std::string PanelInput::*const kTexts[] = {&PanelInput::alfa, &PanelInput::beta, &PanelInput::x1,
                                             &PanelInput::x2,   &PanelInput::y1,   &PanelInput::y2};
  for (std::string PanelInput::*text : kTexts)
    if (wanted.*text != other.*text) now.*text = wanted.*text;
  for (std::size_t i = 0; i < now.weights.size(); ++i)
    for (std::size_t j = 0; j < now.weights[i].size(); ++j)
      if (wanted.weights[i][j] != other.weights[i][j]) now.weights[i][j] = wanted.weights[i][j];
  return now;
}

void UndoHistory::Push(std::string what, HistoryState before, HistoryState after, int control) {
  if (SameState(before, after)) return;
  steps_.resize(done_);
  const bool merge = !settled_ && control > 0 && done_ > 0 && steps_[done_ - 1].control == control;
  settled_ = false;
  if (merge) {
    Step& last = steps_[done_ - 1];
    last.after = std::move(after);
    if (SameState(last.before, last.after)) {  // typed back to where it began: no step at all
      steps_.pop_back();
      --done_;
      settled_ = true;  // the step below was settled when this one began
    }
    return;
  }
  steps_.push_back({std::move(what), std::move(before), std::move(after), control});
  if (steps_.size() > limit_) steps_.erase(steps_.begin());
  done_ = steps_.size();
}

std::optional<UndoHistory::Move> UndoHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  settled_ = true;
  const Step& step = steps_[--done_];
  return Move{step.before, step.after};
}

std::optional<UndoHistory::Move> UndoHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  settled_ = true;
  const Step& step = steps_[done_++];
  return Move{step.after, step.before};
}

std::string WeightSpinStep(int i, int j) { return "weight m" + std::to_string(i) + std::to_string(j); }

int WeightSpinControl(int i, int j) { return 1 + 4 * i + j; }

EditHistory::EditHistory(std::function<HistoryState()> now, std::function<void(const Restored&)> put)
    : now_(std::move(now)), put_(std::move(put)), steps_(kHistorySteps) {}

void EditHistory::Record(const std::string& what, const std::function<void()>& change, int control) {
  if (begun_) {  // within a drag's step: part of it
    change();
    return;
  }
  HistoryState before = Now();
  change();
  Push(what, std::move(before), control);
}

void EditHistory::Begin() { begun_ = Now(); }

void EditHistory::End(const std::string& what) {
  if (!begun_) return;
  HistoryState before = std::move(*begun_);
  begun_.reset();
  Push(what, std::move(before), -1);
}

void EditHistory::Made(const std::string& what, HistoryState before, int control) {
  if (!begun_) Push(what, std::move(before), control);
}

void EditHistory::Push(const std::string& what, HistoryState before, int control) {
  steps_.Push(what, std::move(before), Now(), control);
  if (moved_) moved_();
}

bool EditHistory::Undo() {
  if (!CanUndo()) return false;
  Restore(*steps_.Undo());
  return true;
}

bool EditHistory::Redo() {
  if (!CanRedo()) return false;
  Restore(*steps_.Redo());
  return true;
}

void EditHistory::Restore(const UndoHistory::Move& move) {
  Restored restored;
  if (!SameData(move.wanted.data, move.other.data)) restored.data = move.wanted.data;
  if (!SameInput(move.wanted.input, move.other.input))
    restored.input = MergedInput(Now().input, move.wanted.input, move.other.input);
  put_(restored);
  if (moved_) moved_();
}
