#include "ViewAdditions.h"

#include <algorithm>

#include "surfaces/Overlays.h"

bool ViewAdditions::SetOverlay(std::string_view name, bool on) {
  if (!choices_.HasOverlay(name)) return false;
  RedrawIf(choices_.SetOverlay(name, on));
  return true;
}

void ViewAdditions::SetProbe(std::optional<ProbeSpot> spot) { RedrawIf(choices_.SetProbe(spot)); }

void ViewAdditions::SetSteps(const ConstructionSteps& steps, std::optional<ProbeSpot> probe_to) {
  const bool moved = probe_to && choices_.SetProbe(probe_to);
  RedrawIf(choices_.SetSteps(steps) || moved);
}

bool ViewAdditions::ProbeShown() const { return choices_.OverlayOn(kProbeOverlay); }

void ViewAdditions::SetPicked(std::optional<DataCell> cell) { RedrawIf(choices_.SetPicked(cell)); }

void ViewAdditions::SetPalette(Palette palette) { RedrawIf(choices_.SetPalette(palette)); }

void ViewAdditions::SetShading(const Shading& shading) { RedrawIf(choices_.SetShading(shading)); }

void ViewAdditions::SetComb(std::optional<bool> along_u) { RedrawIf(choices_.SetComb(along_u)); }

void ViewAdditions::SetMoving(bool moving) {
  Shading shading = ShadingShown();
  if (shading.mode == ShadeMode::kNone) return;
  shading.coarse = moving;
  SetShading(shading);
}

bool ViewAdditions::SetJoinBroken(bool broken) {
  if (!choices_.BreakableJoin()) return false;
  RedrawIf(choices_.SetJoinBroken(broken));
  return true;
}

void ViewAdditions::PutShown(const Construction& shown, bool join_broken) {
  bool changed = false;
  for (const ConstructionOverlay* overlay : OverlaysOf(module_)) {
    const bool on = std::find(shown.overlays.begin(), shown.overlays.end(), overlay->name) != shown.overlays.end();
    changed |= choices_.SetOverlay(overlay->name, on);
  }
  changed |= choices_.SetProbe(shown.probe);
  changed |= choices_.SetPalette(shown.palette);
  changed |= choices_.SetJoinBroken(join_broken);
  changed |= choices_.SetShading(shown.shading);
  changed |= choices_.SetSteps(StepsShowing(shown.construct));
  RedrawIf(changed);
}
