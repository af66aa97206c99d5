#include "MemoryDisk.h"

#include <QFile>
#include <QStorageInfo>

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

MemoryDisk::MemoryDisk(int kibibytes) {
  const std::string options = "size=" + std::to_string(kibibytes) + "k";
  const QByteArray where = QFile::encodeName(folder_.path());
  if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NOEXEC, options.c_str()) == 0)
    mounted_ = true;
  else
    why_not_ = std::string("mounting a tmpfs is not permitted here: ") + std::strerror(errno);
}

MemoryDisk::~MemoryDisk() {
  if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

void MemoryDisk::FillLeaving(qint64 room) {
  QFile filler(Path("filler"));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  const QByteArray page(4096, 'f');
  while (filler.write(page) == page.size()) {
  }
  filler.resize(std::max<qint64>(0, filler.size() - room));
}

qint64 MemoryDisk::FreeBytes() const { return QStorageInfo(Folder()).bytesAvailable(); }
