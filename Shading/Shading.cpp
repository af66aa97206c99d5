#include "Shading.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<ShadeMode, std::string_view>, 5> kNames{{
    {ShadeMode::kNone, "none"},
    {ShadeMode::kLit, "lit"},
    {ShadeMode::kZebra, "zebra"},
    {ShadeMode::kGaussian, "gaussian"},
    {ShadeMode::kMean, "mean"},
}};

}  // namespace

std::optional<ShadeMode> ShadeModeNamed(std::string_view name) {
  for (const auto& [mode, text] : kNames)
    if (text == name) return mode;
  return std::nullopt;
}

std::string_view ShadeModeName(ShadeMode mode) {
  for (const auto& [m, text] : kNames)
    if (m == mode) return text;
  return "none";
}
