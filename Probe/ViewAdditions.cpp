#include "ViewAdditions.h"

#include "ControlPanel/ControlPanel.h"
#include "Scenes/SceneShowsOf.h"

ViewAdditions::ViewAdditions(TControl_Panel& panel) : panel_(panel), choices_(panel.Module()) {
  panel_.SetAmendment([this](SurfaceState& state, ViewState& view) { choices_.Amend(state, view); });
}

void ViewAdditions::RedrawIf(bool changed) {
  if (changed) panel_.RedrawStarted();
}

bool ViewAdditions::SetOverlay(std::string_view name, bool on) {
  if (!choices_.HasOverlay(name)) return false;
  RedrawIf(choices_.SetOverlay(name, on));
  return true;
}

void ViewAdditions::SetProbe(std::optional<ProbeSpot> spot) { RedrawIf(choices_.SetProbe(spot)); }

void ViewAdditions::SetSteps(const ConstructionSteps& steps) { RedrawIf(choices_.SetSteps(steps)); }

void ViewAdditions::SetPicked(std::optional<DataCell> cell) { RedrawIf(choices_.SetPicked(cell)); }

void ViewAdditions::SetPalette(Palette palette) { RedrawIf(choices_.SetPalette(palette)); }

void ViewAdditions::SetShading(const Shading& shading) { RedrawIf(choices_.SetShading(shading)); }

void ViewAdditions::SetMoving(bool moving) {
  Shading shading = ShadingShown();
  if (shading.mode == ShadeMode::kNone) return;
  shading.coarse = moving;
  SetShading(shading);
}

void ViewAdditions::SetComb(std::optional<bool> along_u) { RedrawIf(choices_.SetComb(along_u)); }

bool ViewAdditions::SetJoinBroken(bool broken) {
  if (!choices_.BreakableJoin()) return false;
  RedrawIf(choices_.SetJoinBroken(broken));
  return true;
}

SceneShows ViewAdditions::Shows() const {
  return ShowsOf(panel_.Module(), choices_.Shown(), choices_.JoinBroken());
}
