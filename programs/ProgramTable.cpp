#include "ProgramTable.h"

#include "surfaces/Fournet.h"

const std::vector<ProgramRecord>& AllPrograms() {
  static const std::vector<ProgramRecord> kPrograms = {
      {"fournet", *FindPanelSettings("fournet"), fournet::kModule},
  };
  return kPrograms;
}

const ProgramRecord* FindProgram(std::string_view name) {
  for (const ProgramRecord& record : AllPrograms())
    if (record.name == name) return &record;
  return nullptr;
}
