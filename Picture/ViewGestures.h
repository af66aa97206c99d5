#pragma once

#include <optional>

#include "Picture/Picture.h"

// What a hand does to the view, as numbers: a drag or an arrow key turns the
// angles, a wheel notch or + / - zooms the window about a pixel. The desktop
// view and the web page both ask here, so the same gesture gives the same
// picture in both.
//
// The surface follows the hand: a drag to the right turns its front to the
// right (the horizontal angle goes down), a drag down tips its front down
// (the vertical angle goes up); an arrow key is a drag of one degree its
// way. The horizontal angle turns all the way round, stepping over the
// angles the axonometry cannot draw (see IsTurnAlfa); the vertical one stops
// at the spin edits' ends.

inline constexpr double kDegreesPerPixel = 0.5;
inline constexpr double kZoomPerStep = 0.8;  // a wheel notch or a + key: the window's size

struct Angles {
  int alfa, beta;
};

// The angles after a drag of (dx, dy) pixels (right and down positive) that
// began at `pressed`.
Angles DraggedAngles(Angles pressed, double dx, double dy);

// The angles after an arrow key: (+1, 0) right, (-1, 0) left, (0, +1) up,
// (0, -1) down.
Angles KeyTurnedAngles(Angles now, int right, int up);

// The horizontal angle `by` degrees on from `from`, taken round the circle
// into 1 .. 359; one that lands where the axonometry cannot draw goes one
// degree further the way it turned. No turn (by 0) leaves it as it is.
int TurnedAlfa(int from, long long by);

struct WindowEdges {
  double x1, x2, y1;
};

// The window whose world point under (px, py) stays where it is while the
// edges move toward it (factor below 1) or away from it; none before a
// window was drawn.
std::optional<WindowEdges> ZoomedWindow(const PictureView& view, double px, double py,
                                        double factor);

// The zoom factor a step may use from a window `width` wide, so that the
// window stays within kZoomRangeAroundFit times the fitted width either
// way: the factor itself, or the one that reaches the limit (1 at it).
double BoundedZoomFactor(double width, double fitted_width, double factor);
