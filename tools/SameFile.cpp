#include "SameFile.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The absolute name with every symbolic link resolved, or nothing.
QByteArray Resolved(const QByteArray& path) {
  char* resolved = ::realpath(path.constData(), nullptr);
  if (!resolved) return {};
  QByteArray name(resolved);
  std::free(resolved);
  return name;
}

// The file an output path writes: an existing file by its resolved name, a
// new one by its resolved folder and its own name.
QByteArray FileOf(const QByteArray& path) {
  if (QByteArray existing = Resolved(path); !existing.isEmpty()) return existing;
  const qsizetype slash = path.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
  const QByteArray resolved_folder = Resolved(folder);
  if (resolved_folder.isEmpty()) return path;  // no such folder: the write will say so
  return resolved_folder + (resolved_folder.endsWith('/') ? "" : "/") + path.mid(slash + 1);
}

}  // namespace

bool NameTheSameFile(const QByteArray& a, const QByteArray& b) { return FileOf(a) == FileOf(b); }
