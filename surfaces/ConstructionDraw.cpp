#include "ConstructionDraw.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "OverlayDraw.h"
#include "Overlays.h"
#include "SurfaceModule.h"

namespace {

constexpr double kPointArm = 0.008;  // of the window's width
constexpr double kFinalArm = 0.02;

// A weight in three digits: a label beside a point, not a value to read back.
std::string WeightLabel(double w) {
  char text[32];
  std::snprintf(text, sizeof text, "w=%.3g", w);
  return text;
}

// Each point probed once, each segment between two.
void DrawTrail(TDraw3D& view, const OverlayContext& context, const ConstructionShown& shown) {
  const std::vector<TPoint3D> points = TrailPoints(context.module, context.state, shown.spot.patch, shown.trail);
  view.SetPenWidth(kTrailPenWidth);
  const Rgb c = kTrailColor;
  for (std::size_t k = 1; k < points.size(); ++k) view.PenSegment(points[k - 1], points[k], c.red, c.green, c.blue);
}

}  // namespace

std::vector<TPoint3D> TrailPoints(const SurfaceModule& module, const SurfaceState& state, int patch,
                                  const std::vector<std::pair<double, double>>& trail) {
  std::vector<TPoint3D> points;
  for (const auto& [u, v] : trail) points.push_back(module.patches[std::size_t(patch)].Probe(state, u, v).point);
  return points;
}

void DrawConstruction(TDraw3D& view, const OverlayContext& context) {
  if (!context.construct || !context.module.ConstructPoint) return;
  const ConstructionShown& shown = *context.construct;
  const ConstructSpot& spot = shown.spot;
  const PointConstruction construction =
      context.module.ConstructPoint(context.state, spot.patch, spot.u, spot.v, spot.order);
  view.SetCallGroup(kConstructionOverlay.data());
  if (!shown.trail.empty()) DrawTrail(view, context, shown);
  const double width = WindowWidth(view);
  const std::size_t steps = construction.steps.size();
  const std::size_t last = std::min(shown.level.value_or(steps - 1), steps - 1);
  constexpr std::size_t kColours = std::size(kConstructionColors);
  for (std::size_t k = 0; k <= last; ++k) {
    const ConstructionStep& step = construction.steps[k];
    const Rgb c = kConstructionColors[k % kColours];
    // The step before the last cuts one segment: the tangent's direction.
    view.SetPenWidth(k + 2 == steps && step.chains.size() == 1 ? kTangentSegmentPenWidth : kConstructionPenWidth);
    for (const std::vector<std::size_t>& chain : step.chains)
      for (std::size_t m = 1; m < chain.size(); ++m)
        view.PenSegment(step.points[chain[m - 1]].point, step.points[chain[m]].point, c.red, c.green, c.blue);
    view.SetPenWidth(kConstructionPenWidth);
    for (const ConstructedPoint& p : step.points) {
      DrawMark(view, p.point, (k + 1 == steps ? kFinalArm : kPointArm) * width, c);
      // The newest points named (the data's names are the net's own).
      if (k == last && k > 0)
        view.Label(p.point, construction.weighted ? p.label + " " + WeightLabel(p.weight) : p.label, c.red,
                   c.green, c.blue, 4, -4);
    }
  }
}
