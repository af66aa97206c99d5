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
  if (name == kProbeOverlay) ShowSteps();  // built at the probe: shown with it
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
  // A comb runs through the probe's point and follows it.
  std::optional<IsoCurve>& comb = construction_.shading.comb;
  if (comb && spot) comb = CombThrough(*spot, comb->along_u);
  const bool construction_moved = ShowSteps();
  return OverlayOn(kProbeOverlay) || comb || construction_moved;  // the mark is drawn only with its overlay on
}

bool ConstructionChoices::SetSteps(const ConstructionSteps& steps) {
  steps_ = steps;
  return ShowSteps();
}

bool ConstructionChoices::ShowSteps() {
  const std::optional<ProbeSpot>& probe = construction_.probe;
  std::optional<ConstructionShown> shown =
      probe && OverlayOn(kProbeOverlay) ? steps_.Shown(*probe) : std::nullopt;
  if (shown == construction_.construct) return false;
  construction_.construct = std::move(shown);
  SetOverlay(kConstructionOverlay, construction_.construct.has_value());
  return true;
}

IsoCurve ConstructionChoices::CombThrough(const ProbeSpot& spot, bool along_u) {
  return {spot.patch, along_u, along_u ? spot.v : spot.u};
}

bool ConstructionChoices::SetComb(std::optional<bool> along_u) {
  const ProbeSpot spot = construction_.probe.value_or(ProbeSpot{0, 0.5, 0.5});
  Shading shading = construction_.shading;
  shading.comb = along_u ? std::optional(CombThrough(spot, *along_u)) : std::nullopt;
  return SetShading(shading);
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
