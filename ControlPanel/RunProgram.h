#pragma once

#include <functional>

#include "ProgramTable/ProgramTable.h"

class TControl_Panel;

// What a program adds to its panel before it is shown.
using PanelExtension = std::function<void(TControl_Panel& panel)>;

// Starts the program's control panel (which creates the view window) and
// runs the event loop. Without a display, or with one that cannot be opened,
// it says so and returns 1.
int RunProgram(int argc, char** argv, const ProgramRecord& program,
               const PanelExtension& extend = {});
