#include "DataHistory.h"

#include <QUndoCommand>

#include "ControlPanel/ControlPanel.h"
#include "ProgramTable/PanelLimits.h"

namespace {

bool SameData(const SurfaceData& a, const SurfaceData& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k].name != b[k].name || a[k].rows != b[k].rows || a[k].columns != b[k].columns ||
        a[k].points != b[k].points)
      return false;
  return true;
}

// The panel's texts: each that differs between the two states taken from
// `wanted`, the others from `now`.
PanelInput Merged(PanelInput now, const PanelInput& wanted, const PanelInput& other) {
  std::string PanelInput::*const kTexts[] = {&PanelInput::alfa, &PanelInput::beta, &PanelInput::x1,
                                             &PanelInput::x2,   &PanelInput::y1,   &PanelInput::y2};
  for (std::string PanelInput::*text : kTexts)
    if (wanted.*text != other.*text) now.*text = wanted.*text;
  for (std::size_t i = 0; i < now.weights.size(); ++i)
    for (std::size_t j = 0; j < now.weights[i].size(); ++j)
      if (wanted.weights[i][j] != other.weights[i][j]) now.weights[i][j] = wanted.weights[i][j];
  return now;
}

bool SameInput(const PanelInput& a, const PanelInput& b) {
  return a.alfa == b.alfa && a.beta == b.beta && a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 &&
         a.y2 == b.y2 && a.weights == b.weights;
}

}  // namespace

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
    setObsolete(SameData(before_.data, after_.data) && SameInput(before_.input, after_.input));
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
  if (SameData(before.data, after.data) && SameInput(before.input, after.input)) return;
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
    panel_.PutInput(Merged(panel_.Input(), wanted.input, other.input));
  if (panel_.Started()) panel_.Construction();
  if (restored_) restored_();
}
