#include "WholeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include "RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Every byte into the open device, or the reason some did not arrive. A
// write may take only part (a disk that fills up takes what still fits and
// reports no error): the rest is written again until it is all taken or the
// device fails or takes nothing.
std::optional<QString> WriteAll(QFileDevice& file, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (file.error() != QFileDevice::NoError) return file.errorString();
    if (written < 0) return QString("the write failed");
    if (written == 0)
      return QString("only %1 of %2 bytes written").arg(done).arg(bytes.size());
    done += written;
  }
  if (!file.flush()) return file.errorString();
  return std::nullopt;
}

// The new file takes the old one's owner and group, where this process may
// give them (as root, or a group it is in), then its mode: in that order,
// as a change of owner clears the set-user-ID bit.
std::optional<QString> KeepOwnerAndMode(int file, const struct stat& old_file) {
  if (::fchown(file, old_file.st_uid, old_file.st_gid) != 0 && ::fchown(file, uid_t(-1), old_file.st_gid) != 0) {
    // This process's own then: it may not give the file away.
  }
  if (::fchmod(file, old_file.st_mode & 07777) != 0) return SystemError(errno);
  return std::nullopt;
}

// On any failure the temporary file goes with `file`, uncommitted. old_file:
// the file it replaces, if any.
std::optional<QString> Save(QSaveFile& file, const QByteArray& bytes, const struct stat* old_file) {
  // Unbuffered, a full disk shows at the write it stops; buffered, a small
  // file's bytes would reach the disk only inside commit(), which renames
  // the file even when that last flush fails.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  if (std::optional<QString> error = WriteAll(file, bytes)) return error;
  if (old_file)
    if (std::optional<QString> error = KeepOwnerAndMode(file.handle(), *old_file)) return error;
  // commit() syncs too but ignores the outcome; a write error the disk
  // reports late (a quota, a network disk) shows here.
  if (::fsync(file.handle()) != 0) return SystemError(errno);
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

// Qt 6 reads every file name as UTF-8 and so cannot name a file whose name
// is not. Such a file is saved whole under a name Qt can give it in the same
// folder, then takes its own name by one rename, which replaces the old file
// at once, as a commit does.
std::optional<QString> SaveUnderRawName(const QByteArray& path, const QByteArray& bytes,
                                        const struct stat* old_file, const SaveFileMaker& make_file) {
  const qsizetype slash = path.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
  const QString folder_name = QFile::decodeName(folder);
  if (QFile::encodeName(folder_name) != folder) return QString("the folder's name is not UTF-8");
  // The rename below would replace a symbolic link itself, not its target.
  struct stat link{};
  if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) return NotARegularFile(link.st_mode);
  // 64 random bits: no other file is there under this name.
  const QString stand_in = QString("%1/.%2.saving")
                               .arg(folder_name)
                               .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
  if (std::optional<QString> error = Save(*make_file(stand_in), bytes, old_file)) return error;
  const QByteArray stand_in_path = QFile::encodeName(stand_in);
  if (std::rename(stand_in_path.constData(), path.constData()) != 0) {
    const int error = errno;
    QFile::remove(stand_in);
    return SystemError(error);
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> WriteWholeFile(const QByteArray& path, const QByteArray& bytes) {
  return WriteWholeFile(path, bytes, [](const QString& name) { return std::make_unique<QSaveFile>(name); });
}

std::optional<QString> WriteWholeFile(const QByteArray& path, const QByteArray& bytes,
                                      const SaveFileMaker& make_file) {
  if (path.isEmpty() || path.contains('\0')) return QString("not a file name");
  struct stat old_file{};
  const bool replaces = ::stat(path.constData(), &old_file) == 0;  // through links, as the commit goes
  // A loop of links would be replaced by the file; a folder that cannot be
  // searched holds no file to write.
  if (!replaces && errno != ENOENT) return SystemError(errno);
  if (!replaces)
    if (std::optional<QString> deleted = DeletedFolder(path)) return deleted;
  if (replaces) {
    if (std::optional<QString> kind = NotARegularFile(old_file.st_mode)) return kind;
    // A new file in its place would take this name alone, and the others
    // would keep the old bytes without a word.
    if (old_file.st_nlink > 1)
      return QString("it has %1 names (hard links), which replacing it would part: save it "
                     "under another name")
          .arg(old_file.st_nlink);
  }
  const QString name = QFile::decodeName(path);
  if (QFile::encodeName(name) != path) {
    // QSaveFile refuses a file this process may not write; a file under its
    // own bytes is replaced by a rename, which would not ask.
    if (replaces && ::access(path.constData(), W_OK) != 0)
      return QString("Existing file %1 is not writable").arg(name);
    return SaveUnderRawName(path, bytes, replaces ? &old_file : nullptr, make_file);
  }
  return Save(*make_file(name), bytes, replaces ? &old_file : nullptr);
}
