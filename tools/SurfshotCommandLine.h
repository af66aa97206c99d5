#pragma once

#include <QByteArray>

#include <string>
#include <variant>
#include <vector>

#include "Scenes/Scene.h"
#include "Export/Snapshot.h"
#include "ProgramTable/ProgramTable.h"

// The files one picture goes to, as given on the command line (bytes: the
// system's names); empty where not asked for.
struct OutputPaths {
  QByteArray png, svg, obj, calls;
};

// What a well-formed command line asks for.
struct SurfshotCommand {
  enum class Action { kHelp, kAll, kPicture, kCheck };
  Action action = Action::kPicture;
  QByteArray all_folder;                   // kAll: where every program's pictures go
  std::vector<QByteArray> check_files;     // kCheck: the scenes whose tasks are checked
  bool check_json = false;                 // kCheck: one JSON object a file
  bool probe_asked = false;                // kPicture: --probe given: the probe printed
  const ProgramRecord* program = nullptr;  // kPicture
  SnapshotInput input;                     // kPicture
  OutputPaths outputs;                     // kPicture
  // kPicture: the scene the options make (the built-in one, or the one read
  // with --scene, and the options over it), and where --save-scene puts it.
  Scene scene;
  QByteArray save_scene;
  // Whether anything is drawn: an output, the probe, the seam or a point's
  // construction.
  bool Draws() const;
};

// Why a command line is not well formed, naming the argument at fault.
struct UsageProblem {
  std::string text;
};

std::variant<SurfshotCommand, UsageProblem> ParseSurfshotCommandLine(int argc, char** argv);
