#include "ViewAdditions.h"

#include <algorithm>

#include "ControlPanel/ControlPanel.h"
#include "surfaces/Overlays.h"

ViewAdditions::ViewAdditions(TControl_Panel& panel) : panel_(panel) {
  panel_.SetAmendment([this](SurfaceState& state, ViewState& view) {
    view.construction = construction_;
    state.join_broken = join_broken_;
  });
}

bool ViewAdditions::SetOverlay(std::string_view name, bool on) {
  if (!FindOverlay(panel_.Module(), name)) return false;
  std::vector<std::string>& overlays = construction_.overlays;
  const auto found = std::find(overlays.begin(), overlays.end(), name);
  if (on == (found != overlays.end())) return true;
  if (on) overlays.emplace_back(name);
  else overlays.erase(found);
  panel_.RedrawStarted();
  return true;
}

bool ViewAdditions::OverlayOn(std::string_view name) const {
  const std::vector<std::string>& overlays = construction_.overlays;
  return std::find(overlays.begin(), overlays.end(), name) != overlays.end();
}

void ViewAdditions::SetProbe(std::optional<ProbeSpot> spot) {
  const std::optional<ProbeSpot>& probe = construction_.probe;
  const bool same = spot.has_value() == probe.has_value() &&
                    (!spot || (spot->patch == probe->patch && spot->u == probe->u &&
                               spot->v == probe->v));
  if (same) return;
  construction_.probe = spot;
  if (OverlayOn(kProbeOverlay)) panel_.RedrawStarted();
}

void ViewAdditions::SetPicked(std::optional<DataCell> cell) {
  if (cell == construction_.picked) return;
  construction_.picked = cell;
  panel_.RedrawStarted();
}

void ViewAdditions::SetPalette(Palette palette) {
  construction_.palette = palette;
  panel_.RedrawStarted();
}

bool ViewAdditions::SetJoinBroken(bool broken) {
  if (!panel_.Module().breakable_join) return false;
  join_broken_ = broken;
  panel_.RedrawStarted();
  return true;
}
