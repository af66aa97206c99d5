#include "PointDrag.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>

#include "Picture/DataEdits.h"
#include "ControlPanel/ControlPanel.h"
#include "DataHistory.h"
#include "Picture/HandleMotion.h"
#include "Probe/ViewAdditions.h"
#include "surfaces/Overlays.h"

namespace {

// A coordinate moved by `by`: typed at the picture's resolution, or as it
// was where the move is below half that step (a drag across the screen
// leaves the depth it does not change alone).
double MovedCoordinate(double was, double by, int decimals) {
  if (!(std::fabs(by) >= 0.5 * std::pow(10.0, -decimals))) return was;
  return TypedCoordinate(was + by, decimals);
}

}  // namespace

const char* const PointDrag::kWhat = "drag";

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
  if (held_) Finish();  // a release that never came (the pointer grabbed elsewhere)
  if (event.button() != Qt::LeftButton || !panel_.Started() || panel_.Shown().fault) return false;
  const SurfaceModule& module = panel_.Module();
  if (!module.data_points_drawn && !additions_.OverlayOn(kNetPointsOverlay)) return false;
  const SurfaceState state = panel_.State();
  const std::vector<DataHandle> handles = HandlesOf(module, state);
  const QPoint pixel = event.position().toPoint();
  const std::optional<std::size_t> nearest =
      NearestHandle(panel_.Shown().view, handles, {pixel.x(), pixel.y()}, kPickRadius);
  if (!nearest) return false;
  held_ = handles[*nearest];
  press_view_ = panel_.Shown().view;
  press_data_ = state.data;
  press_pixel_ = pixel;
  moving_ = false;
  history_.Begin();
  additions_.SetPicked(held_->cell);
  if (picked_) picked_(held_->cell);
  return true;
}

bool PointDrag::Move(const QMouseEvent& event) {
  if (!held_) return false;
  const QPoint motion = event.position().toPoint() - press_pixel_;
  if (!moving_) {
    if (motion.manhattanLength() < QApplication::startDragDistance()) return true;
    moving_ = true;
    panel_.DeferErrorReports(true);
    additions_.SetMoving(true);
  }
  const TPoint3D& from = held_->position;
  const std::optional<TPoint3D> to =
      event.modifiers() & Qt::ShiftModifier
          ? MovedAlongZ(press_view_, from, motion.x(), motion.y())
          : MovedInPicturePlane(press_view_, from, motion.x(), motion.y());
  if (!to) return true;
  const int decimals = PixelDecimals(press_view_);
  SurfaceData data = press_data_;
  PointGrid& grid = data[std::size_t(held_->cell.grid)];
  TPoint3D& cell = grid.points[std::size_t(held_->cell.row * grid.columns + held_->cell.column)];
  const double sign = held_->sign;
  cell = {MovedCoordinate(cell.x, sign * (to->x - from.x), decimals),
          MovedCoordinate(cell.y, sign * (to->y - from.y), decimals),
          MovedCoordinate(cell.z, sign * (to->z - from.z), decimals)};
  panel_.SetData(std::move(data));
  panel_.Construction();
  return true;
}

bool PointDrag::Release(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton || !held_) return false;
  Finish();
  return true;
}

void PointDrag::Finish() {
  const DataCell cell = held_->cell;
  held_.reset();
  history_.End(kWhat);
  if (moving_) panel_.DeferErrorReports(false);
  if (moving_) additions_.SetMoving(false);
  moving_ = false;
  if (!(keep_mark_ && keep_mark_())) additions_.SetPicked(std::nullopt);
  if (picked_) picked_(cell);
}
