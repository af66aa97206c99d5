#pragma once

#include <string>

#include "ProgramTable/ProgramTable.h"
#include "ViewState.h"

// One line beneath a fault's own text: what in the state or the view caused
// it and how to go on. `fault` is the fault's text (FloatFault's), `started`
// whether Start has read the panel yet, `view_shown` whether the view window
// is open (its keys reach nothing once it is closed); state and view are
// those the faulty picture was drawn from.
std::string FaultAdvice(const std::string& fault, const ProgramRecord& program,
                        const SurfaceState& state, const ViewState& view, bool started, bool view_shown);
