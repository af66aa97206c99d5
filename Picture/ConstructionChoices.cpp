#include "ConstructionChoices.h"

#include <algorithm>

#include "surfaces/Overlays.h"

bool ConstructionChoices::HasOverlay(std::string_view name) const {
  return FindOverlay(module_, name) != nullptr;
}

bool ConstructionChoices::SetOverlay(std::string_view name, bool on) {
  std::vector<std::string>& overlays = construction_.overlays;
  const auto found = std::find(overlays.begin(), overlays.end(), name);
  if (!HasOverlay(name) || on == (found != overlays.end())) return false;
  if (on) overlays.emplace_back(name);
  else overlays.erase(found);
  return true;
}

bool ConstructionChoices::OverlayOn(std::string_view name) const {
  const std::vector<std::string>& overlays = construction_.overlays;
  return std::find(overlays.begin(), overlays.end(), name) != overlays.end();
}

bool ConstructionChoices::SetProbe(std::optional<ProbeSpot> spot) {
  const std::optional<ProbeSpot>& probe = construction_.probe;
  const bool same = spot.has_value() == probe.has_value() &&
                    (!spot || (spot->patch == probe->patch && spot->u == probe->u && spot->v == probe->v));
  if (same) return false;
  construction_.probe = spot;
  return OverlayOn(kProbeOverlay);  // the mark is drawn only with its overlay on
}

bool ConstructionChoices::SetPicked(std::optional<DataCell> cell) {
  if (cell == construction_.picked) return false;
  construction_.picked = cell;
  return true;
}

bool ConstructionChoices::SetPalette(Palette palette) {
  if (construction_.palette == palette) return false;
  construction_.palette = palette;
  return true;
}

bool ConstructionChoices::SetShading(const Shading& shading) {
  if (construction_.shading == shading) return false;
  construction_.shading = shading;
  return true;
}

bool ConstructionChoices::SetJoinBroken(bool broken) {
  if (!BreakableJoin() || join_broken_ == broken) return false;
  join_broken_ = broken;
  return true;
}
