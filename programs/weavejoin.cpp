/*
 * Starts weavejoin by passing its name and surface module to RunProgram.
 */
#include "ControlPanel/RunProgram.h"
#include "surfaces/Weavejoin.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, "weavejoin", weavejoin::kModule); }
