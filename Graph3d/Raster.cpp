#include "Raster.h"

#include <algorithm>
#include <cstring>

void Raster::SetSize(int width, int height, Rgb color) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  stride_ = (3 * width_ + 3) / 4 * 4;
  const bool grey = color.red == color.green && color.green == color.blue;
  bytes_.assign(static_cast<std::size_t>(stride_) * height_, grey ? color.red : 0);
  if (!grey) Clear(color);
}

Rgb Raster::Pixel(int x, int y) const {
  const std::uint8_t* p = Row(y) + 3 * x;
  return Rgb{p[2], p[1], p[0]};
}

void Raster::Clear(Rgb color) {
  if (width_ == 0 || height_ == 0) return;
  const std::size_t row_bytes = 3 * static_cast<std::size_t>(width_);
  // Equal channels make every byte the same, so memset will do; other colours fill row 0 and copy
  // it down.
  if (color.red == color.green && color.green == color.blue) {  // white, above all
    for (int y = 0; y < height_; ++y) std::memset(Row(y), color.red, row_bytes);
    return;
  }
  std::uint8_t* first = Row(0);
  for (int x = 0; x < width_; ++x) StorePixel(first, x, color);
  for (int y = 1; y < height_; ++y) std::memcpy(Row(y), first, row_bytes);
}
