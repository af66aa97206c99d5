#pragma once

#include <cstdint>
#include <vector>

#include "Graph3d/Raster.h"

// The pixels that are not white.
inline int CountInked(const Raster& image) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) count += !(image.Pixel(x, y) == Rgb{255, 255, 255});
  return count;
}

// Every byte of the image, for comparing two pictures whole.
inline std::vector<std::uint8_t> Bytes(const Raster& image) {
  return {image.Bytes(), image.Bytes() + image.Height() * image.Stride()};
}
