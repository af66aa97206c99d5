#pragma once

#include <cstddef>

#include "OverlayColors.h"
#include "CoonsCubic.h"
#include "Overlay.h"

// The "spans" overlay of the Coons cubic programs: each patch's Bezier net
// (its B-spline span converted, over 36 as the program's blends have it),
// drawn thin with the pen, the first patch's violet, the second's brown.
void DrawSpanNets(TDraw3D& view, const CoonsNet* const* nets, std::size_t count);

// The Bezier net of the span that reproduces the program's Coons patch.
void SpanBezierNet(const CoonsNet& net, TPoint3D (&bezier)[4][4]);

inline constexpr Rgb kSpanColors[2] = {kOverlayViolet, kOverlayBrown};
