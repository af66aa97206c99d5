#include "ViewGestures.h"

#include <algorithm>
#include <cmath>

#include "ProgramTable/PanelLimits.h"

namespace {

constexpr long long kFullTurn = 360;

int ClampedBeta(long long value) { return int(std::clamp<long long>(value, kAngleMin, kAngleMax)); }

long long Degrees(double pixels) { return std::llround(pixels * kDegreesPerPixel); }

}  // namespace

int TurnedAlfa(int from, long long by) {
  if (by == 0) return from;
  long long alfa = ((from + by) % kFullTurn + kFullTurn) % kFullTurn;
  if (!IsTurnAlfa(alfa)) alfa = ((alfa + (by > 0 ? 1 : -1)) % kFullTurn + kFullTurn) % kFullTurn;
  return int(alfa);
}

Angles DraggedAngles(Angles pressed, double dx, double dy) {
  return {TurnedAlfa(pressed.alfa, -Degrees(dx)), ClampedBeta(pressed.beta + Degrees(dy))};
}

Angles KeyTurnedAngles(Angles now, int right, int up) {
  return {TurnedAlfa(now.alfa, -right), ClampedBeta(static_cast<long long>(now.beta) - up)};
}

std::optional<WindowEdges> ZoomedWindow(const PictureView& view, double px, double py,
                                        double factor) {
  if (view.scale_x == 0 || view.scale_y == 0) return std::nullopt;
  const double x = (px - view.offset_x) / view.scale_x;
  const double y = (view.offset_y - py) / view.scale_y;
  return WindowEdges{x + (view.win_x1 - x) * factor, x + (view.win_x2 - x) * factor,
                     y + (view.win_y1 - y) * factor};
}

double BoundedZoomFactor(double width, double fitted_width, double factor) {
  width = std::fabs(width);
  if (!(width > 0) || !(fitted_width > 0)) return factor;
  const double smallest = fitted_width / kZoomRangeAroundFit;
  const double largest = fitted_width * kZoomRangeAroundFit;
  const double zoomed = width * factor;
  if (factor < 1 && zoomed < smallest) return std::min(1.0, smallest / width);
  if (factor > 1 && zoomed > largest) return std::max(1.0, largest / width);
  return factor;
}
