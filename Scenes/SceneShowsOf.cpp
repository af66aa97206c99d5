#include "SceneShowsOf.h"

#include <algorithm>

#include "surfaces/Overlays.h"

SceneShows ShowsOf(const SurfaceModule& module, const Construction& construction, bool join_broken) {
  const std::vector<std::string>& on = construction.overlays;
  const auto shown = [&on](std::string_view name) {
    return std::find(on.begin(), on.end(), name) != on.end();
  };
  SceneShows shows;
  shows.join_broken = join_broken && module.breakable_join;
  for (const ConstructionOverlay* overlay : OverlaysOf(module))
    if (overlay->name != kProbeOverlay && overlay->name != kConstructionOverlay && shown(overlay->name))
      shows.overlays.push_back(overlay->name);
  shows.palette = construction.palette;
  if (shown(kProbeOverlay)) shows.probe = construction.probe;
  shows.shading = construction.shading;
  if (shows.probe && construction.construct && shown(kConstructionOverlay))
    shows.construction = SceneConstruction{construction.construct->spot.order, construction.construct->level};
  return shows;
}

Construction ConstructionOf(const SceneShows& shows) {
  Construction construction;
  construction.overlays = shows.overlays;
  if (shows.probe) construction.overlays.emplace_back(kProbeOverlay);
  construction.palette = shows.palette;
  construction.probe = shows.probe;
  construction.shading = shows.shading;
  if (shows.probe && shows.construction) {
    const ProbeSpot& spot = *shows.probe;
    construction.construct =
        ConstructionShown{{spot.patch, spot.u, spot.v, shows.construction->order}, shows.construction->level, {}};
    construction.overlays.emplace_back(kConstructionOverlay);
  }
  return construction;
}
