#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

#include "ProgramTable/ProgramTable.h"

// What a scene fixes of the view: the angle spin edits' values and the world
// window's left, right and bottom edges (the top one follows from the image).
struct SceneView {
  int alfa = 0, beta = 0;
  double x1 = 0, x2 = 0, y1 = 0;
};

// A program, its view and its data: what a teacher hands out and a student
// hands back. A scene file is the JSON form of it (docs/scenes.md).
struct Scene {
  std::string program;
  SceneView view;
  SurfaceData data;
  std::optional<WeightSpinValues> weights;  // the weight spin edits, where the program has them
};

// The program's own scene: its start view, its built-in data, weights at 100.
Scene BuiltInScene(const ProgramRecord& program);

// The scene in its file form: UTF-8 JSON, numbers in the shortest text that
// reads back to the same value.
QByteArray SceneJson(const Scene& scene);

// A scene file's text checked whole for the program; on a fault, nothing and
// the field that is wrong ("net[2][3][1]: not a number").
std::optional<Scene> ParseScene(const QByteArray& json, const ProgramRecord& program,
                                QString* error);

// Reads and checks a scene file for the program. The error names the file.
std::optional<Scene> ReadSceneFile(const QString& path, const ProgramRecord& program,
                                   QString* error);

// The largest scene file read.
constexpr qint64 kMaxSceneFileBytes = 1 << 20;
