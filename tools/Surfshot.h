#pragma once

#include <cstdio>

// The renderer, whole, for one command line (argv[0] its name): what it
// prints goes to out (--help) and err. It makes the QApplication it needs
// when there is none, so it runs as often as called inside a process that
// has one. Returns the exit status: 0 done, 1 a floating-point fault or a
// file not written, 2 a bad command line.
int SurfshotMain(int argc, char** argv, std::FILE* out = stdout, std::FILE* err = stderr);

inline constexpr int kSurfshotDone = 0;
inline constexpr int kSurfshotFault = 1;  // a floating-point fault or a file not written
inline constexpr int kSurfshotUsage = 2;
