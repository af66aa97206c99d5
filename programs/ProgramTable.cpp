/*
 * Ties each program name to its panel settings and surface module, and finds a record by name. The
 * table is built on the first call and lives until exit, so pointers to its records stay valid.
 */
#include "ProgramTable.h"

#include "surfaces/Anynet.h"
#include "surfaces/Cornerweave.h"
#include "surfaces/Edgeweave.h"
#include "surfaces/Fournet.h"
#include "surfaces/Massnet.h"
#include "surfaces/Netjoin.h"
#include "surfaces/Tangentgrid.h"
#include "surfaces/Weavejoin.h"

const std::vector<ProgramRecord>& AllPrograms() {
  // The same name keys both columns: a new entry needs panel settings under it, since the lookup's
  // result is dereferenced here.
  static const std::vector<ProgramRecord> kPrograms = {
      {"fournet", *FindPanelSettings("fournet"), fournet::kModule},
      {"anynet", *FindPanelSettings("anynet"), anynet::kModule},
      {"massnet", *FindPanelSettings("massnet"), massnet::kModule},
      {"netjoin", *FindPanelSettings("netjoin"), netjoin::kModule},
      {"tangentgrid", *FindPanelSettings("tangentgrid"), tangentgrid::kModule},
      {"cornerweave", *FindPanelSettings("cornerweave"), cornerweave::kModule},
      {"weavejoin", *FindPanelSettings("weavejoin"), weavejoin::kModule},
      {"edgeweave", *FindPanelSettings("edgeweave"), edgeweave::kModule},
  };
  return kPrograms;
}

// Linear search by exact, case-sensitive match.
const ProgramRecord* FindProgram(std::string_view name) {
  for (const ProgramRecord& record : AllPrograms())
    if (record.name == name) return &record;
  return nullptr;
}
