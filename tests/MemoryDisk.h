#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

// A real disk of a given size that fills up: a tmpfs mounted on a temporary
// folder for the test's lifetime. Mounting needs the right to (root, or
// CAP_SYS_ADMIN); WhyNot() says why a disk is not mounted.
class MemoryDisk {
 public:
  explicit MemoryDisk(int kibibytes);
  ~MemoryDisk();
  MemoryDisk(const MemoryDisk&) = delete;
  MemoryDisk& operator=(const MemoryDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& WhyNot() const { return why_not_; }
  QString Folder() const { return folder_.path(); }
  QString Path(const QString& name) const { return folder_.filePath(name); }

  // Fills the disk to the last byte with one file, then frees `room` bytes
  // of it (whole pages, as a tmpfs counts them).
  void FillLeaving(qint64 room);
  qint64 FreeBytes() const;

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
  std::string why_not_;
};
