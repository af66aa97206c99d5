#include "LabelHalo.h"

#include <algorithm>
#include <cstdint>

#include "LabelSpread.h"

namespace {

std::uint8_t Lightened(std::uint8_t channel) {
  return static_cast<std::uint8_t>(channel + (255 - channel) * kHaloLightening / 8);
}

}  // namespace

void LightenUnderLabels(Raster& image, const std::vector<PictureLabel>& labels) {
  for (const PictureLabel& label : labels) {
    const LabelBox box = BoxOf(label);
    const long long left = std::max<long long>(box.left - kHaloMargin, 0);
    const long long right = std::min<long long>(box.right + kHaloMargin, image.Width());
    const long long top = std::max<long long>(box.top - kHaloMargin, 0);
    const long long bottom = std::min<long long>(box.bottom + kHaloMargin, image.Height());
    // Where boxes overlap a pixel is lightened once: a channel as light as
    // the halo makes black stays as it is.
    for (long long y = top; y < bottom; ++y) {
      std::uint8_t* row = image.Row(static_cast<int>(y));
      for (long long x = left; x < right; ++x)
        for (int k = 0; k < 3; ++k) {
          std::uint8_t& channel = row[3 * x + k];
          if (channel < Lightened(0)) channel = Lightened(channel);
        }
    }
  }
}
