#pragma once

#include <optional>
#include <string_view>

// How the surface itself is shown under the picture's lines: not at all (the
// programs' own wire picture), lit with hidden surfaces removed, as the
// reflections of parallel light stripes, or coloured by its Gaussian or mean
// curvature.
enum class ShadeMode { kNone, kLit, kZebra, kGaussian, kMean };

inline constexpr int kDefaultStripes = 12;
inline constexpr int kMaxStripes = 64;

struct Shading {
  ShadeMode mode = ShadeMode::kNone;
  // Zebra: light and dark stripe pairs over half a turn of the reflected
  // direction, and the stripes' direction in the picture, degrees from
  // horizontal.
  int stripes = kDefaultStripes;
  double stripe_angle = 0;
  // The program's own lines drawn over the shading; false: the shading alone.
  bool lines = true;
};

inline bool operator==(const Shading& a, const Shading& b) {
  return a.mode == b.mode && a.stripes == b.stripes && a.stripe_angle == b.stripe_angle &&
         a.lines == b.lines;
}

// "lit", "zebra", "gaussian", "mean" (and "none").
std::optional<ShadeMode> ShadeModeNamed(std::string_view name);
std::string_view ShadeModeName(ShadeMode mode);
