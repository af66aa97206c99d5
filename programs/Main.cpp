// Every program's entry point, built once per name with PROGRAM_NAME set to
// it: the program table says the rest.
#include <cstdio>

#include "ControlPanel/RunProgram.h"
#include "ProgramTable.h"

int main(int argc, char** argv) {
  const ProgramRecord* program = FindProgram(PROGRAM_NAME);
  if (!program) {
    std::fprintf(stderr, "%s: not in the program table\n", PROGRAM_NAME);
    return 1;
  }
  return RunProgram(argc, argv, program->name, program->settings, program->module);
}
