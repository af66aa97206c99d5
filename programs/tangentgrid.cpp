/*
 * Starts tangentgrid by passing its name and surface module to RunProgram.
 */
#include "ControlPanel/RunProgram.h"
#include "surfaces/Tangentgrid.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, "tangentgrid", tangentgrid::kModule); }
