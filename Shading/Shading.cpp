#include "Shading.h"

#include "ShadingMenuText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct ModeNames {
  ShadeMode mode;
  std::string_view name, label;
};

constexpr std::array<ModeNames, 5> kNames{{
    {ShadeMode::kNone, "none", "No shading"},
    {ShadeMode::kLit, "lit", "Lit surface"},
    {ShadeMode::kZebra, "zebra", "Reflection lines (zebra)"},
    {ShadeMode::kGaussian, "gaussian", "Gaussian curvature"},
    {ShadeMode::kMean, "mean", "Mean curvature"},
}};

}  // namespace

std::optional<ShadeMode> ShadeModeNamed(std::string_view name) {
  for (const ModeNames& names : kNames)
    if (names.name == name) return names.mode;
  return std::nullopt;
}

std::string_view ShadeModeName(ShadeMode mode) {
  for (const ModeNames& names : kNames)
    if (names.mode == mode) return names.name;
  return kNames[0].name;
}

std::string_view ShadeModeLabel(ShadeMode mode) {
  for (const ModeNames& names : kNames)
    if (names.mode == mode) return names.label;
  return kNames[0].label;
}

Shading WithStripes(Shading shading, int more) {
  shading.stripes = std::clamp(shading.stripes + more * kStripeStep, 1, kMaxStripes);
  return shading;
}

Shading StripesTurned(Shading shading) {
  shading.stripe_angle = std::fmod(shading.stripe_angle + kStripeTurn, 180.0);
  return shading;
}

ShadingControls ControlsOf(const Shading& shading) {
  const bool zebra = shading.mode == ShadeMode::kZebra;
  return {shading.mode != ShadeMode::kNone, zebra && shading.stripes < kMaxStripes,
          zebra && shading.stripes > 1, zebra};
}
