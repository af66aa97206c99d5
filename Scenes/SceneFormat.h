#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ProgramTable/ProgramTable.h"
#include "SceneShows.h"
#include "Task.h"

// Scene files' format (docs/scenes.md) without Qt: the desktop programs, the
// renderer and the web page read and write scenes here.

// What a scene fixes of the view: the angle spin edits' values and the world
// window's left, right and bottom edges (the top one follows from the image).
struct SceneView {
  int alfa = 0, beta = 0;
  double x1 = 0, x2 = 0, y1 = 0;
};

// A program, its view and its data: what a teacher hands out and a student
// hands back. A scene file is the JSON form of it.
struct Scene {
  std::string program;
  SceneView view;
  SurfaceData data;
  std::optional<WeightSpinValues> weights;  // the weight spin edits, where the program has them
  SceneShows shows;                         // what the view shows over the picture
  std::optional<Task> task;                 // an exercise on the scene's data
};

// The largest scene file read.
inline constexpr int kMaxSceneFileBytes = 1 << 20;

// The program's own scene: its start view, its built-in data, weights at 100.
Scene BuiltInScene(const ProgramRecord& program);

// The scene in its file form: UTF-8 JSON, numbers in the shortest text that
// reads back to the same value, a row of a table a line.
std::string SceneText(const Scene& scene);

// A scene file's text checked whole for the program; on a fault, nothing and
// the field that is wrong ("net[2][3][1]: not a number"), the file's own
// text in it escaped.
std::optional<Scene> ReadSceneText(std::string_view json, const ProgramRecord& program,
                                   std::string* error);

// A scene file's text checked whole for the program it names.
std::optional<Scene> ReadAnySceneText(std::string_view json, std::string* error);

// The first field a scene file cannot hold, named as the reader names it,
// and why ("view.x1: infinite, and a scene holds finite numbers only"): a
// number that is not finite, which JSON cannot write. Nothing if none.
std::optional<std::string> UnsavableSceneField(const Scene& scene);
