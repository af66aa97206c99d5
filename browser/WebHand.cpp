#include "WebHand.h"

#include <cmath>
#include <cstdlib>

#include "Picture/FitWindow.h"
#include "Picture/ViewGestures.h"

int WebHand::WholePixel(double coordinate) { return int(std::lround(coordinate)); }

WebHand::Outcome WebHand::Press(double x, double y) {
  pressed_ = true;
  dragging_ = false;
  press_x_ = WholePixel(x);
  press_y_ = WholePixel(y);
  press_alfa_ = panel_.Alfa();
  press_beta_ = panel_.Beta();
  return kNothing;
}

WebHand::Outcome WebHand::Move(double x, double y) {
  if (!pressed_) return kNothing;
  const int dx = WholePixel(x) - press_x_, dy = WholePixel(y) - press_y_;
  if (!dragging_) {
    if (std::abs(dx) + std::abs(dy) < kDragStartDistance) return kNothing;
    if (!panel_.Started()) {
      pressed_ = false;
      return kStartFirst;
    }
    dragging_ = true;
    panel_.DeferFaults(true);
  }
  const Angles turned = DraggedAngles({press_alfa_, press_beta_}, dx, dy);
  panel_.TurnTo(turned.alfa, turned.beta);
  return kChanged;
}

WebHand::Outcome WebHand::Release() {
  if (!pressed_) return kNothing;
  pressed_ = false;
  if (!dragging_) return kClick;
  dragging_ = false;
  panel_.DeferFaults(false);
  return kChanged;
}

WebHand::Outcome WebHand::Zoom(const PictureView& view, double x, double y, double factor) {
  if (!panel_.Started()) return kStartFirst;
  // Within the desktop's range about the fitted picture; at its end, nothing.
  const double fitted =
      SettledFitWidth(panel_.Program(), panel_.State(), panel_.View(), panel_.Shown());
  factor = BoundedZoomFactor(view.win_x2 - view.win_x1, fitted, factor);
  if (factor == 1) return kNothing;
  const std::optional<WindowEdges> window = ZoomedWindow(view, x, y, factor);
  if (!window) return kNothing;
  panel_.ShowWindow(window->x1, window->x2, window->y1);
  return kChanged;
}

WebHand::Outcome WebHand::Wheel(double x, double y, double notches) {
  if (notches == 0) return kNothing;
  return Zoom(panel_.Shown().view, x, y, std::pow(kZoomPerStep, notches));
}

WebHand::Outcome WebHand::PinchBegin() {
  pressed_ = false;  // the first finger's turn ends where the second one lands
  if (!panel_.Started()) return kStartFirst;
  pinch_view_ = panel_.Shown().view;
  panel_.DeferFaults(true);
  return kNothing;
}

WebHand::Outcome WebHand::PinchTo(double x, double y, double distance_ratio) {
  if (!pinch_view_ || !(distance_ratio > 0) || !std::isfinite(distance_ratio)) return kNothing;
  // Fingers apart (a ratio above 1) bring the surface nearer: a smaller window.
  return Zoom(*pinch_view_, x, y, 1 / distance_ratio);
}

void WebHand::PinchEnd() {
  if (!pinch_view_) return;
  pinch_view_.reset();
  panel_.DeferFaults(false);
}

WebHand::Outcome WebHand::Arrow(int right, int up) {
  if (!panel_.Started()) return kStartFirst;
  const Angles turned = KeyTurnedAngles({panel_.Alfa(), panel_.Beta()}, right, up);
  panel_.TurnTo(turned.alfa, turned.beta);
  return kChanged;
}

WebHand::Outcome WebHand::ZoomKey(int in) {
  if (in == 0) return kNothing;
  const Raster& image = panel_.Image();
  // QRect's centre, as the desktop view's + and - zoom about it.
  const int centre_x = (image.Width() - 1) / 2, centre_y = (image.Height() - 1) / 2;
  return Zoom(panel_.Shown().view, centre_x, centre_y, in > 0 ? kZoomPerStep : 1 / kZoomPerStep);
}

WebHand::Outcome WebHand::Home() {
  if (!panel_.Started()) return kStartFirst;
  panel_.ResetView();
  return kChanged;
}

WebHand::Outcome WebHand::Fit() {
  if (!panel_.Started()) return kStartFirst;
  const std::optional<WindowEdges> fitted =
      SettledFit(panel_.Program(), panel_.State(), panel_.View(), panel_.Shown());
  if (!fitted || !panel_.ShowWindowOutward(fitted->x1, fitted->x2, fitted->y1)) return kNothing;
  return kChanged;
}
