#pragma once

#include <optional>
#include <string_view>

#include "Picture/ConstructionSteps.h"
#include "Picture/ViewState.h"
#include "surfaces/SurfaceModule.h"

// What a student has asked the view to show beyond the panel's picture: the
// construction's overlays, where the probe stands, the point picked, the
// colours, and a joined program's broken join. The desktop view and the page
// each keep one and amend every picture with it; each change says whether
// the picture changes, so that they redraw only then.
class ConstructionChoices {
 public:
  explicit ConstructionChoices(const SurfaceModule& module) : module_(module) {}

  void Amend(SurfaceState& state, ViewState& view) const {
    view.construction = construction_;
    state.join_broken = join_broken_;
  }

  // Whether the program has an overlay of that name.
  bool HasOverlay(std::string_view name) const;
  bool SetOverlay(std::string_view name, bool on);
  bool OverlayOn(std::string_view name) const;
  bool SetProbe(std::optional<ProbeSpot> spot);
  const std::optional<ProbeSpot>& Probe() const { return construction_.probe; }
  bool SetPicked(std::optional<DataCell> cell);
  const std::optional<DataCell>& Picked() const { return construction_.picked; }
  bool SetPalette(Palette palette);
  bool SetShading(const Shading& shading);
  // The curvature comb along u (or v) through the probe's point (the middle
  // of the first patch while the probe is not shown), which then follows the
  // probe; nothing: no comb.
  bool SetComb(std::optional<bool> along_u);
  const Shading& ShadingShown() const { return construction_.shading; }
  bool BreakableJoin() const { return module_.breakable_join; }
  bool SetJoinBroken(bool broken);
  bool JoinBroken() const { return join_broken_; }
  // How the probe's point is built, step by step: the construction overlay
  // draws the steps' state at the probe's spot, on while they are on and the
  // probe is shown, and follows the probe.
  bool SetSteps(const ConstructionSteps& steps);
  const ConstructionSteps& Steps() const { return steps_; }
  // The overlays on, the palette, the probe's spot, the point picked.
  const Construction& Shown() const { return construction_; }

 private:
  static IsoCurve CombThrough(const ProbeSpot& spot, bool along_u);
  // The construction drawn as the steps and the probe now say.
  bool ShowSteps();

  const SurfaceModule& module_;
  Construction construction_;
  ConstructionSteps steps_;
  bool join_broken_ = false;
};
