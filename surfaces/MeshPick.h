#pragma once

#include <optional>

#include "Graph3d/Draw3D.h"
#include "Overlay.h"
#include "SurfaceModule.h"

// The grid point of the drawn mesh nearest to a pixel of the view's last
// picture, over every patch (the first patch wins a tie), if one lies within
// radius pixels; nothing where none does or the mesh cannot be evaluated.
std::optional<ProbeSpot> NearestMeshPoint(const TDraw3D& view, const SurfaceModule& module,
                                          PixelPos pixel, int radius);
