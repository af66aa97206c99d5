#include "WebConstruction.h"

#include "Scenes/SceneShowsOf.h"
#include "surfaces/Overlays.h"

#include <algorithm>

void WebConstruction::RedrawIf(bool changed) {
  if (changed) panel_.RedrawStarted();
}

bool WebConstruction::SetOverlay(std::string_view name, bool on) {
  if (!choices_.HasOverlay(name)) return false;
  RedrawIf(choices_.SetOverlay(name, on));
  return true;
}

void WebConstruction::SetProbe(std::optional<ProbeSpot> spot) { RedrawIf(choices_.SetProbe(spot)); }

void WebConstruction::SetSteps(const ConstructionSteps& steps, std::optional<ProbeSpot> probe_to) {
  const bool moved = probe_to && choices_.SetProbe(probe_to);
  RedrawIf(choices_.SetSteps(steps) || moved);
}

void WebConstruction::SetPicked(std::optional<DataCell> cell) { RedrawIf(choices_.SetPicked(cell)); }

void WebConstruction::SetPalette(Palette palette) { RedrawIf(choices_.SetPalette(palette)); }

void WebConstruction::SetShading(const Shading& shading) { RedrawIf(choices_.SetShading(shading)); }

void WebConstruction::SetComb(std::optional<bool> along_u) { RedrawIf(choices_.SetComb(along_u)); }

bool WebConstruction::SetJoinBroken(bool broken) {
  if (!choices_.BreakableJoin()) return false;
  RedrawIf(choices_.SetJoinBroken(broken));
  return true;
}

SceneShows WebConstruction::Shows() const {
  return ShowsOf(panel_.Program().module, choices_.Shown(), choices_.JoinBroken());
}

void WebConstruction::PutShows(const SceneShows& shows) {
  const Construction shown = ConstructionOf(shows);
  bool changed = false;
  for (const ConstructionOverlay* overlay : OverlaysOf(panel_.Program().module)) {
    const bool on = std::find(shown.overlays.begin(), shown.overlays.end(), overlay->name) != shown.overlays.end();
    changed |= choices_.SetOverlay(overlay->name, on);
  }
  changed |= choices_.SetProbe(shown.probe);
  changed |= choices_.SetPalette(shown.palette);
  changed |= choices_.SetJoinBroken(shows.join_broken);
  changed |= choices_.SetShading(shown.shading);
  changed |= choices_.SetSteps(StepsShowing(shown.construct));
  RedrawIf(changed);
}
