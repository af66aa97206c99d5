#pragma once

#include <optional>
#include <string_view>

#include "Graph3d/ColorMap.h"

// The view's colours: the programs' own, or a set that stays distinct for
// red-green colour blindness (Okabe and Ito's colours: vermillion, sky blue,
// blue, bluish green, orange, reddish purple, black).
enum class Palette { kDefault, kSafe };

// The palette's colour map for the engine; null for the default colours.
const ColorMap* PaletteColors(Palette palette);
// "default" or "safe".
std::optional<Palette> PaletteNamed(std::string_view name);
