#include "WebConstruction.h"

void WebConstruction::RedrawIf(bool changed) {
  if (changed) panel_.RedrawStarted();
}

bool WebConstruction::SetOverlay(std::string_view name, bool on) {
  if (!choices_.HasOverlay(name)) return false;
  RedrawIf(choices_.SetOverlay(name, on));
  return true;
}

void WebConstruction::SetProbe(std::optional<ProbeSpot> spot) { RedrawIf(choices_.SetProbe(spot)); }

void WebConstruction::SetPalette(Palette palette) { RedrawIf(choices_.SetPalette(palette)); }

bool WebConstruction::SetJoinBroken(bool broken) {
  if (!choices_.BreakableJoin()) return false;
  RedrawIf(choices_.SetJoinBroken(broken));
  return true;
}
