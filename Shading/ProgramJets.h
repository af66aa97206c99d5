#pragma once

#include "SurfaceCover.h"
#include "surfaces/SurfaceModule.h"

// A program's patches as jets, from each patch's probe: the derivatives its
// basis gives, never differences of points.
JetSource JetsOf(const SurfaceModule& module, const SurfaceState& state);
