#include "RgbRows.h"

void PutRgbRow(const Raster& image, int y, std::uint8_t* out, bool with_alpha) {
  const std::uint8_t* p = image.Row(y);
  for (int x = 0; x < image.Width(); ++x, p += 3) {
    *out++ = p[2];
    *out++ = p[1];
    *out++ = p[0];
    if (with_alpha) *out++ = 255;
  }
}
