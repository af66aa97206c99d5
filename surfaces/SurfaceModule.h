#pragma once

#include "Graph3d/Draw3D.h"

// What a program's surface module gives the control panel.
struct SurfaceModule {
  // Stores the module's built-in data (the panel has read the window and angles).
  void (*ReadParameters)();
  // Draws the picture into the cleared image and repaints it.
  void (*DrawSurface)(TDraw3D& view, double Alfa, double Beta);
};
