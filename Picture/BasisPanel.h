#pragma once

#include <string>
#include <vector>

#include "surfaces/SurfaceModule.h"

// One direction of the basis plot as both faces show it: the blending
// functions sampled over [0, 1] (along u at the current v, or along v at the
// current u), the range they are plotted in, and its texts.
inline constexpr int kBasisSamples = 101;

struct BasisPanel {
  std::vector<std::vector<double>> curves;  // [function][sample], t = sample / (kBasisSamples - 1)
  // The values' range, 0 included; a flat plot is a unit high.
  double low = 0, high = 1;
  std::string title;  // "along u (v = 0.5)"
  std::string top;    // what the top edge stands for, in three significant digits
};

BasisPanel BasisPanelOf(const BlendFamily& blends, const SurfaceState& state, bool along_u, double u,
                        double v);
