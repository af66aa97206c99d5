#include "HandleDrag.h"

#include <cmath>

#include "DataEdits.h"
#include "HandleMotion.h"
#include "surfaces/SurfaceModule.h"

namespace {

// A coordinate moved by `by`: typed at the picture's resolution, or as it
// was where the move is below half that step (a drag across the screen
// leaves the depth it does not change alone).
double MovedCoordinate(double was, double by, int decimals) {
  if (!(std::fabs(by) >= 0.5 * std::pow(10.0, -decimals))) return was;
  return TypedCoordinate(was + by, decimals);
}

}  // namespace

bool HandleDrag::Takable(const SurfaceModule& module, bool net_points_overlay_on) {
  return module.data_points_drawn || net_points_overlay_on;
}

std::optional<DataCell> HandleDrag::Press(const SurfaceModule& module, const SurfaceState& state,
                                          const PictureView& shown, PixelPos pixel) {
  held_.reset();
  const std::vector<DataHandle> handles = HandlesOf(module, state);
  const std::optional<std::size_t> nearest = NearestHandle(shown, handles, pixel, kPickRadius);
  if (!nearest) return std::nullopt;
  held_ = handles[*nearest];
  press_view_ = shown;
  press_data_ = state.data;
  return held_->cell;
}

std::optional<SurfaceData> HandleDrag::Moved(int dx, int dy, bool along_z) const {
  if (!held_) return std::nullopt;
  const TPoint3D& from = held_->position;
  const std::optional<TPoint3D> to = along_z ? MovedAlongZ(press_view_, from, dx, dy)
                                             : MovedInPicturePlane(press_view_, from, dx, dy);
  if (!to) return std::nullopt;
  const int decimals = PixelDecimals(press_view_);
  SurfaceData data = press_data_;
  PointGrid& grid = data[std::size_t(held_->cell.grid)];
  TPoint3D& cell = grid.points[std::size_t(held_->cell.row * grid.columns + held_->cell.column)];
  const double sign = held_->sign * held_->scale;  // a point shown scaled moves its cell scaled
  cell = {MovedCoordinate(cell.x, sign * (to->x - from.x), decimals),
          MovedCoordinate(cell.y, sign * (to->y - from.y), decimals),
          MovedCoordinate(cell.z, sign * (to->z - from.z), decimals)};
  return data;
}
