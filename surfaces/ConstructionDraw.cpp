#include "ConstructionDraw.h"

#include <iterator>
#include <vector>

#include "OverlayDraw.h"
#include "PictureOpening.h"
#include "SurfaceModule.h"

namespace {

constexpr double kPointArm = 0.008;  // of the window's width
constexpr double kFinalArm = 0.02;

}  // namespace

void DrawPointConstruction(TDraw3D& view, const SurfaceModule& module, const SurfaceState& state,
                           const ConstructSpot& spot, double Alfa, double Beta) {
  const PointConstruction construction = module.ConstructPoint(state, spot.patch, spot.u, spot.v, spot.order);
  // Restored even when a point that is not finite stops the drawing.
  struct PenWidthKept {
    TDraw3D& view;
    int width;
    ~PenWidthKept() { view.SetPenWidth(width); }
  } kept{view, view.PenWidth()};
  OpenPicture(view, Alfa, Beta);
  view.SetCallGroup("construction");
  const double width = WindowWidth(view);
  const std::size_t steps = construction.steps.size();
  constexpr std::size_t kColours = std::size(kConstructionColors);
  for (std::size_t k = 0; k < steps; ++k) {
    const ConstructionStep& step = construction.steps[k];
    const Rgb c = kConstructionColors[k % kColours];
    // The step before the last cuts one segment: the tangent's direction.
    view.SetPenWidth(k + 2 == steps && step.chains.size() == 1 ? kTangentSegmentPenWidth : kConstructionPenWidth);
    for (const std::vector<std::size_t>& chain : step.chains) {
      std::vector<TPoint3D> line;
      for (std::size_t m : chain) line.push_back(step.points[m].point);
      for (std::size_t m = 1; m < line.size(); ++m)
        view.PenSegment(line[m - 1], line[m], c.red, c.green, c.blue);
    }
    view.SetPenWidth(kConstructionPenWidth);
    for (const ConstructedPoint& p : step.points)
      DrawMark(view, p.point, (k + 1 == steps ? kFinalArm : kPointArm) * width, c);
  }
}
