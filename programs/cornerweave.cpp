/*
 * Starts cornerweave by passing its name and surface module to RunProgram.
 */
#include "ControlPanel/RunProgram.h"
#include "surfaces/Cornerweave.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, "cornerweave", cornerweave::kModule); }
