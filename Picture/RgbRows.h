#pragma once

#include <cstdint>

#include "Graph3d/Raster.h"

// Row y of the image (blue, green, red a pixel) into `out` as red, green,
// blue, each pixel followed by an opaque alpha where asked: the order image
// files and the page's canvas take. `out` holds Width() * 3 (or 4) bytes.
void PutRgbRow(const Raster& image, int y, std::uint8_t* out, bool with_alpha);
