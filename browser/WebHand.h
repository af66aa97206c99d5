#pragma once

#include <optional>

#include "Picture/Picture.h"
#include "WebPanel.h"

// The hand on the page's picture, as the desktop view takes it: a press and
// a drag turn the angles, the wheel, a pinch and + / - zoom the window about
// a pixel (no further than the desktop's zoom range about the fitted
// picture), the arrow keys turn by a degree, Home resets the view. The
// arithmetic is the desktop's (Picture/ViewGestures.h); before the first
// Start nothing changes and the gesture answers kStartFirst.
class WebHand {
 public:
  // What a gesture did.
  enum Outcome : int {
    kNothing = 0,     // no change (yet): a press, a motion below a drag
    kChanged = 1,     // the view changed (and was redrawn if it differed)
    kStartFirst = 2,  // there is no picture yet: say Start comes first
    kClick = 3,       // a press and release without a drag, at the press's pixel
    kTaken = 4,       // a data point taken or let go (its cell: web_picked)
  };

  // The motion, in pixels along x plus along y, before a press becomes a
  // drag (Qt's default start drag distance, which the desktop view goes by).
  static constexpr int kDragStartDistance = 10;
  // A pixel position as a whole pixel, as Qt rounds one: halves away from zero.
  static int WholePixel(double coordinate);

  explicit WebHand(WebPanel& panel) : panel_(panel) {}

  // The primary button or one finger, at a pixel of the picture.
  Outcome Press(double x, double y);
  Outcome Move(double x, double y);
  Outcome Release();
  // A wheel turned by `notches` (positive away from the user: nearer) at a
  // pixel.
  Outcome Wheel(double x, double y, double notches);
  // Two fingers: their first midpoint and distance, then each new pair.
  Outcome PinchBegin();
  Outcome PinchTo(double x, double y, double distance_ratio);
  void PinchEnd();
  // An arrow key: (+1, 0) right, (-1, 0) left, (0, +1) up, (0, -1) down.
  Outcome Arrow(int right, int up);
  // + (in > 0) or - (in < 0) about the picture's centre.
  Outcome ZoomKey(int in);
  Outcome Home();
  // Fit: the window edges that hold the whole picture, by the desktop's
  // rule (Picture/FitWindow.h); kNothing where there is nothing to fit.
  Outcome Fit();

  // The pixel a click stood at.
  int ClickX() const { return press_x_; }
  int ClickY() const { return press_y_; }

 private:
  Outcome Zoom(const PictureView& view, double x, double y, double factor);

  WebPanel& panel_;
  bool pressed_ = false, dragging_ = false;
  int press_x_ = 0, press_y_ = 0;
  int press_alfa_ = 0, press_beta_ = 0;
  std::optional<PictureView> pinch_view_;  // the picture a pinch began on
};
