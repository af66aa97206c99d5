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
  panel.title = BasisPanelTitle(along_u, u, v);
  panel.top = EdgeText(panel.high, 3, EdgeRounding::kNearest);
  return panel;
}

std::string BasisPanelTitle(bool along_u, double u, double v) {
  return std::string("along ") + (along_u ? "u (v = " + ReadableNumber(v, 0) : "v (u = " + ReadableNumber(u, 0)) + ")";
}

namespace {

// Okabe and Ito's colours: told apart with red-green colour blindness too.
constexpr Rgb kCurveColors[] = {{0, 114, 178}, {213, 94, 0}, {0, 158, 115},
                                {204, 121, 167}, {230, 159, 0}, {86, 180, 233}};
constexpr double kMargin = 28;     // left of the plot and above it
constexpr double kRightGap = 8;    // right of the plot
constexpr double kNameGap = 10;    // between two names in a row

PlotText Text(std::string text, PlotPoint at, Rgb color, const PlotType& type, bool from_top = false) {
  const double width = type.width(text);
  const double top = from_top ? at.y : at.y - type.ascent;
  return {std::move(text), at, from_top, color, {at.x, top, width, type.line}};
}

// The pixel of (t, value) in a frame showing low to high.
PlotPoint PlotAt(const PlotRect& frame, double low, double high, double t, double value) {
  return PlotPoint{frame.x + t * frame.width, frame.Bottom() - (value - low) / (high - low) * frame.height};
}

}  // namespace

PlotLine BasisMarker(const PlotRect& frame, double low, double high, double marker) {
  return {PlotAt(frame, low, high, marker, low), PlotAt(frame, low, high, marker, high)};
}

BasisPlotHalf BasisPlotHalfOf(const BasisPanel& panel, std::span<const char* const> names, bool along_u,
                              double marker, double width, double height, const PlotType& type) {
  const double half = width / 2.0;
  const double area_left = along_u ? 0 : half;
  const double left = area_left + kMargin, right = area_left + half - kRightGap;
  // The names, row by row, as wide as the half lets them be.
  const std::size_t count = panel.curves.size();
  std::vector<std::pair<int, double>> places;  // row, x
  double x = left;
  int row = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const double text_width = type.width(names[k]);
    if (x > left && x + text_width > right) {
      ++row;
      x = left;
    }
    places.push_back({row, x});
    x += text_width + kNameGap;
  }
  const int rows = places.empty() ? 0 : row + 1;
  const double names_top = height - 4 - rows * type.line;

  BasisPlotHalf plot;
  const double top = kMargin, bottom = names_top - type.line - 2;
  plot.plot = {left, top, right - left, bottom - top};
  const PlotRect& frame = plot.plot;
  const double low = panel.low, high = panel.high;
  const auto at = [&](double t, double value) { return PlotAt(frame, low, high, t, value); };
  plot.zero = {at(0, 0), at(1, 0)};
  plot.marker = BasisMarker(frame, low, high, marker);
  for (std::size_t k = 0; k < count; ++k) {
    std::vector<std::vector<PlotPoint>> stretches;
    bool pen_down = false;
    for (int s = 0; s < kBasisSamples; ++s) {
      const double value = panel.curves[k][std::size_t(s)];
      if (!std::isfinite(value)) {
        pen_down = false;
        continue;
      }
      if (!pen_down) stretches.emplace_back();
      stretches.back().push_back(at(s / double(kBasisSamples - 1), value));
      pen_down = true;
    }
    plot.curves.push_back(std::move(stretches));
    plot.colors.push_back(kCurveColors[k % std::size(kCurveColors)]);
  }
  plot.title = Text(panel.title, {area_left + 4, 4}, kPlotTextColor, type, true);
  plot.top = Text(panel.top, {area_left + 2, at(0, high).y + 4}, kPlotTextColor, type);
  for (const double label_x : {frame.x - 4, frame.Right() - 4})
    plot.axis_labels.push_back(
        Text(plot.axis_labels.empty() ? "0" : "1", {label_x, frame.Bottom() + 1 + type.ascent}, kPlotTextColor, type));
  for (std::size_t k = 0; k < count; ++k)
    plot.names.push_back(Text(names[k], {places[k].second, names_top + places[k].first * type.line + type.ascent},
                              plot.colors[k], type));
  return plot;
}
