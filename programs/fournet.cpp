/*
 * Starts fournet by passing its name and surface module to RunProgram.
 */
#include "ControlPanel/RunProgram.h"
#include "surfaces/Fournet.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, "fournet", fournet::kModule); }
