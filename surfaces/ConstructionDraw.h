#pragma once

#include "Graph3d/Draw3D.h"
#include "OverlayColors.h"
#include "PointConstruction.h"

struct SurfaceModule;
struct SurfaceState;

// How the point at the spot is built, over the picture in the call group
// "construction": each step's points marked and the lines between them in
// a colour of its own (the colours in turn), the last segment cut, which
// lies along the tangent there, in a broader pen, and the point made marked
// large. It sets its own pen width and restores the picture's.
void DrawPointConstruction(TDraw3D& view, const SurfaceModule& module, const SurfaceState& state,
                           const ConstructSpot& spot, double Alfa, double Beta);

inline constexpr Rgb kConstructionColors[] = {kOverlaySlate, kOverlayViolet, kOverlayMagenta, kOverlayBrown};
inline constexpr int kConstructionPenWidth = 1;
inline constexpr int kTangentSegmentPenWidth = 3;
