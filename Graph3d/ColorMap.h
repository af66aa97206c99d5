#pragma once

#include <span>

#include "Color.h"

// A colour substitution: each listed colour is drawn as its replacement, every
// other colour as it is. A view option (a palette) without the engine knowing
// what the colours stand for.
struct ColorSwap {
  Rgb from, to;
};

class ColorMap {
 public:
  constexpr explicit ColorMap(std::span<const ColorSwap> swaps) : swaps_(swaps) {}
  Rgb operator()(Rgb color) const {
    for (const ColorSwap& swap : swaps_)
      if (swap.from == color) return swap.to;
    return color;
  }

 private:
  std::span<const ColorSwap> swaps_;
};
