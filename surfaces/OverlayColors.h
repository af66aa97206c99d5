#pragma once

#include "Graph3d/Color.h"

// The colours the overlays draw with: each readable on the white image
// (a contrast of 3:1 or more) and far from every colour the programs' own
// lines take, in the default palette and in the colour-blind-safe one
// (which the overlays keep as they are).
inline constexpr Rgb kOverlayGrey{120, 120, 120};
inline constexpr Rgb kOverlayViolet{110, 60, 200};
inline constexpr Rgb kOverlayMagenta{170, 0, 110};
inline constexpr Rgb kOverlayBrown{110, 80, 30};
inline constexpr Rgb kOverlaySlate{60, 60, 120};
// Two more for the construction's levels, which outnumber the four above.
inline constexpr Rgb kOverlayPlum{140, 70, 140};
inline constexpr Rgb kOverlayKhaki{120, 120, 60};
