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

// How a pixel's point is found: exactly (see JetAtPixel), or where the
// tessellation puts it.
enum class Finding { kExact, kTessellated };

// Every seen pixel shaded on a tessellation of the steps.
ShadedImage ShadeEachPixel(const JetSource& source, const ViewMapping& mapping, int width,
                           int height, const Shading& shading, Palette palette, int steps,
                           Finding finding) {
  ShadedImage shaded;
  shaded.image.SetSize(width, height, kWhite);
  shaded.covered.assign(static_cast<std::size_t>(width) * height, 0);
  const std::vector<CoverSample> samples = CoverPixels(source, mapping, width, height, steps);
  const TPoint3D towards = mapping.Towards();
  const TPoint3D right{mapping.matrix.x.u, mapping.matrix.y.u, mapping.matrix.z.u};
  const TPoint3D up{mapping.matrix.x.v, mapping.matrix.y.v, mapping.matrix.z.v};
  const bool curvature = CurvatureMode(shading.mode);
  const ZebraStripes zebra(towards, up, right, shading.stripes, shading.stripe_angle);
  // Curvature maps need every value before the scale is known.
  std::vector<double> values(curvature ? samples.size() : 0);
  std::vector<double> sizes;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = shaded.image.Row(y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      if (samples[at].patch < 0) continue;
      const CoverSample& sample = samples[at];
      const CurvatureAt c = CurvatureOf(finding == Finding::kExact
                                            ? JetAtPixel(source, mapping, sample, x, y)
                                            : source.jet(sample.patch, sample.u, sample.v));
      shaded.covered[at] = c.defined ? 1 : 2;
      if (!c.defined) {
        shaded.no_normal = true;
        StorePixel(row, x, kNoNormalColor);
      } else if (shading.mode == ShadeMode::kLit) {
        StorePixel(row, x, LitColor(c.normal, towards, up, right));
      } else if (shading.mode == ShadeMode::kZebra) {
        StorePixel(row, x, zebra.ColorOf(c.normal));
      } else {
        values[at] = shading.mode == ShadeMode::kGaussian ? c.gaussian : c.mean;
        if (std::isfinite(values[at])) sizes.push_back(std::fabs(values[at]));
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

// The mapping onto a picture of factor x factor blocks: a block's pixel
// centre is the centre of the block's middle pixel (factor is odd).
ViewMapping Coarsened(const ViewMapping& mapping, int factor) {
  const double middle = (factor - 1) / 2.0;
  return {mapping.matrix, mapping.scale_x / factor, mapping.scale_y / factor,
          (mapping.offset_x - middle) / factor, (mapping.offset_y - middle) / factor};
}

// Each block of the picture as the coarse picture's pixel.
ShadedImage ScaledUp(ShadedImage coarse, int factor, int width, int height) {
  ShadedImage shaded;
  shaded.image.SetSize(width, height, kWhite);
  shaded.covered.assign(static_cast<std::size_t>(width) * height, 0);
  const int coarse_width = coarse.image.Width();
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = shaded.image.Row(y);
    if (y % factor != 0) {  // as the row above
      std::copy(shaded.image.Row(y - 1), shaded.image.Row(y - 1) + 3 * width, row);
      std::copy_n(&shaded.covered[static_cast<std::size_t>(y - 1) * width], width,
                  &shaded.covered[static_cast<std::size_t>(y) * width]);
      continue;
    }
    const std::uint8_t* from = coarse.image.Row(y / factor);
    const std::uint8_t* covered = &coarse.covered[static_cast<std::size_t>(y / factor) * coarse_width];
    std::uint8_t* covered_row = &shaded.covered[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      const int cx = x / factor;
      if (!covered[cx]) continue;
      covered_row[x] = covered[cx];
      row[3 * x] = from[3 * cx], row[3 * x + 1] = from[3 * cx + 1], row[3 * x + 2] = from[3 * cx + 2];
    }
  }
  shaded.limit = coarse.limit;
  shaded.no_normal = coarse.no_normal;
  return shaded;
}

}  // namespace

ShadedImage ShadeSurface(const JetSource& source, const ViewMapping& mapping, int width,
                         int height, const Shading& shading, Palette palette) {
  if (!shading.coarse)
    return ShadeEachPixel(source, mapping, width, height, shading, palette, kCoverSteps, Finding::kExact);
  const int f = kCoarseFactor;
  return ScaledUp(ShadeEachPixel(source, Coarsened(mapping, f), (width + f - 1) / f,
                                 (height + f - 1) / f, shading, palette, kCoarseCoverSteps,
                                 Finding::kTessellated),
                  f, width, height);
}
