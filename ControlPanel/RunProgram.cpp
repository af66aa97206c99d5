#include "RunProgram.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ControlPanel.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int RunProgram(int argc, char** argv, std::string_view program, const SurfaceModule& module) {
  const std::string name(program);
  const PanelSettings* settings = FindPanelSettings(program);
  if (!settings) {
    std::fprintf(stderr, "%s: no panel settings\n", name.c_str());
    return 1;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "%s: no display to open its windows on (DISPLAY is not set).\n"
                 "Draw its picture without a window instead: surfshot %s --png %s.png\n",
                 name.c_str(), name.c_str(), name.c_str());
    return 1;
  }
  QApplication app(argc, argv);
  TControl_Panel panel(*settings, module);
  panel.show();
  return app.exec();
}
