#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The one writer of every file the renderer and the programs write.
//
// Writes bytes to the file at path, whole or not at all: into a temporary
// file beside it that takes the path's name only once every byte is on the
// disk. When anything fails (a full disk, a short write, a quota, a folder
// that disappears) the file that was there stays as it was and no partial
// file is left; the reason comes back. A path that names a device or a pipe
// (/dev/stdout) is written straight into it, as nothing can replace it.
//
// path is the name as the system takes it: bytes, as given on a command
// line (QFile::encodeName of a name held as text), so a file name that is
// not UTF-8 is written under that very name (its folder's name must be
// UTF-8: Qt cannot reach the folder otherwise).
std::optional<QString> WriteWholeFile(const QByteArray& path, const QByteArray& bytes);

// The same, with the temporary file's device made by make_file for the name
// it is to be committed to: tests give it a device that fails.
using SaveFileMaker = std::function<std::unique_ptr<QSaveFile>(const QString& name)>;
std::optional<QString> WriteWholeFile(const QByteArray& path, const QByteArray& bytes,
                                      const SaveFileMaker& make_file);
