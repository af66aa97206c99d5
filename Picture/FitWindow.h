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

// The width of FittedWindow(picture); 0 when there is none.
double FittedWidth(const Picture& picture);
