#pragma once

#include <string_view>
#include <vector>

#include "PanelSettings.h"
#include "surfaces/SurfaceModule.h"

// A program: its name, its panel's design values and its surface module,
// which brings its built-in data, its draw step and its patches' evaluators.
struct ProgramRecord {
  std::string_view name;
  PanelSettings settings;
  const SurfaceModule& module;
};

// Every program, in the order of ProgramTable/programs.json, the one list of
// programs. The shell's mains, the renderer, the tests and the benchmarks
// reach the programs through it.
const std::vector<ProgramRecord>& AllPrograms();
// The named program, or nullptr.
const ProgramRecord* FindProgram(std::string_view name);
