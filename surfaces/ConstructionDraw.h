#pragma once

#include <utility>
#include <vector>

#include "Graph3d/Draw3D.h"
#include "Overlay.h"
#include "OverlayColors.h"

// The construction overlay: how the point at the context's spot is built,
// over the picture in the call group "construction". Each step's points are
// marked and the lines between them drawn in a colour of its own (the
// colours in turn), the steps from the first through the level shown; the
// last segment cut, which lies along the tangent there, in a broader pen;
// the point made marked large; the newest step's points labelled (a
// rational scheme's with their weights); a sweep's trail over the surface.
// It draws nothing without a spot.
void DrawConstruction(TDraw3D& view, const OverlayContext& context);

// The trail's points on the surface, in order. May throw FloatFault where
// the patch has no point.
std::vector<TPoint3D> TrailPoints(const SurfaceModule& module, const SurfaceState& state, int patch,
                                  const std::vector<std::pair<double, double>>& trail);

inline constexpr Rgb kConstructionColors[] = {kOverlaySlate, kOverlayViolet, kOverlayMagenta,
                                              kOverlayBrown, kOverlayPlum,  kOverlayKhaki};
inline constexpr Rgb kTrailColor = kOverlayGrey;
inline constexpr int kConstructionPenWidth = 1;
inline constexpr int kTangentSegmentPenWidth = 3;
inline constexpr int kTrailPenWidth = 2;
