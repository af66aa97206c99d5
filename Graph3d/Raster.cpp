#include "Raster.h"

#include <algorithm>

void Raster::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  stride_ = (3 * width_ + 3) / 4 * 4;
  bytes_.assign(static_cast<std::size_t>(stride_) * height_, 0);
}

Rgb Raster::Pixel(int x, int y) const {
  const std::uint8_t* p = Row(y) + 3 * x;
  return Rgb{p[2], p[1], p[0]};
}

void Raster::Clear(Rgb color) {
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = Row(y);
    for (int x = 0; x < width_; ++x) StorePixel(row, x, color);
  }
}
