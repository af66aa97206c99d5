#pragma once

#include <optional>
#include <string_view>

#include "Picture/ConstructionChoices.h"
#include "Scenes/SceneShows.h"

class TControl_Panel;

// What the view shows beyond the panel's picture, on request: the
// construction's overlays, where the probe stands, the point picked, the colours, and a
// joined program's broken join. It amends every picture the panel draws;
// each change redraws a picture that has been started.
class ViewAdditions {
 public:
  explicit ViewAdditions(TControl_Panel& panel);
  ViewAdditions(const ViewAdditions&) = delete;
  ViewAdditions& operator=(const ViewAdditions&) = delete;

  // Turns the named overlay on or off; false (nothing changes) for a name
  // the program does not have.
  bool SetOverlay(std::string_view name, bool on);
  bool OverlayOn(std::string_view name) const { return choices_.OverlayOn(name); }
  // Where the probe overlay marks the point; nothing: no mark.
  void SetProbe(std::optional<ProbeSpot> spot);
  const std::optional<ProbeSpot>& Probe() const { return choices_.Probe(); }
  // The data point marked as taken by hand; nothing: no mark.
  void SetPicked(std::optional<DataCell> cell);
  const std::optional<DataCell>& Picked() const { return choices_.Picked(); }
  void SetPalette(Palette palette);
  // The surface shaded under the picture's lines (or alone).
  void SetShading(const Shading& shading);
  const Shading& ShadingShown() const { return choices_.ShadingShown(); }
  void SetComb(std::optional<bool> along_u);
  // While the picture moves (a drag), the shading coarse; whole again, and
  // redrawn so, when it stops. Nothing without a shading mode.
  void SetMoving(bool moving);
  // Breaks or restores a joined program's join; false for a program of one patch.
  bool SetJoinBroken(bool broken);
  bool JoinBroken() const { return choices_.JoinBroken(); }
  // How the probe's point is built, step by step (drawn at the probe).
  void SetSteps(const ConstructionSteps& steps);
  const ConstructionSteps& Steps() const { return choices_.Steps(); }
  // What a scene saved now keeps of them.
  SceneShows Shows() const;

 private:
  // Redraws a started picture when the change shows in it.
  void RedrawIf(bool changed);

  TControl_Panel& panel_;
  ConstructionChoices choices_;
};
