#pragma once

#include <vector>

#include "Graph3d/PictureLabel.h"
#include "Graph3d/Raster.h"

// A label's halo: the pixels of its box and a pixel round it, taken most of
// the way to white, so its text reads over the mesh and the lines under it
// still show faintly. White ground stays as it is.
inline constexpr int kHaloMargin = 1;
inline constexpr int kHaloLightening = 7;  // eighths of the way to white

void LightenUnderLabels(Raster& image, const std::vector<PictureLabel>& labels);
