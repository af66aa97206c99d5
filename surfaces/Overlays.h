#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "OverlayColors.h"
#include "SurfaceModule.h"

// Every overlay the module's picture can show, in drawing order: the
// program's own, then the common ones that apply to it (normals, net-points,
// split-u, split-v, construction, probe, seam).
std::vector<const ConstructionOverlay*> OverlaysOf(const SurfaceModule& module);
// The named overlay of the module, or null.
const ConstructionOverlay* FindOverlay(const SurfaceModule& module, std::string_view name);

// Draws the enabled overlays that go under the picture (or over it), in
// drawing order, each in its own call group; the pen width is restored after
// each, so the picture that follows draws as it always does.
void DrawOverlays(TDraw3D& view, const OverlayContext& context,
                  const std::vector<std::string>& enabled, bool under_picture);

// The common overlays the construction windows turn on: the probe's mark
// and arrows, and the seam's derivatives; and the net's points, which the
// point drag takes where a picture does not draw them.
inline constexpr std::string_view kProbeOverlay = "probe";
inline constexpr std::string_view kSeamOverlay = "seam";
inline constexpr std::string_view kNetPointsOverlay = "net-points";
// How the probe's point is built, drawn while its steps are shown.
inline constexpr std::string_view kConstructionOverlay = "construction";

// The common overlays' colours and sizes, for the tests.
inline constexpr Rgb kNormalColor{60, 60, 60};  // darker than the marks: seen over a mesh
inline constexpr Rgb kNetPointColor = kOverlayGrey;
inline constexpr Rgb kProbePointColor = kOverlayGrey;
inline constexpr Rgb kProbeDuColor = kOverlayMagenta;
inline constexpr Rgb kProbeDvColor = kOverlayViolet;
// The principal directions at the probe's point: k1's (the larger
// curvature) and k2's, as short segments through it.
inline constexpr Rgb kPrincipalColor1 = kOverlayBrown;
inline constexpr Rgb kPrincipalColor2 = kOverlaySlate;
inline constexpr double kPrincipalLength = 0.16;  // of the window's width
inline constexpr Rgb kSeamFirstColor = kOverlayViolet;
inline constexpr Rgb kSeamSecondColor = kOverlayBrown;
// Normals on a 5 x 5 grid of every patch, a tenth of the window's width
// long, out of the side the viewer sees.
inline constexpr int kNormalGrid = 5;
inline constexpr double kNormalLength = 0.1;
inline constexpr int kNormalPenWidth = 2;
// Derivative arrows at a third of the vector: the length of a Bezier net's
// leg, so a cubic's arrows end on its net.
inline constexpr double kArrowScale = 1.0 / 3;
