#pragma once

#include <cstdint>

#include "Color.h"
#include "Raster.h"

// A pixel position: column from the left edge, row from the top edge.
struct PixelPos {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The one-pixel line from p1 to p2, both ends included, by the integer
// midpoint rule. A line with any end outside the image is dropped whole.
void RasterLine(Raster& image, PixelPos p1, PixelPos p2, Rgb color);
