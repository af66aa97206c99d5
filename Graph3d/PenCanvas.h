#pragma once

#include <cstdint>

#include "RasterLine.h"

// The platform's pen: draws a line of the packed colour and width between two
// pixel positions, clipped to the image. Implemented by the window layer. The
// lines may be held back and reach the raster together at Flush, which the
// engine calls before anything else writes or reads the raster.
class PenCanvas {
 public:
  virtual ~PenCanvas() = default;
  virtual void Line(PixelPos from, PixelPos to, std::uint32_t color, int width) = 0;
  virtual void Flush() {}
};
