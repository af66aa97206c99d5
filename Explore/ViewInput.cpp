#include "ViewInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

#include "ControlPanel/ControlPanel.h"
#include "Picture/FitWindow.h"
#include "Picture/StartFirst.h"
#include "Picture/ViewGestures.h"

namespace {
constexpr int kWheelNotch = 120;
}  // namespace

const char* const ViewInput::kStartFirst = kStartFirstText;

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
  const QPoint motion = event.position().toPoint() - press_pixel_;
  if (!dragging_) {
    if (motion.manhattanLength() < QApplication::startDragDistance()) return true;
    if (!HasPicture(event.position().toPoint())) {
      pressed_ = false;
      refused_drag_ = true;
      return true;
    }
    dragging_ = true;
    panel_.DeferErrorReports(true);
    if (moving_) moving_(true);
  }
  const Angles turned = DraggedAngles({press_alfa_, press_beta_}, motion.x(), motion.y());
  panel_.TurnTo(turned.alfa, turned.beta);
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
    if (moving_) moving_(false);
  } else if (click_) {
    click_(press_pixel_);
  }
  return true;
}

bool ViewInput::Wheel(const QWheelEvent& event) {
  const int delta = event.angleDelta().y();
  if (delta == 0 || !HasPicture(event.position().toPoint())) return true;
  Zoom(event.position(), std::pow(kZoomPerStep, double(delta) / kWheelNotch));
  return true;
}

bool ViewInput::Key(const QKeyEvent& event) {
  const QPoint centre = panel_.Draw3D().rect().center();
  switch (event.key()) {
    case Qt::Key_Left: TurnBy(-1, 0); return true;
    case Qt::Key_Right: TurnBy(1, 0); return true;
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
  const Angles turned = KeyTurnedAngles(
      {panel_.SpinEditAlfa->Value(), panel_.SpinEditBeta->Value()}, alfa, beta);
  panel_.TurnTo(turned.alfa, turned.beta);
}

void ViewInput::Zoom(QPointF pixel, double factor) {
  const PictureView& view = panel_.Shown().view;
  const double fitted =
      SettledFitWidth(panel_.Program(), panel_.State(), panel_.View(), panel_.Shown());
  factor = BoundedZoomFactor(view.win_x2 - view.win_x1, fitted, factor);
  if (factor == 1) return;  // at the limit
  if (const auto window = ZoomedWindow(view, pixel.x(), pixel.y(), factor))
    panel_.ShowWindow(window->x1, window->x2, window->y1);
}
