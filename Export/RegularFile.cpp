#include "RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString TooLarge(qint64 max_bytes) { return QString("larger than %1 bytes").arg(max_bytes); }

}  // namespace

std::optional<QString> NotARegularFile(mode_t mode) {
  const char* kind = S_ISREG(mode)    ? nullptr
                     : S_ISDIR(mode)  ? "a folder"
                     : S_ISFIFO(mode) ? "a FIFO"
                     : S_ISSOCK(mode) ? "a socket"
                     : S_ISLNK(mode)  ? "a symbolic link"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                      : "a special file";
  if (!kind) return std::nullopt;
  return QString(kind) + ", not a regular file";
}

std::optional<QString> DeletedFolder(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
  // A deleted folder still open as the working folder has no name left.
  struct stat status{};
  if (::stat(folder.constData(), &status) != 0 || status.st_nlink != 0) return std::nullopt;
  return QString(folder == "." ? "the working folder has been deleted" : "its folder has been deleted");
}

std::optional<QByteArray> ReadRegularFile(const QByteArray& path, qint64 max_bytes, QString* problem) {
  // Looked at before it is opened: opening a socket fails with a reason that
  // does not say what it is, and opening a device may act on it.
  struct stat status{};
  if (::stat(path.constData(), &status) != 0) {
    const int error = errno;
    *problem = DeletedFolder(path).value_or(SystemError(error));
    return std::nullopt;
  }
  if (std::optional<QString> kind = NotARegularFile(status.st_mode)) {
    *problem = *kind;
    return std::nullopt;
  }
  // Non-blocking, and checked again on what was opened: the name may have
  // been given to a FIFO in between, whose opening would wait for a writer.
  const int file = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) {
    *problem = SystemError(errno);
    return std::nullopt;
  }
  std::optional<QByteArray> bytes;
  if (::fstat(file, &status) != 0) {
    *problem = SystemError(errno);
  } else if (std::optional<QString> kind = NotARegularFile(status.st_mode)) {
    *problem = *kind;
  } else if (status.st_size > max_bytes) {
    *problem = TooLarge(max_bytes);
  } else {
    // One byte more than allowed shows a file that grew since fstat.
    QByteArray read(max_bytes + 1, '\0');
    qint64 size = 0;
    int read_error = 0;
    while (size < read.size()) {
      const ssize_t n = ::read(file, read.data() + size, std::size_t(read.size() - size));
      if (n > 0) size += n;
      else if (n < 0 && errno == EINTR) continue;
      else {
        if (n < 0) read_error = errno;
        break;
      }
    }
    if (read_error) *problem = SystemError(read_error);
    else if (size > max_bytes) *problem = TooLarge(max_bytes);
    else bytes = read.left(size);
  }
  ::close(file);
  return bytes;
}
