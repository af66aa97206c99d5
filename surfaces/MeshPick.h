#pragma once

#include <optional>

#include "Graph3d/Draw3D.h"
#include "Overlay.h"
#include "SurfaceModule.h"

// The grid point of the state's mesh nearest to a pixel of the view (an
// engine whose window and projection are set as a picture drew them), over
// every patch (the first patch wins a tie), if one lies within radius
// pixels. A mesh that cannot be evaluated throws its FloatFault.
std::optional<ProbeSpot> NearestMeshPoint(const TDraw3D& view, const SurfaceModule& module,
                                          const SurfaceState& state, PixelPos pixel, int radius);
