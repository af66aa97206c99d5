#include "ViewGestures.h"

#include <algorithm>
#include <cmath>

#include "ProgramTable/PanelLimits.h"

namespace {
int ClampedAngle(long value) { return int(std::clamp<long>(value, kAngleMin, kAngleMax)); }
}  // namespace

// Right turns the horizontal angle up, down looks from higher up.
Angles DraggedAngles(Angles pressed, double dx, double dy) {
  return {ClampedAngle(pressed.alfa + std::lround(dx * kDegreesPerPixel)),
          ClampedAngle(pressed.beta + std::lround(dy * kDegreesPerPixel))};
}

Angles KeyTurnedAngles(Angles now, int right, int up) {
  return {ClampedAngle(long(now.alfa) + right), ClampedAngle(long(now.beta) + up)};
}

std::optional<WindowEdges> ZoomedWindow(const PictureView& view, double px, double py,
                                        double factor) {
  if (view.scale_x == 0 || view.scale_y == 0) return std::nullopt;
  const double x = (px - view.offset_x) / view.scale_x;
  const double y = (view.offset_y - py) / view.scale_y;
  return WindowEdges{x + (view.win_x1 - x) * factor, x + (view.win_x2 - x) * factor,
                     y + (view.win_y1 - y) * factor};
}
