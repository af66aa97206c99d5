#include "ProgramTable.h"

#include "surfaces/Anynet.h"
#include "surfaces/Cornerweave.h"
#include "surfaces/Edgeweave.h"
#include "surfaces/Fournet.h"
#include "surfaces/Tangentgrid.h"

const std::vector<ProgramRecord>& AllPrograms() {
  static const std::vector<ProgramRecord> kPrograms = {
      {"fournet", *FindPanelSettings("fournet"), fournet::kModule},
      {"anynet", *FindPanelSettings("anynet"), anynet::kModule},
      {"tangentgrid", *FindPanelSettings("tangentgrid"), tangentgrid::kModule},
      {"cornerweave", *FindPanelSettings("cornerweave"), cornerweave::kModule},
      {"edgeweave", *FindPanelSettings("edgeweave"), edgeweave::kModule},
  };
  return kPrograms;
}

const ProgramRecord* FindProgram(std::string_view name) {
  for (const ProgramRecord& record : AllPrograms())
    if (record.name == name) return &record;
  return nullptr;
}
