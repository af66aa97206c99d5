// Every program's entry point, built once per name with PROGRAM_NAME set to
// it: the program table says the rest.
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "ControlPanel/RunProgram.h"
#include "Explore/Explorer.h"
#include "Help/HelpKey.h"
#include "Explore/SceneOfPanel.h"
#include "ProgramTable/ProgramTable.h"

namespace {

// This text is itself a printf format: %1$s takes the program name by position, and a literal
// percent sign added here would have to be doubled.
const char* const kHelp =
    "usage: %1$s [--scene FILE]\n"
    "\n"
    "Opens the control panel and the view window. Press Start to draw.\n"
    "\n"
    "  --scene FILE   start with the view and data of a scene file\n"
    "                 (Start draws it; see docs/scenes.md)\n"
    "\n"
    "In the view window, once Start has drawn:\n"
    "  drag with the left button   turn the view (about half a degree a pixel)\n"
    "  wheel, + and -              zoom about the point under the cursor\n"
    "  arrow keys                  turn by one degree\n"
    "  Home                        the starting angles and window again\n"
    "  click on the surface        the probe at the nearest mesh point\n"
    "  right button                menu: Edit data (Ctrl+E), Open scene (Ctrl+O),\n"
    "                              Save scene (Ctrl+S), Export picture\n"
    "                              (Ctrl+Shift+E), Reset view, Probe (Ctrl+P),\n"
    "                              Seam inspector (Ctrl+J, joined patches),\n"
    "                              the overlays, the colour-blind-safe palette,\n"
    "                              About this surface\n"
    "  F1                          this program's help\n";

// Returns the exit code 2 so that a caller can print the problem and leave main in one statement.
int Usage(const char* problem) {
  std::fprintf(stderr, "%s: %s\nusage: %s [--scene FILE] (see %s --help)\n", PROGRAM_NAME, problem,
               PROGRAM_NAME, PROGRAM_NAME);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Looked up before the options are parsed, because reading a scene file needs the program's
  // record.
  const ProgramRecord* program = FindProgram(PROGRAM_NAME);
  if (!program) {
    std::fprintf(stderr, "%s: not in the program table\n", PROGRAM_NAME);
    return 1;
  }
  std::optional<Scene> scene;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      // Help must stand alone: with any second argument the count is not 2 and the call ends as a
      // usage error.
      if (argc != 2) return Usage("--help takes nothing else");
      std::printf(kHelp, PROGRAM_NAME);
      return 0;
    }
    if (std::strcmp(argv[i], "--scene") != 0) return Usage((std::string("unknown option: ") + argv[i]).c_str());
    if (scene) return Usage("--scene given twice");
    // Checked before argv[++i] below steps onto the file name; that step also makes the loop
    // resume after the name. For "--scene a", argc is 3 and i is 1, so 2 >= 3 is false and argv[2]
    // is read.
    if (i + 1 >= argc) return Usage("--scene needs a file");
    QString error;
    scene = ReadSceneFile(QFile::decodeName(argv[++i]), *program, &error);
    if (!scene) {
      std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, error.toLocal8Bit().constData());
      return 2;
    }
  }
  // With a count of 1, only argv[0] is announced further on.
  int qt_argc = 1;  // the options are this program's, not Qt's
  // The setup callback puts the scene into the panel at once but defers the rest. The inner lambda
  // outlives this callback's run, so it copies the program pointer; with the panel as context
  // object, Qt drops the call if the panel is destroyed first.
  return RunProgram(qt_argc, argv, *program, [&](TControl_Panel& panel) {
                      if (scene) PutSceneIntoPanel(*scene, panel);
                      // The view's input, menu and help attach once the event loop runs:
                      // nobody presses a key before the windows are up, and the first
                      // frame does not wait for them.
                      QTimer::singleShot(0, &panel, [&panel, program] {
                        // The callable returned here also serves the menu entry below, so the key
                        // and the menu open the same help.
                        const auto open_help = AddHelpKey(program->name, {&panel, &panel.Draw3D()});
                        auto* explorer = new Explorer(panel, *program);
                        explorer->AddAction("About this surface…", {}, open_help);
                      });
                    });
}
