#include "ShadedImage.h"

#include <algorithm>
#include <cmath>

#include "surfaces/Curvature.h"
#include "ShadeColors.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
// The scale's ends stand for this quantile of the seen curvatures' sizes, so
// that a few extreme pixels (near a collapsed edge) do not wash out the rest.
constexpr double kScaleQuantile = 0.98;

bool CurvatureMode(ShadeMode mode) { return mode == ShadeMode::kGaussian || mode == ShadeMode::kMean; }

double ScaleLimit(std::vector<double> sizes) {
  if (sizes.empty()) return 0;
  const std::size_t at = static_cast<std::size_t>(kScaleQuantile * (sizes.size() - 1));
  std::nth_element(sizes.begin(), sizes.begin() + at, sizes.end());
  return sizes[at];
}

}  // namespace

ShadedImage ShadeSurface(const JetSource& source, const ViewMapping& mapping, int width,
                         int height, const Shading& shading, Palette palette) {
  ShadedImage shaded;
  shaded.image.SetSize(width, height, kWhite);
  shaded.covered.assign(static_cast<std::size_t>(width) * height, 0);
  const std::vector<CoverSample> samples = CoverPixels(source, mapping, width, height);
  const TPoint3D towards = mapping.Towards();
  const TPoint3D right{mapping.matrix.x.u, mapping.matrix.y.u, mapping.matrix.z.u};
  const TPoint3D up{mapping.matrix.x.v, mapping.matrix.y.v, mapping.matrix.z.v};
  const bool curvature = CurvatureMode(shading.mode);
  // Curvature maps need every value before the scale is known.
  std::vector<double> values(curvature ? samples.size() : 0);
  std::vector<double> sizes;
  // Each block's first seen pixel stands for the block's seen pixels; a
  // block of one pixel (the whole picture) is that pixel alone.
  const int block = shading.coarse ? kCoarseBlock : 1;
  for (int by = 0; by < height; by += block)
    for (int bx = 0; bx < width; bx += block) {
      const int y_end = std::min(height, by + block), x_end = std::min(width, bx + block);
      int first_x = -1, first_y = -1;
      for (int y = by; y < y_end && first_x < 0; ++y)
        for (int x = bx; x < x_end; ++x)
          if (samples[static_cast<std::size_t>(y) * width + x].patch >= 0) {
            first_x = x, first_y = y;
            break;
          }
      if (first_x < 0) continue;
      const std::size_t first = static_cast<std::size_t>(first_y) * width + first_x;
      const CurvatureAt c = CurvatureOf(JetAtPixel(source, mapping, samples[first], first_x, first_y));
      Rgb color = kNoNormalColor;
      double value = 0;
      if (!c.defined) {
        shaded.no_normal = true;
      } else if (shading.mode == ShadeMode::kLit) {
        color = LitColor(c.normal, towards, up, right);
      } else if (shading.mode == ShadeMode::kZebra) {
        color = ZebraColor(c.normal, towards, up, right, shading.stripes, shading.stripe_angle);
      } else {
        value = shading.mode == ShadeMode::kGaussian ? c.gaussian : c.mean;
      }
      for (int y = by; y < y_end; ++y) {
        std::uint8_t* row = shaded.image.Row(y);
        for (int x = bx; x < x_end; ++x) {
          const std::size_t at = static_cast<std::size_t>(y) * width + x;
          if (samples[at].patch < 0) continue;
          shaded.covered[at] = c.defined ? 1 : 2;
          if (!c.defined || !curvature) {
            StorePixel(row, x, color);
            continue;
          }
          values[at] = value;
          if (std::isfinite(value)) sizes.push_back(std::fabs(value));
        }
      }
    }
  if (!curvature) return shaded;
  shaded.limit = ScaleLimit(std::move(sizes));
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = shaded.image.Row(y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      if (shaded.covered[at] != 1) continue;
      const double t = shaded.limit > 0 ? values[at] / shaded.limit : 0;
      StorePixel(row, x, DivergingColor(t, palette));
    }
  }
  return shaded;
}
