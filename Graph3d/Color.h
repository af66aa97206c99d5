#pragma once

#include <cstdint>

// A colour as the drawing operations take it: red, green, blue bytes.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

inline bool operator==(Rgb a, Rgb b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The pen's colour value: red + 256 * green + 65536 * blue (bytes 00 BB GG RR).
inline std::uint32_t PackedColor(Rgb c) {
  return c.red + 256u * c.green + 65536u * c.blue;
}

inline Rgb UnpackedColor(std::uint32_t packed) {
  return {std::uint8_t(packed), std::uint8_t(packed >> 8), std::uint8_t(packed >> 16)};
}
