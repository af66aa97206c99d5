#include "PointDrag.h"

#include <QApplication>
#include <QMouseEvent>

#include "ControlPanel/ControlPanel.h"
#include "DataHistory.h"
#include "Probe/ViewAdditions.h"
#include "surfaces/Overlays.h"

PointDrag::PointDrag(TControl_Panel& panel, ViewAdditions& additions, DataHistory& history)
    : QObject(&panel), panel_(panel), additions_(additions), history_(history) {
  panel_.Draw3D().installEventFilter(this);  // after the turning's: sees the mouse first
}

bool PointDrag::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: return Press(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove: return Move(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease: return Release(static_cast<QMouseEvent&>(*event));
    default: return false;
  }
}

bool PointDrag::Press(const QMouseEvent& event) {
  if (drag_.Held()) Finish();  // a release that never came (the pointer grabbed elsewhere)
  if (event.button() != Qt::LeftButton || !panel_.Started() || panel_.Shown().fault) return false;
  const SurfaceModule& module = panel_.Module();
  if (!HandleDrag::Takable(module, additions_.OverlayOn(kNetPointsOverlay))) return false;
  const QPoint pixel = event.position().toPoint();
  const std::optional<DataCell> cell =
      drag_.Press(module, panel_.State(), panel_.Shown().view, {pixel.x(), pixel.y()});
  if (!cell) return false;
  press_pixel_ = pixel;
  moving_ = false;
  history_.Begin();
  additions_.SetPicked(*cell);
  if (picked_) picked_(*cell);
  return true;
}

bool PointDrag::Move(const QMouseEvent& event) {
  if (!drag_.Held()) return false;
  const QPoint motion = event.position().toPoint() - press_pixel_;
  if (!moving_) {
    if (motion.manhattanLength() < QApplication::startDragDistance()) return true;
    moving_ = true;
    panel_.DeferErrorReports(true);
    additions_.SetMoving(true);
  }
  std::optional<SurfaceData> data =
      drag_.Moved(motion.x(), motion.y(), event.modifiers().testFlag(Qt::ShiftModifier));
  if (!data) return true;
  panel_.SetData(std::move(*data));
  panel_.Construction();
  return true;
}

bool PointDrag::Release(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton || !drag_.Held()) return false;
  Finish();
  return true;
}

void PointDrag::Finish() {
  const DataCell cell = drag_.Cell();
  drag_.Release();
  history_.End(kDragStep);
  if (moving_) panel_.DeferErrorReports(false);
  if (moving_) additions_.SetMoving(false);
  moving_ = false;
  if (!(keep_mark_ && keep_mark_())) additions_.SetPicked(std::nullopt);
  if (picked_) picked_(cell);
}
