#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Shading/Shading.h"
#include "surfaces/Overlay.h"
#include "surfaces/Palette.h"

// How the probe's point is built, shown at the probe's spot: the order and
// the level (nothing: the last).
struct SceneConstruction {
  ConstructOrder order = ConstructOrder::kUFirst;
  std::optional<std::size_t> level;
  bool operator==(const SceneConstruction&) const = default;
};
// The levels a scene may name; one past a construction's last shows its last.
inline constexpr int kMaxSceneLevel = 999;

// What a scene shows over the program's picture, as the view showed it when
// saved: each optional in the file, and a scene with none of them is written
// as one without these fields always was.
struct SceneShows {
  bool join_broken = false;           // a joined program's join, broken in the seam inspector
  std::vector<std::string> overlays;  // the program's, in drawing order; the probe's mark aside
  Palette palette = Palette::kDefault;
  std::optional<ProbeSpot> probe;     // where the probe stands, its mark shown
  Shading shading;                    // the surface shaded under the lines, and its combs
  std::optional<SceneConstruction> construction;  // at the probe's spot, with it

  bool Empty() const {
    return !join_broken && overlays.empty() && palette == Palette::kDefault && !probe && shading == Shading{} &&
           !construction;
  }
};
