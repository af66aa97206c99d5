#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <optional>

#include "Picture/UndoHistory.h"

class QAction;
class TControl_Panel;

// The undo history of the data: every change made through it (a cell typed,
// a net resized, the built-in data brought back, a scene opened, a point
// dragged, a weight's spin edit changed) is one step, up to kHistorySteps.
// Undo and redo put the step's state back and redraw as Start does, once
// Start has run.
class DataHistory : public QObject {
 public:
  explicit DataHistory(TControl_Panel& panel);

  // Runs the change and keeps it as one step named `what`, if it changed
  // anything.
  void Record(const QString& what, const std::function<void()>& change);
  // A change made in many parts (a drag): Begin notes the state before it,
  // End keeps everything since as one step.
  void Begin();
  void End(const QString& what);
  // A change a control of the panel has already made (a weight's spin
  // edit), from `before`: one step, or part of the step below it when that
  // step was the same control's (`control` above 0), so that typing a
  // number or holding an arrow is one step. Nothing while a step is being
  // made: the change is part of that one.
  void Made(const QString& what, HistoryState before, int control);
  HistoryState Now() const;

  void Undo();
  void Redo();
  // After an undo or redo has put a state back (the data editor shows it anew).
  void SetRestoredAction(std::function<void()> action) { restored_ = std::move(action); }
  const QUndoStack& Stack() const { return stack_; }

  static const char* const kUndo;
  static const char* const kRedo;

 private:
  class Step;
  // A step from `before` to now, unless nothing changed; `control` as Made's.
  void Push(const QString& what, HistoryState before, int control);
  void Restore(const HistoryState& wanted, const HistoryState& other);

  TControl_Panel& panel_;
  QUndoStack stack_;
  std::optional<HistoryState> begun_;
  std::function<void()> restored_;
};
