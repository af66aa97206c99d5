#pragma once

#include <optional>

#include "Picture/Picture.h"

// What a hand does to the view, as numbers: a drag or an arrow key turns the
// angles, a wheel notch or + / - zooms the window about a pixel. The desktop
// view and the web page both ask here, so the same gesture gives the same
// picture in both.

inline constexpr double kDegreesPerPixel = 0.5;
inline constexpr double kZoomPerStep = 0.8;  // a wheel notch or a + key: the window's size

struct Angles {
  int alfa, beta;
};

// The angles after a drag of (dx, dy) pixels that began at `pressed`.
Angles DraggedAngles(Angles pressed, double dx, double dy);

// The angles after an arrow key: (+1, 0) right, (-1, 0) left, (0, +1) up,
// (0, -1) down.
Angles KeyTurnedAngles(Angles now, int right, int up);

struct WindowEdges {
  double x1, x2, y1;
};

// The window whose world point under (px, py) stays where it is while the
// edges move toward it (factor below 1) or away from it; none before a
// window was drawn.
std::optional<WindowEdges> ZoomedWindow(const PictureView& view, double px, double py,
                                        double factor);
