#pragma once

#include "SurfaceCover.h"
#include "surfaces/SurfaceModule.h"

// A program's patches as jets: the derivatives their bases give, never
// differences of points. The module's own jets where it has them, else
// ProbedJets.
JetSource JetsOf(const SurfaceModule& module, const SurfaceState& state);

// Each jet from the patch's probe, term by term: the reference.
JetSource ProbedJets(const SurfaceModule& module, const SurfaceState& state);
