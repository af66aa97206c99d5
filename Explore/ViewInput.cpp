/*
 * Turns mouse, wheel and key events on the view into angle and window changes on the panel. A
 * press stores the pixel and both angles; moves beyond the drag distance turn from those stored
 * values, and a release either ends the drag or, if there was none, runs the click action. Wheel
 * and + or - keys meet in Zoom, arrow keys in TurnBy. HasPicture guards each change, showing a
 * note before the first Start.
 */
#include "ViewInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "ControlPanel/ControlPanel.h"
#include "ProgramTable/PanelLimits.h"

namespace {
// The angle spin edits' range.
constexpr int kWheelNotch = 120;

// Clamped as a long before narrowing, so a long drag stops at the end of the range.
int ClampedAngle(long value) { return int(std::clamp<long>(value, kAngleMin, kAngleMax)); }
}  // namespace

const char* const ViewInput::kStartFirst = "Press Start first: there is no picture to turn yet.";

ViewInput::ViewInput(TControl_Panel& panel) : QObject(&panel), panel_(panel) {
  panel_.Draw3D().setFocusPolicy(Qt::StrongFocus);  // arrow keys reach the view
  panel_.Draw3D().installEventFilter(this);
}

bool ViewInput::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: return MousePress(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove: return MouseMove(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease: return MouseRelease(static_cast<QMouseEvent&>(*event));
    case QEvent::Wheel: return Wheel(static_cast<QWheelEvent&>(*event));
    case QEvent::KeyPress: return Key(static_cast<QKeyEvent&>(*event));
    default: return false;
  }
}

bool ViewInput::HasPicture(QPoint where) {
  if (panel_.Started()) return true;
  QToolTip::showText(panel_.Draw3D().mapToGlobal(where), kStartFirst, &panel_.Draw3D());
  return false;
}

bool ViewInput::MousePress(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  pressed_ = true;
  dragging_ = false;
  press_pixel_ = event.position().toPoint();
  press_alfa_ = panel_.SpinEditAlfa->Value();
  press_beta_ = panel_.SpinEditBeta->Value();
  return true;
}

bool ViewInput::MouseMove(const QMouseEvent& event) {
  if (!pressed_) return false;
  // Measured from the press and not from the last move, so rounding does not add up: 3 pixels give
  // lround(1.5) = 2 degrees from the stored angle.
  const QPoint motion = event.position().toPoint() - press_pixel_;
  if (!dragging_) {
    if (motion.manhattanLength() < QApplication::startDragDistance()) return true;
    if (!HasPicture(event.position().toPoint())) {
      // Ending the press here shows the note once during the motion, and refused_drag_ keeps the
      // release from counting as a click.
      pressed_ = false;
      refused_drag_ = true;
      return true;
    }
    dragging_ = true;
    // Paired with the call in MouseRelease that switches the deferral off when the drag ends.
    panel_.DeferErrorReports(true);
  }
  // Right turns the horizontal angle up, down looks from higher up.
  panel_.TurnTo(ClampedAngle(press_alfa_ + std::lround(motion.x() * kDegreesPerPixel)),
                ClampedAngle(press_beta_ + std::lround(motion.y() * kDegreesPerPixel)));
  return true;
}

bool ViewInput::MouseRelease(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  if (refused_drag_) {  // the note shown while moving may have been hidden by the motion
    refused_drag_ = false;
    HasPicture(event.position().toPoint());
    return true;
  }
  if (!pressed_) return false;
  pressed_ = false;
  if (dragging_) {
    dragging_ = false;
    panel_.DeferErrorReports(false);
  } else if (click_) {
    click_(press_pixel_);
  }
  return true;
}

bool ViewInput::Wheel(const QWheelEvent& event) {
  const int delta = event.angleDelta().y();
  if (delta == 0 || !HasPicture(event.position().toPoint())) return true;
  // One notch of 120 gives a factor of 0.8, two give 0.64, and one notch back gives 1 / 0.8 =
  // 1.25, which undoes the first.
  Zoom(event.position(), std::pow(kZoomPerStep, double(delta) / kWheelNotch));
  return true;
}

bool ViewInput::Key(const QKeyEvent& event) {
  const QPoint centre = panel_.Draw3D().rect().center();
  switch (event.key()) {
    case Qt::Key_Left: TurnBy(-1, 0); return true;
    case Qt::Key_Right: TurnBy(1, 0); return true;
    // Up raises beta, as dragging down does.
    case Qt::Key_Up: TurnBy(0, 1); return true;
    case Qt::Key_Down: TurnBy(0, -1); return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      if (HasPicture(centre)) Zoom(centre, kZoomPerStep);
      return true;
    case Qt::Key_Minus:
      if (HasPicture(centre)) Zoom(centre, 1 / kZoomPerStep);
      return true;
    default: return false;
  }
}

void ViewInput::TurnBy(int alfa, int beta) {
  if (!HasPicture(panel_.Draw3D().rect().center())) return;
  panel_.TurnTo(ClampedAngle(long(panel_.SpinEditAlfa->Value()) + alfa),
                ClampedAngle(long(panel_.SpinEditBeta->Value()) + beta));
}

// The world point under the pixel stays where it is; the window's edges move
// toward it (factor below 1) or away from it.
void ViewInput::Zoom(QPointF pixel, double factor) {
  const PictureView& view = panel_.Shown().view;
  if (view.scale_x == 0 || view.scale_y == 0) return;  // no window drawn yet
  // Pixel y grows downward and world y upward, hence the swapped subtraction for y. With edges 0
  // and 10, x = 4 and factor 0.8, the new edges are 0.8 and 8.8: the width shrinks to 8 and x
  // keeps its place at 40 percent.
  const double x = (pixel.x() - view.offset_x) / view.scale_x;
  const double y = (view.offset_y - pixel.y()) / view.scale_y;
  panel_.ShowWindow(x + (view.win_x1 - x) * factor, x + (view.win_x2 - x) * factor,
                    y + (view.win_y1 - y) * factor);
}
