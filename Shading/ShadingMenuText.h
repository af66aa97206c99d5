#pragma once

#include <string_view>

#include "Shading.h"

// The shading's controls as both faces show them: their texts, and which of
// them apply to the shading shown.
inline constexpr std::string_view kShadingMenuTitle = "Shading";
inline constexpr std::string_view kShadingLinesText = "Lines over the shading";
inline constexpr std::string_view kMoreStripesText = "More stripes";
inline constexpr std::string_view kFewerStripesText = "Fewer stripes";
inline constexpr std::string_view kTurnStripesText = "Turn the stripes";
inline constexpr std::string_view kCombAlongUText = "Curvature comb along u through the probe";
inline constexpr std::string_view kCombAlongVText = "Curvature comb along v through the probe";
inline constexpr std::string_view kSeamCombText = "Curvature combs across the seam";

struct ShadingControls {
  bool lines = false;  // the lines matter only over a shading
  bool more_stripes = false, fewer_stripes = false, turn_stripes = false;  // zebra only
};

ShadingControls ControlsOf(const Shading& shading);
