#pragma once

#include <string_view>

#include "Overlay.h"
#include "OverlayColors.h"

// "split-u" and "split-v": the two halves' nets of the probe's patch cut at
// the probe's u (or v), each half in a colour of its own, over the picture;
// the surface stays as it is. Nothing without the probe, and only for
// Bezier patches (SurfaceModule::bezier_patches).
inline constexpr std::string_view kSplitUOverlay = "split-u";
inline constexpr std::string_view kSplitVOverlay = "split-v";
inline constexpr Rgb kSplitFirstColor = kOverlayMagenta;  // [0, t]
inline constexpr Rgb kSplitSecondColor = kOverlayBrown;   // [t, 1]
inline constexpr int kSplitPenWidth = 2;
// The labels at each half's first corner.
inline constexpr const char* kSplitFirstLabel = "half 1";
inline constexpr const char* kSplitSecondLabel = "half 2";

void DrawSplitU(TDraw3D& view, const OverlayContext& context);
void DrawSplitV(TDraw3D& view, const OverlayContext& context);
