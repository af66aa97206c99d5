#pragma once

// The inspectors' own words, the same on the desktop and in the page: the
// commands that open them, and the seam inspector's heading and its choice.
inline constexpr const char* kOpenProbeText = "Probe\u2026";
inline constexpr const char* kOpenSeamText = "Seam inspector\u2026";
inline constexpr const char* kSeamBoundaryText =
    "Along the common boundary: the first patch at u = 1, the second at u = 0";
inline constexpr const char* kBreakJoinText = "Break the join";
