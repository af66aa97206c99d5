#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Overlay.h"

// The net's points labelled prefix + row digit + column digit, appended.
template <std::size_t R, std::size_t C>
void AppendLabelledNet(std::vector<LabelledPoint>& out, const TPoint3D (&net)[R][C],
                       const char* prefix) {
  for (std::size_t i = 0; i < R; ++i)
    for (std::size_t j = 0; j < C; ++j)
      out.push_back({prefix + std::to_string(i) + std::to_string(j), net[i][j]});
}
