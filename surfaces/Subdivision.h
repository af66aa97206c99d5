#pragma once

#include "PointConstruction.h"

struct SurfaceModule;
struct SurfaceState;

// A Bezier patch cut in two at t along u (or v): the two side nets of de
// Casteljau's scheme at the cut, each a Bezier net of the same degrees. The
// first half is the patch over [0, t] in that parameter, the second over
// [t, 1]; a rational patch's halves carry their weights.
struct SplitNets {
  SchemeNet first, second;
};

// The halves of the module's patch (0 or 1) cut at t along u (along_u) or v.
// Throws std::invalid_argument where the module's patches are not Bezier
// patches (SurfaceModule::bezier_patches) or there is no such patch.
SplitNets SplitPatch(const SurfaceModule& module, const SurfaceState& state, int patch, double t,
                     bool along_u);

// The halves read off a construction that ran along the cut's parameter
// first: its first step is the net, and the next ones the levels along it.
SplitNets SideNets(const PointConstruction& construction, bool along_u);
