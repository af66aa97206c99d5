#pragma once

#include <optional>
#include <string_view>

#include "Picture/ConstructionChoices.h"
#include "Scenes/SceneFormat.h"
#include "WebPanel.h"
#include "surfaces/Overlays.h"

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
  // The surface shaded under the picture's lines; the comb along u or v
  // through the probe (nothing: none).
  void SetShading(const Shading& shading);
  const Shading& ShadingShown() const { return choices_.ShadingShown(); }
  void SetComb(std::optional<bool> along_u);
  // The point marked as picked (a point taken by hand, a cell chosen in the
  // data editor); nothing: no mark.
  void SetPicked(std::optional<DataCell> cell);
  const std::optional<DataCell>& Picked() const { return choices_.Picked(); }
  // Breaks or restores a joined program's join; false for a program of one patch.
  bool SetJoinBroken(bool broken);
  bool JoinBroken() const { return choices_.JoinBroken(); }
  // How the probe's point is built, step by step (drawn at the probe); with
  // the probe moved to a spot (a sweep's frame), in one redraw.
  void SetSteps(const ConstructionSteps& steps, std::optional<ProbeSpot> probe_to = std::nullopt);
  const ConstructionSteps& Steps() const { return choices_.Steps(); }
  const std::optional<ProbeSpot>& Probe() const { return choices_.Probe(); }
  bool ProbeShown() const { return choices_.OverlayOn(kProbeOverlay); }
  // What a scene saved now keeps of them; and all of them as a scene's
  // shows say, redrawn once.
  SceneShows Shows() const;
  void PutShows(const SceneShows& shows);

  // The scene a task came with (Reset's data), kept while the program is open.
  const std::optional<Scene>& TaskScene() const { return task_scene_; }
  void SetTaskScene(std::optional<Scene> scene) { task_scene_ = std::move(scene); }

 private:
  // Redraws a started picture when the change shows in it.
  void RedrawIf(bool changed);

  WebPanel& panel_;
  ConstructionChoices choices_;
  std::optional<Scene> task_scene_;
};

// The open program's construction: made, and hooked into its panel, when
// first asked for; null with no program open.
WebConstruction* OpenConstruction();
