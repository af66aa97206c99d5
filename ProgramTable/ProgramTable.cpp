#include "ProgramTable.h"

// The rows, written from programs.json at configure time.
#include "ProgramRows.inc"

const std::vector<ProgramRecord>& AllPrograms() {
  static const std::vector<ProgramRecord> kPrograms = ProgramRows();
  return kPrograms;
}

// Compares names exactly, letter case included. The pointer leads into the static list, so the
// caller must not delete it.
const ProgramRecord* FindProgram(std::string_view name) {
  for (const ProgramRecord& record : AllPrograms())
    if (record.name == name) return &record;
  return nullptr;
}
