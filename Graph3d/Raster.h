#pragma once

#include <cstdint>
#include <vector>

#include "Color.h"

// The 24-bit image: rows top to bottom, three bytes a pixel in the order
// blue, green, red. Each row starts on a 4-byte boundary, so a toolkit image
// can share the buffer without copying.
class Raster {
 public:
  // Sizes the image with every pixel of the colour, in one pass over
  // memory that may be fresh.
  void SetSize(int width, int height, Rgb color = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }
  std::uint8_t* Row(int y) { return bytes_.data() + static_cast<std::size_t>(y) * stride_; }
  const std::uint8_t* Row(int y) const {
    return bytes_.data() + static_cast<std::size_t>(y) * stride_;
  }
  std::uint8_t* Bytes() { return bytes_.data(); }
  const std::uint8_t* Bytes() const { return bytes_.data(); }

  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  Rgb Pixel(int x, int y) const;

  // Fills every pixel; the bytes past each row's last pixel are left alone.
  void Clear(Rgb color);

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<std::uint8_t> bytes_;
};

inline void StorePixel(std::uint8_t* row, int x, Rgb c) {
  std::uint8_t* p = row + 3 * x;
  p[0] = c.blue;
  p[1] = c.green;
  p[2] = c.red;
}
