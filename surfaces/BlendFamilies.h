#pragma once

#include "SurfaceModule.h"

// The blending functions of the polynomial patches, the same along u and v.
extern const BlendFamily kCubicBernsteinBlends;
extern const BlendFamily kHermiteBlends;
extern const BlendFamily kCoonsCubicBlends;
// edgeweave's: 1 - t and t.
extern const BlendFamily kCoonsLinearBlends;
