/*
 * Keeps the starting window placement, captions, edit texts and angles of the programs in one
 * table and finds an entry by program name. The table is built on the first call and never changes
 * afterwards, so references and pointers to its entries stay valid while the program runs. An
 * unknown name gives null.
 */
#include "PanelSettings.h"

namespace {
constexpr std::string_view kParametricView = "Orthographical Axonometry of Parametric Surface";
}

const std::vector<PanelSettings>& AllPanelSettings() {
  // Entries are filled by position, so their values must follow the order of the fields in
  // PanelSettings; values left off at the end take their defaults.
  static const std::vector<PanelSettings> kSettings = {
      {"edgeweave", "Border Coons Surface - Control Panel", 210, 103, 306, 140, "-1", "1", "-1",
       "1", 20, 30, kParametricView},
      {"weavejoin", "Smooth Connect of CS - Control Panel", 193, 115, 306, 140, "-3", "3", "-2",
       "4", 30, 20, kParametricView},
      {"cornerweave", "Coons Surface - Control Panel", 81, 110, 306, 140, "-2", "2", "-1", "3",
       20, 30, kParametricView},
      {"anynet", "General Beziere Surface - Control Panel", 141, 109, 346, 140, "-400", "400",
       "-400", "406", 20, 30, "Orthographical Axonometry of General Beziere Surface"},
      {"massnet", "Beziere Raional Surface - Control Panel", 56, 79, 312, 285, "-300", "300",
       "-300", "306", 20, 30, kParametricView, true},
      {"netjoin", "Smooth Connect - Control Panel", 71, 98, 306, 140, "-300", "300", "-300",
       "306", 20, 30, "Smooth Connect of Beziere Bicubic Plane"},
      {"fournet", "Beziere Bicubic Surface - Control Panel", 141, 109, 312, 140, "-300", "300",
       "-200", "406", 20, 30, kParametricView},
      {"tangentgrid", "Beziere Bicubic Surface - Control Panel", 141, 109, 312, 140, "-300",
       "300", "-300", "306", 20, 30, "Orthographical Axonometry of Ferguson Surface"},
  };
  return kSettings;
}

const PanelSettings* FindPanelSettings(std::string_view program) {
  for (const PanelSettings& settings : AllPanelSettings())
    if (settings.program == program) return &settings;
  return nullptr;
}
