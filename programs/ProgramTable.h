#pragma once

#include <string_view>
#include <vector>

#include "ControlPanel/PanelSettings.h"
#include "surfaces/SurfaceModule.h"

// Every program that exists: its name, panel settings and surface module.
// The renderer, the tests and the benchmarks reach the programs through it.
struct ProgramRecord {
  std::string_view name;
  const PanelSettings& settings;
  const SurfaceModule& module;
};

const std::vector<ProgramRecord>& AllPrograms();
// The named program, or nullptr.
const ProgramRecord* FindProgram(std::string_view name);
