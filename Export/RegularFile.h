#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <optional>

// Scenes are read from, and pictures and scenes written to, regular files
// only: a FIFO would block the program until some other one writes or reads
// it, and a device, a socket or a folder holds no file to replace.

// What a file of this mode is, when it is not a regular file ("a FIFO, not
// a regular file"); nothing for a regular file.
std::optional<QString> NotARegularFile(mode_t mode);

// The whole of the regular file at path (bytes, as the system takes it), if
// it holds at most max_bytes; otherwise nothing, and why (the system's
// reason, what the file is instead, or its size). Never blocks on a FIFO.
std::optional<QByteArray> ReadRegularFile(const QByteArray& path, qint64 max_bytes, QString* problem);

// Why no file can be made or read in the folder of path when that folder has
// been deleted (the working folder, say, removed under the program, which
// holds on to it): "the working folder has been deleted" or "its folder has
// been deleted". The system would say "Operation not permitted" or "No such
// file or directory", which tells nothing of what happened. Nothing where the
// folder is there.
std::optional<QString> DeletedFolder(const QByteArray& path);
