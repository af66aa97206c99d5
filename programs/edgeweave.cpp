/*
 * Starts edgeweave by passing its name and surface module to RunProgram.
 */
#include "ControlPanel/RunProgram.h"
#include "surfaces/Edgeweave.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, "edgeweave", edgeweave::kModule); }
