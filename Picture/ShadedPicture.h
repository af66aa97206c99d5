#pragma once

#include <optional>
#include <vector>

#include "Graph3d/Draw3D.h"
#include "Graph3d/PictureLabel.h"
#include "Graph3d/Raster.h"
#include "Shading/Shading.h"
#include "surfaces/Palette.h"
#include "surfaces/SurfaceModule.h"

// The shaded surface alone (with its legend; none while moving) and the
// legend's texts.
struct ShadedUnderlay {
  std::optional<Raster> image;
  std::vector<PictureLabel> labels;
};

// Puts the shaded surface under the lines the engine has drawn so far (or,
// without the lines, in their place), as the engine maps model points, with
// a legend for the curvature maps. The engine's window and axonometry must
// be set. May throw FloatFault.
ShadedUnderlay ShadeUnderLines(TDraw3D& view, const SurfaceModule& module,
                               const SurfaceState& state, const Shading& shading, Palette palette);

// Draws the curvature combs the shading asks for, over the picture.
void DrawCurvatureCombs(TDraw3D& view, const SurfaceModule& module, const SurfaceState& state,
                        const Shading& shading);
