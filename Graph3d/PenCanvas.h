#pragma once

#include <cstdint>

#include "Raster.h"
#include "RasterLine.h"

// A pen: draws a line of the packed colour and width between two pixel
// positions into an image, clipped to it. The lines may be held back and
// reach the image together at Flush, which the engine calls before anything
// else writes or reads that image. One pen serves picture after picture.
class PenCanvas {
 public:
  virtual ~PenCanvas() = default;
  virtual void Line(Raster& image, PixelPos from, PixelPos to, std::uint32_t color,
                    int width) = 0;
  virtual void Flush(Raster&) {}
};
