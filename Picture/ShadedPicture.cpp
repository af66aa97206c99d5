#include "ShadedPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "ReadableNumber.h"
#include "Shading/CurvatureComb.h"
#include "Shading/ProgramJets.h"
#include "Shading/ShadeColors.h"
#include "Shading/ShadedImage.h"

namespace {

constexpr Rgb kLegendText{40, 40, 40};
// The curvature scale's bar along the top of the picture, its labels under it.
constexpr int kBarLeft = 160, kBarRight = 340, kBarTop = 8, kBarBottom = 18;
constexpr int kLegendBaseline = 32;
constexpr PixelPos kNoNormalNote{10, 495};

// Okabe and Ito's vermillion and blue: apart in every palette.
constexpr Rgb kCombColor{213, 94, 0}, kSecondCombColor{0, 114, 178};
constexpr int kCombPenWidth = 1;

void DrawComb(TDraw3D& view, const CurvatureComb& comb, Rgb color) {
  if (comb.tips.size() < 2) return;
  for (std::size_t i = 0; i < comb.bases.size(); ++i)
    view.PenSegment(comb.bases[i], comb.tips[i], color.red, color.green, color.blue);
  TPointArray outline{};
  std::copy(comb.tips.begin(), comb.tips.end(), outline.begin());
  view.PenPolyline(outline, static_cast<std::uint16_t>(comb.tips.size()), color.red, color.green,
                   color.blue);
}

bool IsWhite(const std::uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// Eight pixels: three 64-bit words.
constexpr int kRun = 8;
bool AllWhite(const std::uint8_t* p) {
  std::uint64_t words[3];
  std::memcpy(words, p, sizeof words);
  return (words[0] & words[1] & words[2]) == ~std::uint64_t{0};
}

// The row's white pixels from begin to end take the shading's.
void TakeWhite(std::uint8_t* row, const std::uint8_t* under, int begin, int end) {
  for (int x = begin; x < end; ++x) {
    std::uint8_t* p = row + 3 * x;
    if (IsWhite(p)) p[0] = under[3 * x], p[1] = under[3 * x + 1], p[2] = under[3 * x + 2];
  }
}

// A row of the curvature scale's bar.
void DrawScaleBarRow(std::uint8_t* row, Palette palette) {
  for (int x = kBarLeft; x < kBarRight; ++x) {
    const double t = 2.0 * (x - kBarLeft) / (kBarRight - kBarLeft - 1) - 1;
    StorePixel(row, x, DivergingColor(t, palette));
  }
}

bool BarRow(int y) { return y >= kBarTop && y < kBarBottom; }

// A row of a coarse shading's pixels, each as wide as its block.
void ScaledRow(const ShadedImage& shaded, int y, int width, std::vector<std::uint8_t>& out) {
  const std::uint8_t* p = shaded.image.Row(y / shaded.factor);
  for (int x = 0; x < width; p += 3)
    for (int k = 0; k < shaded.factor && x < width; ++k, ++x)
      out[3 * x] = p[0], out[3 * x + 1] = p[1], out[3 * x + 2] = p[2];
}

void AddScaleLabels(std::vector<PictureLabel>& labels, ShadeMode mode, double limit) {
  labels.push_back({{10, kBarBottom},
                    mode == ShadeMode::kGaussian ? "Gaussian curvature K" : "mean curvature H",
                    kLegendText});
  labels.push_back({{kBarLeft - 8, kLegendBaseline}, ReadableNumber(-limit, limit), kLegendText});
  labels.push_back({{(kBarLeft + kBarRight) / 2 - 3, kLegendBaseline}, "0", kLegendText});
  labels.push_back({{kBarRight - 24, kLegendBaseline}, ReadableNumber(limit, limit), kLegendText});
}

}  // namespace

void DrawCurvatureCombs(TDraw3D& view, const SurfaceModule& module, const SurfaceState& state,
                        const Shading& shading) {
  if (!shading.comb && !shading.seam_comb) return;
  const JetSource jets = JetsOf(module, state);
  view.SetCallGroup("comb");
  view.SetPenWidth(kCombPenWidth);
  if (shading.comb) DrawComb(view, IsoCurveComb(jets, *shading.comb), kCombColor);
  if (shading.seam_comb && module.patch_count == 2) {
    const SeamCombs combs = SeamCurvatureCombs(jets);
    DrawComb(view, combs.first, kCombColor);
    DrawComb(view, combs.second, kSecondCombColor);
  }
  view.Repaint();
}

ShadedUnderlay ShadeUnderLines(TDraw3D& view, const SurfaceModule& module,
                               const SurfaceState& state, const Shading& shading, Palette palette) {
  const ViewMapping mapping{view.AxonMatrix, view.ScaleX, view.ScaleY, view.OffsetX, view.OffsetY};
  Raster& image = view.Image();
  const int width = image.Width(), height = image.Height();
  ShadedImage shaded =
      ShadeSurface(JetsOf(module, state), mapping, width, height, shading, palette);
  ShadedUnderlay underlay;
  const bool legend = shading.mode == ShadeMode::kGaussian || shading.mode == ShadeMode::kMean;
  if (legend) AddScaleLabels(underlay.labels, shading.mode, shaded.limit);
  const bool whole = shaded.factor == 1;
  if (legend && whole)
    for (int y = kBarTop; y < kBarBottom; ++y) DrawScaleBarRow(shaded.image.Row(y), palette);
  if (shaded.no_normal)
    underlay.labels.push_back({kNoNormalNote, "green: no normal (du x dv = 0)", kNoNormalColor});
  // The lines stay over the shading: only the image's white ground takes it.
  // A coarse shading's rows are widened as they are taken (the bar's with
  // the bar).
  std::vector<std::uint8_t> scaled(whole ? 0 : 3 * static_cast<std::size_t>(width)), bar_row;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = image.Row(y);
    const std::uint8_t* under = whole ? shaded.image.Row(y) : scaled.data();
    if (!whole && y % shaded.factor == 0) ScaledRow(shaded, y, width, scaled);
    if (!whole && legend && BarRow(y)) {
      bar_row = scaled;
      DrawScaleBarRow(bar_row.data(), palette);
      under = bar_row.data();
    }
    if (!shading.lines) {
      std::copy(under, under + 3 * width, row);
      continue;
    }
    int x = 0;
    // A run of white pixels at once (most of a picture's ground is); where
    // the shading is white, nothing changes.
    for (; x + kRun <= width; x += kRun)
      if (AllWhite(under + 3 * x)) continue;
      else if (AllWhite(row + 3 * x)) std::memcpy(row + 3 * x, under + 3 * x, 3 * kRun);
      else TakeWhite(row, under, x, x + kRun);
    TakeWhite(row, under, x, width);
  }
  // A moving frame's coarse shading is not one to export: the whole
  // picture, when the motion stops, is.
  if (whole) underlay.image = std::move(shaded.image);
  return underlay;
}
