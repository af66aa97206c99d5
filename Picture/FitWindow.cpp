#include "FitWindow.h"

#include <algorithm>
#include <cmath>

#include "Graph3d/Axonometry.h"
#include "Graph3d/ViewImageSize.h"

std::optional<WindowEdges> FittedWindow(const Picture& picture) {
  const TAxonMatrix& matrix = picture.view.axon_matrix;
  double u_min = INFINITY, u_max = -INFINITY, v_min = INFINITY, v_max = -INFINITY;
  for (const DrawCall& call : picture.calls)
    for (const TPoint3D& point : call.points) {
      const PicturePoint p = ProjectPoint(matrix, point);
      if (!std::isfinite(p.u) || !std::isfinite(p.v)) continue;
      u_min = std::min(u_min, p.u);
      u_max = std::max(u_max, p.u);
      v_min = std::min(v_min, p.v);
      v_max = std::max(v_max, p.v);
    }
  if (u_min > u_max) return std::nullopt;
  constexpr double kAspect = double(kViewImageHeight) / kViewImageWidth;  // height per width
  double width = std::max(u_max - u_min, (v_max - v_min) / kAspect) * (1 + 2 * kFitMargin);
  if (!(width > 0)) width = std::max({1.0, std::fabs(u_min), std::fabs(v_min)});  // one point
  const double height = width * kAspect;
  const double u_mid = u_min / 2 + u_max / 2, v_mid = v_min / 2 + v_max / 2;
  const WindowEdges edges{u_mid - width / 2, u_mid + width / 2, v_mid - height / 2};
  if (!std::isfinite(edges.x1) || !std::isfinite(edges.x2) || !std::isfinite(edges.y1) ||
      !(edges.x2 > edges.x1))
    return std::nullopt;
  return edges;
}

std::optional<WindowEdges> SettledFit(const ProgramRecord& program, const SurfaceState& state,
                                      ViewState view, const Picture& shown) {
  // Each fit of the picture drawn in the last fit: the part in proportion to
  // the window shrinks by its share of the fit (a fifth at most) each time,
  // so the width settles to rounding within a few dozen steps.
  constexpr int kMostSteps = 40;
  constexpr double kSettled = 1e-12;  // of the width
  // The fit reads the picture's lines: a shading adds none of them, costs a
  // whole pass at each redraw, and with the lines left out there would be
  // none to read. Its combs, which are lines, stay.
  Shading& shading = view.construction.shading;
  const bool shaded = shading.mode != ShadeMode::kNone || !shading.lines;
  shading.mode = ShadeMode::kNone;
  shading.lines = true;
  std::optional<WindowEdges> fit = FittedWindow(shaded ? DrawPicture(program, state, view, nullptr) : shown);
  for (int step = 0; fit && step < kMostSteps; ++step) {
    view.x1 = fit->x1;
    view.x2 = fit->x2;
    view.y1 = fit->y1;
    const Picture again = DrawPicture(program, state, view, nullptr);
    const std::optional<WindowEdges> next = FittedWindow(again);
    if (again.fault || !next) break;
    const double width = fit->x2 - fit->x1;
    const bool settled = std::fabs((next->x2 - next->x1) - width) <= kSettled * width;
    fit = next;
    if (settled) break;
  }
  return fit;
}

double SettledFitWidth(const ProgramRecord& program, const SurfaceState& state, ViewState view,
                       const Picture& shown) {
  const std::optional<WindowEdges> fitted = SettledFit(program, state, view, shown);
  return fitted ? fitted->x2 - fitted->x1 : 0;
}
