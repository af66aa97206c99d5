#include "BasisPanel.h"

#include <algorithm>
#include <cmath>

#include "EdgeText.h"
#include "ReadableNumber.h"

BasisPanel BasisPanelOf(const BlendFamily& blends, const SurfaceState& state, bool along_u, double u,
                        double v) {
  BasisPanel panel;
  const std::size_t count = blends.CountAlong(state, along_u);
  panel.curves.assign(count, std::vector<double>(kBasisSamples));
  std::vector<double> values(count);
  double low = 0, high = 0;
  for (int s = 0; s < kBasisSamples; ++s) {
    blends.Values(state, along_u, s / double(kBasisSamples - 1), along_u ? v : u, values.data());
    for (std::size_t k = 0; k < count; ++k) {
      panel.curves[k][s] = values[k];
      if (std::isfinite(values[k])) low = std::min(low, values[k]), high = std::max(high, values[k]);
    }
  }
  panel.low = low;
  panel.high = high == low ? low + 1 : high;
  // The other parameter as the probe shows it.
  panel.title = std::string("along ") + (along_u ? "u (v = " + ReadableNumber(v, 0) : "v (u = " + ReadableNumber(u, 0)) + ")";
  panel.top = EdgeText(panel.high, 3, EdgeRounding::kNearest);
  return panel;
}
