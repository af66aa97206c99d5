#include "ViewInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include "ControlPanel/ControlPanel.h"
#include "DataHistory.h"
#include "Picture/HandleDrag.h"
#include "Picture/StartFirst.h"
#include "Picture/ViewAdditions.h"
#include "surfaces/Overlays.h"

const char* const ViewInput::kStartFirst = kStartFirstText;

ViewInput::ViewInput(TControl_Panel& panel, ViewAdditions& additions, DataHistory& history)
    : QObject(&panel), panel_(panel), additions_(additions), history_(history) {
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

void ViewInput::Show(GestureOutcome outcome, QPoint where) {
  switch (outcome) {
    case GestureOutcome::kStartFirst:
      QToolTip::showText(panel_.Draw3D().mapToGlobal(where), kStartFirst, &panel_.Draw3D());
      break;
    case GestureOutcome::kClick:
      if (click_) click_({gestures_.ClickPixel().x, gestures_.ClickPixel().y});
      break;
    case GestureOutcome::kTaken:
      if (picked_ && gestures_.TakenCell()) picked_(*gestures_.TakenCell());
      break;
    case GestureOutcome::kNothing:
    case GestureOutcome::kChanged: break;
  }
}

bool ViewInput::MousePress(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  Show(gestures_.Press(event.position().x(), event.position().y()), event.position().toPoint());
  return true;
}

bool ViewInput::MouseMove(const QMouseEvent& event) {
  if (!gestures_.Pressed()) return false;
  Show(gestures_.Move(event.position().x(), event.position().y(),
                      event.modifiers().testFlag(Qt::ShiftModifier)),
       event.position().toPoint());
  return true;
}

bool ViewInput::MouseRelease(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  const bool pressed = gestures_.Pressed();
  const GestureOutcome outcome = gestures_.Release();
  Show(outcome, event.position().toPoint());
  return pressed || outcome != GestureOutcome::kNothing;
}

bool ViewInput::Wheel(const QWheelEvent& event) {
  WheelTurn turn;
  turn.wheel_delta = event.angleDelta().y();
  Show(gestures_.Wheel(event.position().x(), event.position().y(), WheelNotches(turn)),
       event.position().toPoint());
  return true;
}

std::optional<ViewKey> ViewInput::ViewKeyOf(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Left: return ViewKey::kLeft;
    case Qt::Key_Right: return ViewKey::kRight;
    case Qt::Key_Up: return ViewKey::kUp;
    case Qt::Key_Down: return ViewKey::kDown;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return ViewKey::kZoomIn;
    case Qt::Key_Minus: return ViewKey::kZoomOut;
    default: return std::nullopt;
  }
}

bool ViewInput::Key(const QKeyEvent& event) {
  const std::optional<ViewKey> key = ViewKeyOf(event.key());
  if (!key) return false;
  Show(gestures_.Key(*key), panel_.Draw3D().rect().center());
  return true;
}

void ViewInput::MenuKey(ViewKey key) { Show(gestures_.Key(key), panel_.Draw3D().rect().center()); }

bool ViewInput::Started() const { return panel_.Started(); }
Angles ViewInput::Now() const { return {panel_.SpinEditAlfa->Value(), panel_.SpinEditBeta->Value()}; }
void ViewInput::TurnTo(Angles angles) { panel_.TurnTo(angles.alfa, angles.beta); }
const Picture& ViewInput::Shown() const { return panel_.Shown(); }
SurfaceState ViewInput::State() const { return panel_.State(); }
ViewState ViewInput::View() const { return panel_.View(); }
const ProgramRecord& ViewInput::Program() const { return panel_.Program(); }
GestureView::Size ViewInput::ImageSize() const {
  return {panel_.Draw3D().width(), panel_.Draw3D().height()};
}
bool ViewInput::ShowWindow(const WindowEdges& edges, bool outward) {
  return panel_.ShowWindow(edges.x1, edges.x2, edges.y1, outward);
}
void ViewInput::ResetView() { panel_.ResetView(); }

void ViewInput::Moving(bool moving) {
  panel_.DeferErrorReports(moving);
  additions_.SetMoving(moving);
}

bool ViewInput::PointsTakable() const {
  return HandleDrag::Takable(panel_.Module(), additions_.OverlayOn(kNetPointsOverlay));
}

void ViewInput::PutData(SurfaceData data) {
  panel_.SetData(std::move(data));
  panel_.Construction();
}

void ViewInput::Mark(std::optional<DataCell> cell) { additions_.SetPicked(cell); }
void ViewInput::BeginStep() { history_.Begin(); }
void ViewInput::EndStep(const char* what) { history_.End(what); }
