#pragma once

#include <array>

#include "Graph3d/Draw3D.h"

// The values of a 4 x 4 grid of weight spin edits, [row][column].
using WeightSpinValues = std::array<std::array<int, 4>, 4>;

// What a program's surface module gives the control panel.
struct SurfaceModule {
  // Stores the module's built-in data (the panel has read the window and angles).
  void (*ReadParameters)();
  // Draws the picture into the cleared image and repaints it once.
  void (*DrawSurface)(TDraw3D& view, double Alfa, double Beta);
  // An angle change re-reads everything, window edits included, as Start does.
  bool rereads_on_view_change = false;
  // Takes the panel's weight spin edits, for a panel that has them.
  void (*ReadWeights)(const WeightSpinValues& values) = nullptr;
};
