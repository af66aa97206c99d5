#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

#include "SceneFormat.h"

// Scene files for the desktop programs and the renderer: the format
// (SceneFormat.h) with Qt's texts, and the files read and written.

// The scene in its file form (SceneText).
QByteArray SceneJson(const Scene& scene);

// A scene file's text checked whole for the program; on a fault, nothing and
// the field that is wrong ("net[2][3][1]: not a number").
std::optional<Scene> ParseScene(const QByteArray& json, const ProgramRecord& program,
                                QString* error);

// Reads and checks a scene file for the program. The error names the file;
// one that is not a regular file (a FIFO, say) is refused without waiting.
// path: bytes, as the system takes them, so that a name that is not UTF-8
// opens too.
std::optional<Scene> ReadSceneFile(const QByteArray& path, const ProgramRecord& program,
                                   QString* error);

// The same for a name as Qt holds it (from a file dialog): the file that
// NameOnDisk finds for it.
std::optional<Scene> ReadSceneFile(const QString& path, const ProgramRecord& program,
                                   QString* error);

// The bytes of the file a name held as text stands for. Qt reads a file
// name that is not UTF-8 with U+FFFD for each byte it cannot read, which
// names no file: such a name is matched against its folder's own names,
// and the one file that reads as it is taken. Otherwise the name's UTF-8.
QByteArray NameOnDisk(const QString& path);

// Reads and checks a scene file for the program it names; the error names
// the field alone, not the file.
std::optional<Scene> ReadAnySceneFile(const QByteArray& path, QString* error);

// The first field a scene file cannot hold (UnsavableSceneField).
std::optional<QString> UnsavableField(const Scene& scene);

// Writes the scene's file whole (Export/WholeFile.h), unless a field cannot
// be held (the file that was there stays as it was); the fault, or nothing.
// path: bytes, as the system takes them.
std::optional<QString> WriteSceneFile(const QByteArray& path, const Scene& scene);
