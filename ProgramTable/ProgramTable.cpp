/*
 * Holds the fixed table of programs and looks a program up by name. Each record ties a name and
 * its panel settings to a surface module, and FindProgram searches the same list that AllPrograms
 * returns. The list is built once, so references and pointers to its records stay valid while the
 * program runs.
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

namespace {
// The view caption that several programs share.
constexpr std::string_view kParametricView = "Orthographical Axonometry of Parametric Surface";
}

// The values are matched to PanelSettings by position, so a new field in the middle would shift
// those after it. For fournet, 141 and 109 place the panel, 312 and 140 size it, and 20 and 30 are
// its start angles. Only massnet gives the last value, true; the others fall back on weight_grid =
// false.
const std::vector<ProgramRecord>& AllPrograms() {
  // Panel: caption, left, top, width, height, x1, x2, y1, y2 texts, alfa,
  // beta, view caption, weight grid.
  static const std::vector<ProgramRecord> kPrograms = {
      {"fournet",
       {"Beziere Bicubic Surface - Control Panel", 141, 109, 312, 140, "-300", "300", "-200",
        "406", 20, 30, kParametricView},
       fournet::kModule},
      {"anynet",
       {"General Beziere Surface - Control Panel", 141, 109, 346, 140, "-400", "400", "-400",
        "406", 20, 30, "Orthographical Axonometry of General Beziere Surface"},
       anynet::kModule},
      {"massnet",
       {"Beziere Raional Surface - Control Panel", 56, 79, 312, 285, "-300", "300", "-300",
        "306", 20, 30, kParametricView, true},
       massnet::kModule},
      {"netjoin",
       {"Smooth Connect - Control Panel", 71, 98, 306, 140, "-300", "300", "-300", "306", 20, 30,
        "Smooth Connect of Beziere Bicubic Plane"},
       netjoin::kModule},
      {"tangentgrid",
       {"Beziere Bicubic Surface - Control Panel", 141, 109, 312, 140, "-300", "300", "-300",
        "306", 20, 30, "Orthographical Axonometry of Ferguson Surface"},
       tangentgrid::kModule},
      {"cornerweave",
       {"Coons Surface - Control Panel", 81, 110, 306, 140, "-2", "2", "-1", "3", 20, 30,
        kParametricView},
       cornerweave::kModule},
      {"weavejoin",
       {"Smooth Connect of CS - Control Panel", 193, 115, 306, 140, "-3", "3", "-2", "4", 30, 20,
        kParametricView},
       weavejoin::kModule},
      {"edgeweave",
       {"Border Coons Surface - Control Panel", 210, 103, 306, 140, "-1", "1", "-1", "1", 20, 30,
        kParametricView},
       edgeweave::kModule},
  };
  return kPrograms;
}

// Compares names exactly, letter case included. The pointer leads into the static list, so the
// caller must not delete it.
const ProgramRecord* FindProgram(std::string_view name) {
  for (const ProgramRecord& record : AllPrograms())
    if (record.name == name) return &record;
  return nullptr;
}
