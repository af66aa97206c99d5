#include "SameFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Linux's own limit on the links followed in one name.
constexpr int kMaxLinksFollowed = 40;

// The absolute name with every symbolic link resolved, or nothing.
QByteArray Resolved(const QByteArray& path) {
  char* resolved = ::realpath(path.constData(), nullptr);
  if (!resolved) return {};
  QByteArray name(resolved);
  std::free(resolved);
  return name;
}

// Where the symbolic link at path points, as a name from here; nothing
// where path is no link.
QByteArray LinkTarget(const QByteArray& path) {
  QByteArray target(PATH_MAX, '\0');
  const ssize_t size = ::readlink(path.constData(), target.data(), std::size_t(target.size()));
  if (size <= 0) return {};
  target.truncate(size);
  const qsizetype slash = path.lastIndexOf('/');
  return target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
}

// The file an output path writes: an existing file by its resolved name, a
// new one by its resolved folder and its own name. A link to a file not
// there yet (where realpath stops) is followed by hand: writing through it
// makes its target.
QByteArray FileOf(QByteArray path) {
  for (int links = 0; links < kMaxLinksFollowed; ++links) {
    if (QByteArray existing = Resolved(path); !existing.isEmpty()) return existing;
    QByteArray target = LinkTarget(path);
    if (target.isEmpty()) break;
    path = std::move(target);
  }
  const qsizetype slash = path.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
  const QByteArray resolved_folder = Resolved(folder);
  if (resolved_folder.isEmpty()) return path;  // no such folder: the write will say so
  return resolved_folder + (resolved_folder.endsWith('/') ? "" : "/") + path.mid(slash + 1);
}

}  // namespace

bool NameTheSameFile(const QByteArray& a, const QByteArray& b) {
  // Two files that exist are one when they are one inode: names apart, hard links are one file.
  struct stat file_a{}, file_b{};
  if (::stat(a.constData(), &file_a) == 0 && ::stat(b.constData(), &file_b) == 0)
    return file_a.st_dev == file_b.st_dev && file_a.st_ino == file_b.st_ino;
  return FileOf(a) == FileOf(b);
}
