#include "WebConstruction.h"

#include <algorithm>

#include "surfaces/Overlays.h"

void WebConstruction::Amend(SurfaceState& state, ViewState& view) const {
  view.construction = construction_;
  state.join_broken = join_broken_;
}

bool WebConstruction::SetOverlay(std::string_view name, bool on) {
  if (!FindOverlay(panel_.Program().module, name)) return false;
  std::vector<std::string>& overlays = construction_.overlays;
  const auto found = std::find(overlays.begin(), overlays.end(), name);
  if (on == (found != overlays.end())) return true;
  if (on) overlays.emplace_back(name);
  else overlays.erase(found);
  panel_.RedrawStarted();
  return true;
}

bool WebConstruction::OverlayOn(std::string_view name) const {
  const std::vector<std::string>& overlays = construction_.overlays;
  return std::find(overlays.begin(), overlays.end(), name) != overlays.end();
}

void WebConstruction::SetProbe(std::optional<ProbeSpot> spot) {
  const std::optional<ProbeSpot>& probe = construction_.probe;
  const bool same = spot.has_value() == probe.has_value() &&
                    (!spot || (spot->patch == probe->patch && spot->u == probe->u &&
                               spot->v == probe->v));
  if (same) return;
  construction_.probe = spot;
  if (OverlayOn(kProbeOverlay)) panel_.RedrawStarted();
}

void WebConstruction::SetPalette(Palette palette) {
  if (construction_.palette == palette) return;
  construction_.palette = palette;
  panel_.RedrawStarted();
}

bool WebConstruction::SetJoinBroken(bool broken) {
  if (!panel_.Program().module.breakable_join) return false;
  if (join_broken_ == broken) return true;
  join_broken_ = broken;
  panel_.RedrawStarted();
  return true;
}
