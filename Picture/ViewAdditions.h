#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "ConstructionChoices.h"

// What the view shows beyond the panel's picture, on request, for the
// desktop view and the page alike: the construction's overlays, where the
// probe stands, the point picked, the colours, the shading, and a joined
// program's broken join. The face hooks Amend into every picture its panel
// draws; each change that shows in the picture calls `redraw` (which redraws
// a picture that has been started).
class ViewAdditions {
 public:
  ViewAdditions(const SurfaceModule& module, std::function<void()> redraw)
      : module_(module), choices_(module), redraw_(std::move(redraw)) {}
  ViewAdditions(const ViewAdditions&) = delete;
  ViewAdditions& operator=(const ViewAdditions&) = delete;

  const SurfaceModule& Module() const { return module_; }
  void Amend(SurfaceState& state, ViewState& view) const { choices_.Amend(state, view); }

  // Turns the named overlay on or off; false (nothing changes) for a name
  // the program does not have.
  bool SetOverlay(std::string_view name, bool on);
  bool OverlayOn(std::string_view name) const { return choices_.OverlayOn(name); }
  // Where the probe overlay marks the point; nothing: no mark.
  void SetProbe(std::optional<ProbeSpot> spot);
  const std::optional<ProbeSpot>& Probe() const { return choices_.Probe(); }
  // The data point marked as picked (taken by hand, or its cell chosen in a
  // data editor); nothing: no mark.
  void SetPicked(std::optional<DataCell> cell);
  const std::optional<DataCell>& Picked() const { return choices_.Picked(); }
  void SetPalette(Palette palette);
  // The surface shaded under the picture's lines (or alone).
  void SetShading(const Shading& shading);
  const Shading& ShadingShown() const { return choices_.ShadingShown(); }
  // The curvature comb along u or v through the probe; nothing: none.
  void SetComb(std::optional<bool> along_u);
  // While the picture moves (a drag), the shading coarse; whole again, and
  // redrawn so, when it stops. Nothing without a shading mode.
  void SetMoving(bool moving);
  // Breaks or restores a joined program's join; false for a program of one patch.
  bool SetJoinBroken(bool broken);
  bool JoinBroken() const { return choices_.JoinBroken(); }
  // How the probe's point is built, step by step (drawn at the probe); with
  // the probe moved to a spot (a sweep's frame), in one redraw.
  void SetSteps(const ConstructionSteps& steps, std::optional<ProbeSpot> probe_to = std::nullopt);
  const ConstructionSteps& Steps() const { return choices_.Steps(); }
  bool ProbeShown() const;
  // The overlays on, the palette, the probe's spot, the point picked.
  const Construction& Shown() const { return choices_.Shown(); }
  // Every addition as `shown` has it (its overlays, probe, palette,
  // shading and construction steps) and the join as `join_broken` says,
  // redrawn once.
  void PutShown(const Construction& shown, bool join_broken);

 private:
  // Redraws when the change shows in the picture.
  void RedrawIf(bool changed) {
    if (changed) redraw_();
  }

  const SurfaceModule& module_;
  ConstructionChoices choices_;
  std::function<void()> redraw_;
};
