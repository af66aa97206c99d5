#pragma once

// The named program of the table, run with its command line: every
// program's main is this call.
int ProgramMain(const char* name, int argc, char** argv);
