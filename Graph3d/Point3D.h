#pragma once

#include <array>
#include <cstddef>

// A point or vector of model space (z up), in world units.
struct TPoint3D {
  double x = 0;
  double y = 0;
  double z = 0;
};

constexpr std::size_t kPointArraySize = 801;

// The fixed polyline buffer: a polyline is its first n points, 2 <= n <= 801.
using TPointArray = std::array<TPoint3D, kPointArraySize>;

// A point of the picture plane: u to the right, v up.
struct PicturePoint {
  double u = 0;
  double v = 0;
};

inline bool operator==(const TPoint3D& a, const TPoint3D& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
