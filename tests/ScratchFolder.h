#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

// A temporary folder that goes whole, with names Qt cannot give (QTemporaryDir
// would leave them behind): its paths as bytes, as the system takes them.
class ScratchFolder {
 public:
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(Path().toStdString()), ignored);
  }
  QByteArray Path() const { return QFile::encodeName(folder_.path()); }
  QByteArray Path(const char* name) const { return Path() + '/' + name; }

 private:
  QTemporaryDir folder_;
};
