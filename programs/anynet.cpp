/*
 * Starts anynet by passing its name and surface module to RunProgram.
 */
#include "ControlPanel/RunProgram.h"
#include "surfaces/Anynet.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, "anynet", anynet::kModule); }
