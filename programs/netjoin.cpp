/*
 * Starts netjoin by passing its name and surface module to RunProgram.
 */
#include "ControlPanel/RunProgram.h"
#include "surfaces/Netjoin.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, "netjoin", netjoin::kModule); }
