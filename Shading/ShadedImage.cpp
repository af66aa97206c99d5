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
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = shaded.image.Row(y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      if (samples[at].patch < 0) continue;
      shaded.covered[at] = 1;
      const CurvatureAt c = CurvatureOf(JetAtPixel(source, mapping, samples[at], x, y));
      if (!c.defined) {
        shaded.no_normal = true;
        shaded.covered[at] = 2;
        StorePixel(row, x, kNoNormalColor);
        continue;
      }
      switch (shading.mode) {
        case ShadeMode::kLit: StorePixel(row, x, LitColor(c.normal, towards, up, right)); break;
        case ShadeMode::kZebra:
          StorePixel(row, x,
                     ZebraColor(c.normal, towards, up, right, shading.stripes, shading.stripe_angle));
          break;
        default:
          values[at] = shading.mode == ShadeMode::kGaussian ? c.gaussian : c.mean;
          if (std::isfinite(values[at])) sizes.push_back(std::fabs(values[at]));
          break;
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
