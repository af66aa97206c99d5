#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Overlay.h"
#include "TensorPatch.h"

// The net's points labelled prefix + row + column: two digits for a net of
// up to ten rows and columns, "row,column" for a larger one.
inline void AppendLabelledNet(std::vector<LabelledPoint>& out, NetView net, const char* prefix) {
  const bool digits = net.rows <= 10 && net.columns <= 10;
  for (std::size_t i = 0; i < net.rows; ++i)
    for (std::size_t j = 0; j < net.columns; ++j)
      out.push_back({std::string(prefix).append(std::to_string(i)).append(digits ? "" : ",").append(
                         std::to_string(j)),
                     net.At(i, j)});
}
