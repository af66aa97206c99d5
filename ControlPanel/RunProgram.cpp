#include "RunProgram.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ControlPanel.h"
#include "ExitAfterFirstPaint.h"
#include "PlatformStart.h"

namespace {

// An empty variable counts as unset. A display that is named but cannot be opened passes here and
// is left to PlatformStart.
bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramRecord& program, const PanelExtension& extend) {
  const std::string name(program.name);
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "%s: no display to open its windows on (DISPLAY is not set).\n"
                 "Draw its picture without a window instead: surfshot %s --png %s.png\n",
                 name.c_str(), name.c_str(), name.c_str());
    return 1;
  }
  PlatformStart platform_start(name);
  QApplication app(argc, argv);
  platform_start.Started();
  // Declared after app, so that its widgets are destroyed before QApplication, as Qt requires.
  TControl_Panel panel(program);
  if (extend) extend(panel);
  std::unique_ptr<ExitAfterFirstPaint> benchmark;
  if (qEnvironmentVariableIsSet("SURFACES_EXIT_AFTER_FIRST_PAINT"))
    benchmark = std::make_unique<ExitAfterFirstPaint>(
        std::initializer_list<QWidget*>{&panel, &panel.Draw3D()});
  panel.show();
  return app.exec();
}
