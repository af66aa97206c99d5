#include "DataHistory.h"

#include <QUndoCommand>

#include "ControlPanel/ControlPanel.h"
#include "ProgramTable/PanelLimits.h"

const char* const DataHistory::kUndo = "Undo";
const char* const DataHistory::kRedo = "Redo";

// One change: the states before and after it. Pushed once it is made, so
// its first redo has nothing to do.
class DataHistory::Step : public QUndoCommand {
 public:
  Step(DataHistory& history, const QString& what, HistoryState before, HistoryState after,
       int control)
      : QUndoCommand(what),
        history_(history),
        before_(std::move(before)),
        after_(std::move(after)),
        control_(control) {}
  void undo() override { history_.Restore(before_, after_); }
  void redo() override {
    if (made_) history_.Restore(after_, before_);
    made_ = true;
  }
  // The same control's next change: this step now ends where that one does.
  int id() const override { return control_; }
  bool mergeWith(const QUndoCommand* next) override {
    after_ = static_cast<const Step*>(next)->after_;
    // Typed back to where it began: no step at all.
    setObsolete(SameState(before_, after_));
    return true;
  }

 private:
  DataHistory& history_;
  const HistoryState before_;
  HistoryState after_;
  const int control_;
  bool made_ = false;
};

DataHistory::DataHistory(TControl_Panel& panel) : QObject(&panel), panel_(panel) {
  stack_.setUndoLimit(kHistorySteps);
}

HistoryState DataHistory::Now() const { return {panel_.Data(), panel_.Input()}; }

void DataHistory::Record(const QString& what, const std::function<void()>& change) {
  if (begun_) {  // within a drag's step: part of it
    change();
    return;
  }
  Begin();
  change();
  End(what);
}

void DataHistory::Begin() { begun_ = Now(); }

void DataHistory::End(const QString& what) {
  if (!begun_) return;
  HistoryState before = std::move(*begun_);
  begun_.reset();
  Push(what, std::move(before), -1);
}

void DataHistory::Made(const QString& what, HistoryState before, int control) {
  if (!begun_) Push(what, std::move(before), control);
}

void DataHistory::Push(const QString& what, HistoryState before, int control) {
  HistoryState after = Now();
  if (SameState(before, after)) return;
  stack_.push(new Step(*this, what, std::move(before), std::move(after), control));
}

void DataHistory::Undo() {
  if (!begun_) stack_.undo();
}

void DataHistory::Redo() {
  if (!begun_) stack_.redo();
}

void DataHistory::Restore(const HistoryState& wanted, const HistoryState& other) {
  if (!SameData(wanted.data, other.data)) panel_.SetData(wanted.data);
  if (!SameInput(wanted.input, other.input))
    panel_.PutInput(MergedInput(panel_.Input(), wanted.input, other.input));
  if (panel_.Started()) panel_.Construction();
  if (restored_) restored_();
}
