#pragma once

#include <cstdint>

#include "PenCanvas.h"
#include "Raster.h"

// The pen without a toolkit, for a platform whose own lines are smoothed: a
// line of the given width with round caps, not smoothed, as the desktop's
// pen draws it. A pixel is covered when its centre lies within half the
// width of the segment between the two pixel positions (taken as the
// pixels' top-left corners). The one-pixel pen steps along the line a pixel
// at a time, in the toolkit's fixed-point arithmetic. Lines reach the image
// at once.
class CorePenCanvas : public PenCanvas {
 public:
  void Line(Raster& image, PixelPos from, PixelPos to, std::uint32_t color, int width) override;
};
