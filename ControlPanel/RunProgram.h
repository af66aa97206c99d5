#pragma once

#include <string_view>

#include "surfaces/SurfaceModule.h"

// Starts the named program's control panel (which creates the view window)
// and runs the event loop; F1 in either window opens the program's help.
// Without a display, or with one that cannot be opened, it says so and
// returns 1.
int RunProgram(int argc, char** argv, std::string_view program, const SurfaceModule& module);
