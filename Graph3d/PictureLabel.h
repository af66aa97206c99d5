#pragma once

#include <string>

#include "Color.h"
#include "RasterLine.h"

// A text label of the picture: the pixel it starts at (its baseline's left
// end), its text and colour. The engine keeps the labels beside the raster;
// the window layer paints them over it.
struct PictureLabel {
  PixelPos at;
  std::string text;
  Rgb color;
};
