#include "ConstructionOptions.h"

#include <charconv>
#include <cmath>

#include "Scenes/EscapedUtf8.h"
#include "surfaces/Overlays.h"

namespace {

// A whole decimal number, nothing before or after it.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no leading space and stops at the first character it cannot use, so "0.5x"
  // fails on ptr != end. It does read "inf" and "nan", which isfinite turns away.
  if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // With no comma left, comma is npos and the count is huge; substr cuts it to the rest of the
    // text. Empty text thus gives one empty part, and "a," gives "a" and an empty one.
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

std::optional<std::pair<double, double>> ParseProbeParameters(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text);
  if (parts.size() != 2) return std::nullopt;
  const std::optional<double> u = Number(parts[0]), v = Number(parts[1]);
  // Both ends of the range count: "0,1" is accepted, "1.5,0" is not.
  if (!u || !v || *u < 0 || *u > 1 || *v < 0 || *v > 1) return std::nullopt;
  return std::pair{*u, *v};
}

std::string OverlayNames(const SurfaceModule& module) {
  std::string names;
  for (const ConstructionOverlay* overlay : OverlaysOf(module))
    names += std::string(names.empty() ? "" : " ") + overlay->name;
  return names;
}

std::optional<std::vector<std::string>> ParseOverlays(const SurfaceModule& module,
                                                      std::string_view text,
                                                      std::string* problem) {
  std::vector<std::string> names;
  for (std::string_view name : Split(text)) {
    if (!FindOverlay(module, name)) {
      *problem = "--overlay: no overlay \"" + ShownUtf8(name) + "\" here (this program has: " +
                 OverlayNames(module) + ")";
      return std::nullopt;
    }
    names.emplace_back(name);
  }
  return names;
}
