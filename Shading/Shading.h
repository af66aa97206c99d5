#pragma once

#include <optional>
#include <string_view>

// How the surface itself is shown under the picture's lines: not at all (the
// programs' own wire picture), lit with hidden surfaces removed, as the
// reflections of parallel light stripes, or coloured by its Gaussian or mean
// curvature.
enum class ShadeMode { kNone, kLit, kZebra, kGaussian, kMean };

// An iso-parameter curve of one patch: v = at, u running (along_u), or
// u = at, v running.
struct IsoCurve {
  int patch = 0;
  bool along_u = true;
  double at = 0.5;
};

inline bool operator==(const IsoCurve& a, const IsoCurve& b) {
  return a.patch == b.patch && a.along_u == b.along_u && a.at == b.at;
}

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
  // Curvature combs, with any mode or none: along an iso-curve, and (two
  // joined patches) across the seam from both sides.
  std::optional<IsoCurve> comb;
  bool seam_comb = false;
  // While the picture moves (a point dragged, the view turned): the picture
  // shaded at a kCoarseFactor-th of its resolution, each pixel standing for
  // its block, from the jets of a kCoarseCoverSteps tessellation alone, as
  // viewers do; the whole picture when the motion stops. Never saved.
  bool coarse = false;
};

// Odd, so that a coarse pixel stands at the centre of its block's middle
// pixel; large enough, and the tessellation coarse enough, for a frame with
// shading to cost less than four of the frame without.
inline constexpr int kCoarseFactor = 9;
inline constexpr int kCoarseCoverSteps = 16;

inline bool operator==(const Shading& a, const Shading& b) {
  return a.mode == b.mode && a.stripes == b.stripes && a.stripe_angle == b.stripe_angle &&
         a.lines == b.lines && a.comb == b.comb && a.seam_comb == b.seam_comb && a.coarse == b.coarse;
}

// The modes in the order the menus list them.
inline constexpr ShadeMode kShadeModes[] = {ShadeMode::kNone, ShadeMode::kLit, ShadeMode::kZebra,
                                            ShadeMode::kGaussian, ShadeMode::kMean};

// "lit", "zebra", "gaussian", "mean" (and "none"): the names files and
// command lines use.
std::optional<ShadeMode> ShadeModeNamed(std::string_view name);
std::string_view ShadeModeName(ShadeMode mode);
// What a menu calls the mode: "Lit surface", "Reflection lines (zebra)", ...
std::string_view ShadeModeLabel(ShadeMode mode);

// The menus' steps: stripes more or fewer by kStripeStep within 1..kMaxStripes,
// the stripes' direction turned by kStripeTurn degrees (modulo 180).
inline constexpr int kStripeStep = 2;
inline constexpr int kStripeTurn = 15;
Shading WithStripes(Shading shading, int more);
Shading StripesTurned(Shading shading);
