#include "ScreenImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kStripRows = 32;
constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t Load32(const std::uint8_t* p) {
  std::uint32_t word;
  std::memcpy(&word, p, sizeof word);  // little-endian: byte 0 is the low byte
  return word;
}

void CopyRow(const std::uint8_t* bgr, int width, std::uint32_t* out) {
  int x = 0;
  // Four pixels from three words: B0 G0 R0 B1 | G1 R1 B2 G2 | R2 B3 G3 R3.
  for (; x + 4 <= width; x += 4, bgr += 12) {
    const std::uint32_t w0 = Load32(bgr), w1 = Load32(bgr + 4), w2 = Load32(bgr + 8);
    out[x] = w0 | kOpaque;
    out[x + 1] = (w0 >> 24) | (w1 << 8) | kOpaque;
    out[x + 2] = (w1 >> 16) | (w2 << 16) | kOpaque;
    out[x + 3] = (w2 >> 8) | kOpaque;
  }
  for (; x < width; ++x, bgr += 3)
    out[x] = kOpaque | std::uint32_t(bgr[2]) << 16 | std::uint32_t(bgr[1]) << 8 | bgr[0];
}

}  // namespace

void PaintRaster(QPainter& painter, const Raster& raster, QImage& strip) {
  if (raster.Width() == 0 || raster.Height() == 0) return;
  if (strip.format() != QImage::Format_RGB32 || strip.width() != raster.Width())
    strip = QImage(raster.Width(), kStripRows, QImage::Format_RGB32);
  for (int top = 0; top < raster.Height(); top += kStripRows) {
    const int rows = std::min(kStripRows, raster.Height() - top);
    for (int r = 0; r < rows; ++r)
      CopyRow(raster.Row(top + r), raster.Width(),
              reinterpret_cast<std::uint32_t*>(strip.scanLine(r)));
    painter.drawImage(QPoint(0, top), strip, QRect(0, 0, raster.Width(), rows));
  }
}
