#include "ProgramMain.h"

#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "ControlPanel/RunProgram.h"
#include "Explore/Explorer.h"
#include "Help/HelpKey.h"
#include "Explore/SceneOfPanel.h"
#include "Scenes/EscapedUtf8.h"
#include "Explore/WindowPlaces.h"
#include "ProgramTable/ProgramTable.h"

namespace {

const char* const kHelp =
    "usage: %1$s [--scene FILE]\n"
    "\n"
    "Opens the control panel and the view window. Press Start to draw.\n"
    "\n"
    "  --scene FILE   start with the view and data of a scene file, what it\n"
    "                 shows and its task (Start draws it; see docs/scenes.md)\n"
    "\n"
    "In the view window, once Start has drawn:\n"
    "  drag with the left button   turn the surface with the hand (half a degree\n"
    "                              a pixel), all the way round\n"
    "  wheel, + and -              zoom about the point under the cursor\n"
    "  arrow keys                  turn by one degree\n"
    "  F                           fit the whole picture into the window\n"
    "  Home                        the starting angles and window again\n"
    "  (the keys reach the view while the pointer is over it, with no click,\n"
    "  unless the panel's keyboard is in a box you type into)\n"
    "  click on the surface        the probe at the nearest mesh point\n"
    "  right button                menu: Edit data (Ctrl+E), Open scene (Ctrl+O),\n"
    "                              Save scene (Ctrl+S), Export picture\n"
    "                              (Ctrl+Shift+E), Reset view, Fit, Probe (Ctrl+P),\n"
    "                              Seam inspector (Ctrl+J, joined patches),\n"
    "                              the overlays, the colour-blind-safe palette,\n"
    "                              Tidy windows, About this surface\n"
    "In the control panel, the right button on its ground: Show view window\n"
    "(after it was closed), Tidy windows (the panel beside the view).\n"
    "  F1                          this program's help\n";

// Prints the problem and a short usage line to stderr; its result is the exit code for ProgramMain
// to return.
int Usage(const char* name, const char* problem) {
  std::fprintf(stderr, "%s: %s\nusage: %s [--scene FILE] (see %s --help)\n", name, problem, name,
               name);
  return 2;
}

}  // namespace

int ProgramMain(const char* name, int argc, char** argv) {
  const ProgramRecord* program = FindProgram(name);
  if (!program) {
    std::fprintf(stderr, "%s: not in the program table\n", name);
    return 1;
  }
  std::optional<Scene> scene;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      if (argc != 2) return Usage(name, "--help takes nothing else");
      std::printf(kHelp, name);
      return 0;
    }
    if (std::strcmp(argv[i], "--scene") != 0) return Usage(name, ("unknown option: " + ShownUtf8(argv[i])).c_str());
    if (scene) return Usage(name, "--scene given twice");
    if (i + 1 >= argc) return Usage(name, "--scene needs a file");
    QString error;
    scene = ReadSceneFile(QByteArray(argv[++i]), *program, &error);
    if (!scene) {
      std::fprintf(stderr, "%s: %s\n", name, error.toLocal8Bit().constData());
      return 2;
    }
  }
  int qt_argc = 1;  // the options are this program's, not Qt's
  return RunProgram(qt_argc, argv, *program, [&](TControl_Panel& panel) {
                      if (scene) PutSceneIntoPanel(*scene, panel);
                      // The view's input, menu and help attach once the event loop runs:
                      // nobody presses a key before the windows are up, and the first
                      // frame does not wait for them.
                      QTimer::singleShot(0, &panel, [&panel, program, &scene] {
                        const auto open_help =
                            AddHelpKey(program->name, {&panel, &panel.Draw3D()},
                                       [&panel](const QString& link) {
                                         if (link == kShowViewLink) ShowViewWindow(panel);
                                       });
                        auto* explorer = new Explorer(panel, *program);
                        explorer->AddAction("About this surface…", {}, open_help);
                        if (scene) explorer->TakeSceneAdditions(*scene);
                      });
                    });
}
