#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Graph3d/Color.h"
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
// A half's title: the direction and the other parameter as the probe shows it.
std::string BasisPanelTitle(bool along_u, double u, double v);

// The plot's type as a face sets it: a line's height, the ascent above the
// baseline, and the width of a text, in pixels.
struct PlotType {
  double line = 0, ascent = 0;
  std::function<double(const std::string&)> width;
};

// A rectangle as x, y, width and height (so a face's own rectangle of the
// same four numbers has the same edges to the bit).
struct PlotRect {
  double x = 0, y = 0, width = 0, height = 0;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
};
struct PlotPoint {
  double x = 0, y = 0;
};
struct PlotLine {
  PlotPoint from, to;
};
// A text and where it stands: its baseline's left end, or its top left
// corner where `from_top`; `box` is the space it takes.
struct PlotText {
  std::string text;
  PlotPoint at;
  bool from_top = false;
  Rgb color;
  PlotRect box;
};

// One half of the basis plot laid out in pixels: the frame of the plot and
// its zero line in grey, each function's curve (a polyline per stretch of
// finite values, in the function's colour), the current parameter's dashed
// line, the title above, the axis's ends "0" and "1" under the frame, the
// top edge's value at its left, and the functions' names under the axis,
// in rows as wide as the half lets them be.
struct BasisPlotHalf {
  PlotRect plot;
  PlotLine zero, marker;
  std::vector<std::vector<std::vector<PlotPoint>>> curves;  // [function][stretch][point]
  std::vector<Rgb> colors;                                  // [function]
  PlotText title, top;
  std::vector<PlotText> axis_labels;  // "0", "1"
  std::vector<PlotText> names;        // [function]
};

inline constexpr Rgb kPlotFrameColor{160, 160, 164};  // grey
inline constexpr Rgb kPlotTextColor{0, 0, 0};
inline constexpr double kPlotFrameWidth = 1, kPlotCurveWidth = 1.5, kPlotMarkerWidth = 1;
inline constexpr double kPlotMarkerDash[] = {4, 2};  // dash and gap, in line widths

// The current parameter's dashed line across a half's frame, the panel's
// range from `low` to `high` plotted in it.
PlotLine BasisMarker(const PlotRect& frame, double low, double high, double marker);

// The half of a plot `width` × `height` pixels along u (the left) or v (the
// right) showing `panel`, with `names` under it and the current parameter
// `marker` marked.
BasisPlotHalf BasisPlotHalfOf(const BasisPanel& panel, std::span<const char* const> names, bool along_u,
                              double marker, double width, double height, const PlotType& type);
