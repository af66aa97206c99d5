#pragma once

#include "Picture/UndoHistory.h"
#include "WebPanel.h"

// The page's undo history, the desktop's rules: every change made through
// it (a cell typed, a net resized, the built-in data brought back, a scene
// opened, a point dragged) is one step of the data and the panel's texts.
// Undo and redo put the step's state back and redraw as Start does, once
// Start has run.
class WebHistory : public EditHistory {
 public:
  explicit WebHistory(WebPanel& panel);
};

// The control a typed cell is: the same cell's keystrokes in a row make one
// step. Points count from 1, the weights after every point a net can have
// (a weight's cell in the data editor and its spin edit are one control).
int CellControl(int table, int row, int column, int coordinate);
int WeightControl(int row, int column);

// The open program's history; null with no program open.
WebHistory* OpenHistory();
