#pragma once

#include <optional>
#include <string_view>

#include "Picture/ConstructionChoices.h"
#include "WebPanel.h"

// What the page's view shows beyond the panel's picture, on request, as the
// desktop view's additions: the construction's overlays, where the probe
// stands, the colours, and a joined program's broken join. It amends every
// picture the panel draws (Amend); each change redraws a started picture.
class WebConstruction {
 public:
  explicit WebConstruction(WebPanel& panel) : panel_(panel), choices_(panel.Program().module) {}
  WebConstruction(const WebConstruction&) = delete;
  WebConstruction& operator=(const WebConstruction&) = delete;

  void Amend(SurfaceState& state, ViewState& view) const { choices_.Amend(state, view); }

  // Turns the named overlay on or off; false (nothing changes) for a name
  // the program does not have.
  bool SetOverlay(std::string_view name, bool on);
  bool OverlayOn(std::string_view name) const { return choices_.OverlayOn(name); }
  // Where the probe overlay marks the point; nothing: no mark.
  void SetProbe(std::optional<ProbeSpot> spot);
  void SetPalette(Palette palette);
  // Breaks or restores a joined program's join; false for a program of one patch.
  bool SetJoinBroken(bool broken);
  bool JoinBroken() const { return choices_.JoinBroken(); }

 private:
  // Redraws a started picture when the change shows in it.
  void RedrawIf(bool changed);

  WebPanel& panel_;
  ConstructionChoices choices_;
};
