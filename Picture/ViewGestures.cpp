#include "ViewGestures.h"

#include "UndoHistory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "FitWindow.h"
#include "ProgramTable/PanelLimits.h"
#include "surfaces/SurfaceModule.h"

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

int WholePixel(double coordinate) { return int(std::lround(coordinate)); }

double WheelNotches(const WheelTurn& turn) {
  if (turn.wheel_delta != 0) return turn.wheel_delta / kWheelNotch;
  switch (turn.unit) {
    case ScrollUnit::kLine: return -turn.delta / kWheelLinesPerNotch;
    case ScrollUnit::kPage: return -turn.delta;
    case ScrollUnit::kPixel: break;
  }
  return -turn.delta / kWheelPixelsPerNotch;
}

std::optional<ViewKey> ViewKeyNamed(std::string_view name) {
  struct Named {
    std::string_view name;
    ViewKey key;
  };
  static constexpr Named kNames[] = {
      {"ArrowLeft", ViewKey::kLeft}, {"ArrowRight", ViewKey::kRight}, {"ArrowUp", ViewKey::kUp},
      {"ArrowDown", ViewKey::kDown}, {"+", ViewKey::kZoomIn},         {"=", ViewKey::kZoomIn},
      {"-", ViewKey::kZoomOut},      {"Home", ViewKey::kHome},        {"f", ViewKey::kFit},
      {"F", ViewKey::kFit},          {"Escape", ViewKey::kUnmark},
  };
  for (const Named& named : kNames)
    if (named.name == name) return named.key;
  return std::nullopt;
}

bool ViewGestures::BeyondDragStart(PixelPos at) const {
  return std::abs(at.x - press_.x) + std::abs(at.y - press_.y) >= kDragStartDistance;
}

GestureOutcome ViewGestures::Press(double x, double y) {
  // A release that never came (the pointer grabbed elsewhere, a menu's):
  // the point let go, the view's turn ended.
  if (drag_.Held()) LetGo();
  if (dragging_) view_.Moving(false);
  press_ = {WholePixel(x), WholePixel(y)};
  pressed_ = dragging_ = refused_ = false;
  if (view_.Started() && !view_.Shown().fault && view_.PointsTakable()) {
    if (const std::optional<DataCell> cell =
            drag_.Press(view_.Program().module, view_.State(), view_.Shown().view, press_)) {
      moving_point_ = false;
      view_.BeginStep();
      view_.Mark(*cell);
      taken_ = *cell;
      return GestureOutcome::kTaken;
    }
  }
  pressed_ = true;
  press_angles_ = view_.Now();
  return GestureOutcome::kNothing;
}

GestureOutcome ViewGestures::Move(double x, double y, bool along_z) {
  const PixelPos at{WholePixel(x), WholePixel(y)};
  const int dx = at.x - press_.x, dy = at.y - press_.y;
  if (drag_.Held()) {
    if (!moving_point_) {
      if (!BeyondDragStart(at)) return GestureOutcome::kNothing;
      moving_point_ = true;
      view_.Moving(true);
    }
    std::optional<SurfaceData> data = drag_.Moved(dx, dy, along_z);
    if (!data) return GestureOutcome::kNothing;
    view_.PutData(std::move(*data));
    return GestureOutcome::kChanged;
  }
  if (!pressed_) return GestureOutcome::kNothing;
  if (!dragging_) {
    if (!BeyondDragStart(at)) return GestureOutcome::kNothing;
    if (!view_.Started()) {
      pressed_ = false;
      refused_ = true;
      return GestureOutcome::kStartFirst;
    }
    dragging_ = true;
    view_.Moving(true);
  }
  view_.TurnTo(DraggedAngles(press_angles_, dx, dy));
  return GestureOutcome::kChanged;
}

GestureOutcome ViewGestures::Release() {
  if (drag_.Held()) {
    LetGo();
    return GestureOutcome::kTaken;
  }
  if (refused_) {  // said again: the note shown while moving may have gone with the motion
    refused_ = false;
    return GestureOutcome::kStartFirst;
  }
  if (!pressed_) return GestureOutcome::kNothing;
  pressed_ = false;
  if (!dragging_) return GestureOutcome::kClick;
  dragging_ = false;
  view_.Moving(false);
  return GestureOutcome::kChanged;
}

void ViewGestures::LetGo() {
  taken_ = drag_.Cell();
  drag_.Release();
  view_.EndStep(kDragStep);
  if (moving_point_) view_.Moving(false);
  moving_point_ = false;
  if (!view_.KeepsMark()) view_.Mark(std::nullopt);
}

GestureOutcome ViewGestures::Zoom(const PictureView& from, double x, double y, double factor) {
  if (!view_.Started()) return GestureOutcome::kStartFirst;
  const double fitted = SettledFitWidth(view_.Program(), view_.State(), view_.View(), view_.Shown());
  factor = BoundedZoomFactor(from.win_x2 - from.win_x1, fitted, factor);
  if (factor == 1) return GestureOutcome::kNothing;  // at the range's end
  const std::optional<WindowEdges> window = ZoomedWindow(from, x, y, factor);
  if (!window || !view_.ShowWindow(*window, false)) return GestureOutcome::kNothing;
  return GestureOutcome::kChanged;
}

GestureOutcome ViewGestures::Wheel(double x, double y, double notches) {
  if (notches == 0 || !std::isfinite(notches)) return GestureOutcome::kNothing;
  return Zoom(view_.Shown().view, x, y, std::pow(kZoomPerStep, notches));
}

GestureOutcome ViewGestures::PinchBegin() {
  // The first finger's drag ends where the second one lands.
  if (drag_.Held()) LetGo();
  if (dragging_) view_.Moving(false);
  pressed_ = dragging_ = refused_ = false;
  if (!view_.Started()) return GestureOutcome::kStartFirst;
  pinch_view_ = view_.Shown().view;
  view_.Moving(true);
  return GestureOutcome::kNothing;
}

GestureOutcome ViewGestures::PinchTo(double x, double y, double distance_ratio) {
  if (!pinch_view_ || !(distance_ratio > 0) || !std::isfinite(distance_ratio))
    return GestureOutcome::kNothing;
  // Fingers apart (a ratio above 1) bring the surface nearer: a smaller window.
  return Zoom(*pinch_view_, x, y, 1 / distance_ratio);
}

void ViewGestures::PinchEnd() {
  if (!pinch_view_) return;
  pinch_view_.reset();
  view_.Moving(false);
}

GestureOutcome ViewGestures::Key(ViewKey key) {
  if (key == ViewKey::kUnmark) {
    view_.Mark(std::nullopt);
    taken_.reset();
    return GestureOutcome::kTaken;
  }
  if (!view_.Started()) return GestureOutcome::kStartFirst;
  const auto turn = [this](int right, int up) {
    view_.TurnTo(KeyTurnedAngles(view_.Now(), right, up));
    return GestureOutcome::kChanged;
  };
  // About the image's centre as a toolkit rectangle gives it: the pixel at
  // or just before the middle.
  const GestureView::Size size = view_.ImageSize();
  const double centre_x = (size.width - 1) / 2, centre_y = (size.height - 1) / 2;
  switch (key) {
    case ViewKey::kLeft: return turn(-1, 0);
    case ViewKey::kRight: return turn(1, 0);
    case ViewKey::kUp: return turn(0, 1);
    case ViewKey::kDown: return turn(0, -1);
    case ViewKey::kZoomIn: return Zoom(view_.Shown().view, centre_x, centre_y, kZoomPerStep);
    case ViewKey::kZoomOut: return Zoom(view_.Shown().view, centre_x, centre_y, 1 / kZoomPerStep);
    case ViewKey::kHome: view_.ResetView(); return GestureOutcome::kChanged;
    case ViewKey::kFit: return Fit();
    case ViewKey::kUnmark: break;
  }
  return GestureOutcome::kNothing;
}

GestureOutcome ViewGestures::Fit() {
  const std::optional<WindowEdges> fitted =
      SettledFit(view_.Program(), view_.State(), view_.View(), view_.Shown());
  if (!fitted || !view_.ShowWindow(*fitted, true)) return GestureOutcome::kNothing;
  return GestureOutcome::kChanged;
}
