/*
 * Runs one program from the display check to the end of its event loop. PlatformStart covers the
 * making of QApplication; after that the panel is built, extended and shown. If the benchmark
 * variable is set, a filter on both windows ends the loop after their first paints.
 */
#include "RunProgram.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "ControlPanel.h"
#include "FirstPaintReport.h"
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

// For the start-up benchmark: reports when every watched window has painted
// for the first time, and ends the program.
class ExitAfterFirstPaint : public QObject {
 public:
  explicit ExitAfterFirstPaint(std::initializer_list<QWidget*> windows) {
    for (QWidget* window : windows) {
      window->installEventFilter(this);
      ++waiting_;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The insertion succeeds only for a window's first paint, so with two windows waiting_ goes
    // from 2 to 1 to 0 and repaints do not count.
    if (event->type() == QEvent::Paint && watched->isWidgetType() && painted_.insert(watched).second &&
        --waiting_ == 0)
      QTimer::singleShot(0, [] {  // runs once the paint has been flushed
        ReportFirstPaint();
        QCoreApplication::exit(0);
      });
    return false;
  }

 private:
  std::set<QObject*> painted_;
  int waiting_ = 0;
};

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
