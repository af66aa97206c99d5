#include "ScreenImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

constexpr int kStripRows = 32;
constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t Load32(const std::uint8_t* p) {
  std::uint32_t word;
  std::memcpy(&word, p, sizeof word);  // little-endian: byte 0 is the low byte
  return word;
}

void CopyRowPortable(const std::uint8_t* bgr, int width, std::uint32_t* out) {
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

#if defined(__x86_64__) || defined(__i386__)
// Eight pixels a step by one byte shuffle per 128-bit lane, each lane loaded
// with 16 bytes for its 12. It stops while those stay within the row; the rest
// goes the portable way.
__attribute__((target("avx2"))) void CopyRowAvx2(const std::uint8_t* bgr, int width,
                                                 std::uint32_t* out) {
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,
                                          0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(kOpaque));
  int x = 0;
  for (; x + 10 <= width; x += 8) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr + 3 * x));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr + 3 * x + 12));
    const __m256i pixels = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        _mm256_or_si256(_mm256_shuffle_epi8(pixels, spread), opaque));
  }
  // The upper halves cleared, as the compiler did not: left set, they make
  // every later SSE instruction of the program pay for them.
  _mm256_zeroupper();
  CopyRowPortable(bgr + 3 * x, width - x, out + x);
}
#endif

void CopyRow(const std::uint8_t* bgr, int width, std::uint32_t* out) {
#if defined(__x86_64__) || defined(__i386__)
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  if (has_avx2) return CopyRowAvx2(bgr, width, out);
#endif
  CopyRowPortable(bgr, width, out);
}

}  // namespace

void PaintRaster(QPainter& painter, const Raster& raster, QImage& strip) {
  if (raster.Width() == 0 || raster.Height() == 0) return;
  if (strip.format() != QImage::Format_RGB32 || strip.width() != raster.Width())
    strip = QImage(raster.Width(), kStripRows, QImage::Format_RGB32);
  for (int top = 0; top < raster.Height(); top += kStripRows) {
    const int rows = std::min(kStripRows, raster.Height() - top);
    std::uint8_t* band = strip.bits();  // once a band: each call may detach
    for (int r = 0; r < rows; ++r)
      CopyRow(raster.Row(top + r), raster.Width(),
              reinterpret_cast<std::uint32_t*>(band + r * strip.bytesPerLine()));
    painter.drawImage(QPoint(0, top), strip, QRect(0, 0, raster.Width(), rows));
  }
}
