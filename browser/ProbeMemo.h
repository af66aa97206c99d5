#pragma once

#include "Picture/Inspect.h"
#include "ProgramTable/ProgramTable.h"
#include "surfaces/SurfaceState.h"

// The same data to the bit.
bool SameState(const SurfaceState& a, const SurfaceState& b);

// The probe of the program's state at the spot, kept until another is asked
// for: a step of the page's probe asks for the same one for its texts and
// for the picture's words, which on a large net is most of the step.
const Outcome<ProbeResult>& RememberedProbe(const ProgramRecord& program, const SurfaceState& state,
                                            const ProbeSpot& spot);
