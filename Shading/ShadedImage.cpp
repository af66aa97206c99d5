#include "ShadedImage.h"

#include <algorithm>
#include <cmath>

#include "surfaces/Curvature.h"
#include "surfaces/Probe.h"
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

// Every seen pixel of the samples shaded by its curvatures, curvature_of(sample, x, y).
template <class CurvatureOfPixel>
ShadedImage ShadeEachPixel(const std::vector<CoverSample>& samples, const ViewMapping& mapping,
                           int width, int height, const Shading& shading, Palette palette,
                           CurvatureOfPixel&& curvature_of) {
  ShadedImage shaded;
  shaded.image.SetSize(width, height, kWhite);
  shaded.covered.assign(static_cast<std::size_t>(width) * height, 0);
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
      const CurvatureAt c = curvature_of(samples[at], x, y);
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

// The normals and curvatures at a grid's nodes, a point's between them from
// the four of its cell, bilinearly (the normal made a unit again): only
// while moving.
class CurvatureGrid {
 public:
  explicit CurvatureGrid(const JetGrid& jets) : steps_(jets.steps) {
    at_.reserve(jets.jets.size());
    for (const SurfaceJet& jet : jets.jets) at_.push_back(CurvatureOf(jet));
  }

  // Its normal, K and H; of the cell's corners those with a normal.
  CurvatureAt At(const CoverSample& sample) const {
    const int i = std::min(static_cast<int>(sample.u * steps_), steps_ - 1);
    const int j = std::min(static_cast<int>(sample.v * steps_), steps_ - 1);
    const double a = sample.u * steps_ - i, b = sample.v * steps_ - j;
    const std::size_t n = static_cast<std::size_t>(steps_) + 1;
    const std::size_t first = (static_cast<std::size_t>(sample.patch) * n + i) * n + j;
    const CurvatureAt* corners[4] = {&at_[first], &at_[first + n], &at_[first + 1], &at_[first + n + 1]};
    const double weights[4] = {(1 - a) * (1 - b), a * (1 - b), (1 - a) * b, a * b};
    CurvatureAt c;
    double total = 0;
    for (int k = 0; k < 4; ++k) {
      if (!corners[k]->defined) continue;
      c.normal = Plus(c.normal, Times(weights[k], corners[k]->normal));
      c.gaussian += weights[k] * corners[k]->gaussian;
      c.mean += weights[k] * corners[k]->mean;
      total += weights[k];
    }
    const double length = Length(c.normal);
    if (!(total > 0) || !(length > 0)) return CurvatureAt{};
    c.defined = true;
    c.normal = Times(1 / length, c.normal);
    c.gaussian /= total;
    c.mean /= total;
    return c;
  }

 private:
  int steps_;
  std::vector<CurvatureAt> at_;
};

// The mapping onto a picture of factor x factor blocks: a block's pixel
// centre is the centre of the block's middle pixel (factor is odd).
ViewMapping Coarsened(const ViewMapping& mapping, int factor) {
  const double middle = (factor - 1) / 2.0;
  return {mapping.matrix, mapping.scale_x / factor, mapping.scale_y / factor,
          (mapping.offset_x - middle) / factor, (mapping.offset_y - middle) / factor};
}

}  // namespace

ShadedImage ShadeSurface(const JetSource& source, const ViewMapping& mapping, int width,
                         int height, const Shading& shading, Palette palette) {
  if (!shading.coarse)
    return ShadeEachPixel(CoverPixels(source, mapping, width, height), mapping, width, height,
                          shading, palette, [&](const CoverSample& sample, int x, int y) {
                            return CurvatureOf(JetAtPixel(source, mapping, sample, x, y));
                          });
  const int f = kCoarseFactor;
  const ViewMapping coarse = Coarsened(mapping, f);
  const int coarse_width = (width + f - 1) / f, coarse_height = (height + f - 1) / f;
  const JetGrid jets = GridJets(source, kCoarseCoverSteps, JetOrder::kSecond);
  const CurvatureGrid curvatures(jets);
  ShadedImage shaded = ShadeEachPixel(
      CoverPixels(jets, coarse, coarse_width, coarse_height), coarse, coarse_width, coarse_height,
      shading, palette, [&](const CoverSample& sample, int, int) { return curvatures.At(sample); });
  shaded.factor = f;
  return shaded;
}
