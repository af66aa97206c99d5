#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

// On any failure the temporary file goes with `file`, uncommitted.
std::optional<QString> Save(QSaveFile& file, const QByteArray& bytes) {
  // Unbuffered, a full disk shows at the write it stops; buffered, a small
  // file's bytes would reach the disk only inside commit(), which renames
  // the file even when that last flush fails.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  if (std::optional<QString> error = WriteAll(file, bytes)) return error;
  // commit() syncs too but ignores the outcome; a write error the disk
  // reports late (a quota, a network disk) shows here.
  if (::fsync(file.handle()) != 0) return SystemError(errno);
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

// A device or a pipe cannot be replaced by a renamed file.
std::optional<QString> WriteInPlace(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  if (std::optional<QString> error = WriteAll(file, bytes)) return error;
  file.close();
  if (file.error() != QFileDevice::NoError) return file.errorString();
  return std::nullopt;
}

// Qt 6 reads every file name as UTF-8 and so cannot name a file whose name
// is not. Such a file is saved whole under a name Qt can give it in the same
// folder, then takes its own name by one rename, which replaces the old file
// at once, as a commit does.
std::optional<QString> SaveUnderRawName(const QByteArray& path, const QByteArray& bytes,
                                        const SaveFileMaker& make_file) {
  const qsizetype slash = path.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
  const QString folder_name = QFile::decodeName(folder);
  if (QFile::encodeName(folder_name) != folder) return QString("the folder's name is not UTF-8");
  struct stat old_file;
  const bool replaces = ::lstat(path.constData(), &old_file) == 0;
  if (replaces && !S_ISREG(old_file.st_mode)) return QString("not a regular file");
  // 64 random bits: no other file is there under this name.
  const QString stand_in = QString("%1/.%2.saving")
                               .arg(folder_name)
                               .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
  if (std::optional<QString> error = Save(*make_file(stand_in), bytes)) return error;
  const QByteArray stand_in_path = QFile::encodeName(stand_in);
  // The old file keeps its permissions, as a commit keeps them.
  if ((replaces && ::chmod(stand_in_path.constData(), old_file.st_mode & 07777) != 0) ||
      std::rename(stand_in_path.constData(), path.constData()) != 0) {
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
  const QString name = QFile::decodeName(path);
  if (QFile::encodeName(name) != path) return SaveUnderRawName(path, bytes, make_file);
  const QFileInfo target(name);  // follows symbolic links, as the commit does
  if (target.exists() && !target.isFile() && !target.isDir()) return WriteInPlace(name, bytes);
  return Save(*make_file(name), bytes);
}
