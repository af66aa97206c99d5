/*
 * Starts massnet by passing its name and surface module to RunProgram.
 */
#include "ControlPanel/RunProgram.h"
#include "surfaces/Massnet.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, "massnet", massnet::kModule); }
