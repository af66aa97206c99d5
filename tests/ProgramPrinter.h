#pragma once

#include <ostream>

#include "ProgramTable/ProgramTable.h"

// A program as a test parameter prints as its name.
inline void PrintTo(const ProgramRecord& program, std::ostream* out) { *out << program.name; }
