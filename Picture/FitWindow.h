#pragma once

#include <optional>

#include "Picture.h"
#include "ViewGestures.h"

// The share of the fitted picture's larger extent left blank on each side.
inline constexpr double kFitMargin = 0.05;

// The smallest window, centred on the picture, in which every point of the
// picture's drawing calls (net, surface, tangents, overlays: whatever it
// drew), projected as the picture projected it, lies with kFitMargin of its
// extent to spare on each side; its top edge follows from the image's shape
// as every picture derives it. None when the picture drew no finite point.
std::optional<WindowEdges> FittedWindow(const Picture& picture);

// The fitted window of the state's picture, settled: the marks and arrows a
// picture draws in proportion to its window (the net points' marks, the
// normals, the probe's and the picked point's marks) are counted at the size
// they have in the fitted window itself, not in the window `shown` was drawn
// in. So fitting a fitted picture changes nothing, and the fit of a zoomed
// picture is the fit of the unzoomed one. `shown` is the picture of the state
// in `view`; none as FittedWindow gives none.
std::optional<WindowEdges> SettledFit(const ProgramRecord& program, const SurfaceState& state,
                                      ViewState view, const Picture& shown);

// The width of SettledFit(...); 0 when there is none. The zoom's range is
// counted from it.
double SettledFitWidth(const ProgramRecord& program, const SurfaceState& state, ViewState view,
                       const Picture& shown);
