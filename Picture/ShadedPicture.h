#pragma once

#include "Picture.h"
#include "Shading/Shading.h"
#include "surfaces/Palette.h"

// Puts the shaded surface under the picture's lines (or in their place), as
// the picture's view maps it, with a legend for the curvature maps; kept
// apart in picture.shading too. Without the lines, the picture's calls go.
// A picture that set no window is left as it is. May throw FloatFault.
// Draws the curvature combs the shading asks for, over the picture.
void DrawCurvatureCombs(TDraw3D& view, const SurfaceModule& module, const SurfaceState& state,
                        const Shading& shading);

void ShadePicture(Picture& picture, const SurfaceModule& module, const SurfaceState& state,
                  const Shading& shading, Palette palette);
