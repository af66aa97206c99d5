// surfshot: draws a program's picture without a window, through the same
// path as its Start button, and writes it as PNG, SVG, OBJ or a call log.
#include "Surfshot.h"

int main(int argc, char** argv) { return SurfshotMain(argc, argv); }
