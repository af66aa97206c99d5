#include "WebPointDrag.h"

#include <cstdlib>

#include "WebHand.h"
#include "surfaces/Overlays.h"

bool WebPointDrag::Press(double x, double y, WebConstruction& construction) {
  if (drag_.Held()) Release();  // a release that never came
  if (!panel_.Started() || panel_.Shown().fault) return false;
  const SurfaceModule& module = panel_.Program().module;
  if (!HandleDrag::Takable(module, construction.OverlayOn(kNetPointsOverlay))) return false;
  const int px = WebHand::WholePixel(x), py = WebHand::WholePixel(y);
  const std::optional<DataCell> cell = drag_.Press(module, panel_.State(), panel_.Shown().view, {px, py});
  if (!cell) return false;
  press_x_ = px;
  press_y_ = py;
  moving_ = false;
  history_.Begin();
  construction.SetPicked(*cell);
  return true;
}

bool WebPointDrag::Move(double x, double y, bool along_z) {
  if (!drag_.Held()) return false;
  const int dx = WebHand::WholePixel(x) - press_x_, dy = WebHand::WholePixel(y) - press_y_;
  if (!moving_) {
    if (std::abs(dx) + std::abs(dy) < WebHand::kDragStartDistance) return false;
    moving_ = true;
    panel_.DeferFaults(true);
  }
  std::optional<SurfaceData> data = drag_.Moved(dx, dy, along_z);
  if (!data) return false;
  panel_.SetData(std::move(*data));
  return true;
}

DataCell WebPointDrag::Release() {
  const DataCell cell = drag_.Cell();
  drag_.Release();
  history_.End(kDragStep);
  if (moving_) panel_.DeferFaults(false);
  moving_ = false;
  return cell;
}
