#pragma once

#include <cstdint>

#include "RasterLine.h"

// The platform's pen: draws a line of the packed colour and width between two
// pixel positions, clipped to the image. Implemented by the window layer.
class PenCanvas {
 public:
  virtual ~PenCanvas() = default;
  virtual void Line(PixelPos from, PixelPos to, std::uint32_t color, int width) = 0;
};
