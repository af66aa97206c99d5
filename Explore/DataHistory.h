#pragma once

#include <QObject>

#include <functional>

#include "Picture/UndoHistory.h"

class TControl_Panel;

// The desktop's face of the undo history: the panel's data and texts kept
// and put back by the core's rules, the page's. Undo and redo redraw as
// Start does, once Start has run.
class DataHistory : public QObject, public EditHistory {
 public:
  explicit DataHistory(TControl_Panel& panel);

  // After an undo or redo has put a state back (the data editor shows it anew).
  void SetRestoredAction(std::function<void()> action) { restored_ = std::move(action); }

  static const char* const kUndo;
  static const char* const kRedo;

 private:
  void Put(const Restored& restored);

  TControl_Panel& panel_;
  std::function<void()> restored_;
};
