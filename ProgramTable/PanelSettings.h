#pragma once

#include <string_view>

// One program's design values for the control panel and the view caption.
struct PanelSettings {
  std::string_view panel_caption;
  int left, top;       // panel window position on the screen
  int width, height;   // panel window outer size
  std::string_view edit_x1, edit_x2, edit_y1, edit_y2;  // start texts
  int alfa, beta;      // start values of the angle spin edits
  std::string_view view_caption;
  bool weight_grid = false;  // a 4 x 4 grid of weight spin edits (massnet)
};
