// The one file writer: a file is written whole or not at all, whatever stops
// the write, and the file that was there stays as it was.
#include "Export/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "MemoryDisk.h"

namespace {

namespace fs = std::filesystem;

const QByteArray kOldBytes = "the picture that was there\n";

// Bytes that differ from place to place, so that a file cut short or shifted shows.
QByteArray NewBytes(qsizetype size) {
  QByteArray bytes(size, '\0');
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char('a' + i * 7 % 26);
  return bytes;
}

// Files named by bytes, as the system takes them: Qt would read a name that
// is not UTF-8 as another.
fs::path PathOf(const QByteArray& bytes) { return fs::path(bytes.toStdString()); }

// A temporary folder that goes whole, with names Qt cannot give (QTemporaryDir
// would leave them behind).
class ScratchFolder {
 public:
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(PathOf(Path()), ignored);
  }
  QByteArray Path() const { return QFile::encodeName(folder_.path()); }
  QByteArray Path(const char* name) const { return Path() + '/' + name; }

 private:
  QTemporaryDir folder_;
};

void Put(const QByteArray& path, const QByteArray& bytes) {
  std::ofstream(PathOf(path), std::ios::binary).write(bytes.constData(), bytes.size());
}

QByteArray Contents(const QByteArray& path) {
  std::ifstream file(PathOf(path), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return QByteArray::fromStdString(text);
}

// Every name in the folder, hidden ones too.
std::set<std::string> Entries(const QByteArray& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder)))
    names.insert(entry.path().filename().native());
  return names;
}

// The reason a write gives, empty for none.
std::string ErrorOf(const std::optional<QString>& error) { return error ? error->toStdString() : ""; }

mode_t ModeOf(const QByteArray& path) {
  struct stat status{};
  ::lstat(path.constData(), &status);
  return status.st_mode;
}

mode_t Umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// ---- Faults put in at the device: the temporary file's writes fail.

enum class Fault {
  kShortWrites,    // takes at most 100 bytes a write, as a pipe may: no fault at all
  kStalledWrite,   // takes half, then nothing, with no error
  kFailedWrite,    // takes half, then fails, as a disk that fills up does
  kFolderRemoved,  // the folder goes while the file is being written
};

class FailingSaveFile : public QSaveFile {
 public:
  FailingSaveFile(const QString& name, Fault fault) : QSaveFile(name), fault_(fault) {}

 protected:
  qint64 writeData(const char* data, qint64 size) override {
    const bool first = writes_++ == 0;
    switch (fault_) {
      case Fault::kShortWrites:
        return QSaveFile::writeData(data, std::min<qint64>(size, 100));
      case Fault::kStalledWrite:
        return first ? QSaveFile::writeData(data, size / 2) : 0;
      case Fault::kFailedWrite:
        return first ? QSaveFile::writeData(data, size / 2) : -1;
      case Fault::kFolderRemoved:
        QDir(QFileInfo(fileName()).path()).removeRecursively();
        return QSaveFile::writeData(data, size);
    }
    return -1;
  }

 private:
  Fault fault_;
  int writes_ = 0;
};

struct FaultCase {
  const char* name;
  Fault fault;
  const char* file_name;
  qsizetype size;
  bool old_file;      // whether a file is there to be replaced
  const char* error;  // empty: the whole file is written
};

const FaultCase kFaultCases[] = {
    {"ShortWritesOfASmallFile", Fault::kShortWrites, "p.png", 1000, true, ""},
    {"ShortWritesOfALargeFile", Fault::kShortWrites, "p.png", 1 << 20, true, ""},
    {"StalledWriteOfASmallFile", Fault::kStalledWrite, "p.png", 1000, true,
     "only 500 of 1000 bytes written"},
    {"StalledWriteOfALargeFile", Fault::kStalledWrite, "p.png", 1 << 20, true,
     "only 524288 of 1048576 bytes written"},
    {"FailedWriteOverAnOldFile", Fault::kFailedWrite, "p.png", 1000, true, "the write failed"},
    {"FailedWriteOfANewFile", Fault::kFailedWrite, "p.png", 1000, false, "the write failed"},
    {"FailedWriteUnderANameThatIsNotUtf8", Fault::kFailedWrite, "a\xff.png", 1000, true,
     "the write failed"},
    {"FolderRemovedWhileWriting", Fault::kFolderRemoved, "p.png", 1000, true,
     "No such file or directory"},
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class WholeFileFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(WholeFileFaultTest, WritesTheWholeFileOrLeavesTheOldOneAlone) {
  const FaultCase& c = GetParam();
  ScratchFolder root;
  const QByteArray folder = root.Path("out");
  ASSERT_TRUE(fs::create_directory(PathOf(folder)));
  const QByteArray path = folder + '/' + c.file_name;
  if (c.old_file) Put(path, kOldBytes);
  const QByteArray bytes = NewBytes(c.size);

  const std::string error = ErrorOf(WriteWholeFile(path, bytes, [&c](const QString& name) {
    return std::make_unique<FailingSaveFile>(name, c.fault);
  }));

  EXPECT_EQ(error, c.error);
  if (c.fault == Fault::kFolderRemoved) {
    EXPECT_FALSE(fs::exists(PathOf(folder)));  // nothing made it again
    return;
  }
  const std::set<std::string> only_the_file{c.file_name};
  EXPECT_EQ(Entries(folder), c.old_file || error.empty() ? only_the_file : std::set<std::string>{});
  if (error.empty()) {
    EXPECT_EQ(Contents(path), bytes);
  } else if (c.old_file) {
    EXPECT_EQ(Contents(path), kOldBytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, WholeFileFaultTest, testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Writes that succeed.

struct WriteCase {
  const char* name;
  const char* file_name;
  bool old_file;
};

const WriteCase kWriteCases[] = {
    {"NewFile", "p.png", false},
    {"ReplacesAnOldFile", "p.png", true},
    {"NewFileUnderANameThatIsNotUtf8", "a\xff.png", false},
    {"ReplacesUnderANameThatIsNotUtf8", "a\xff.png", true},
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class WholeFileWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WholeFileWriteTest, WritesUnderTheGivenNameWithItsPermissions) {
  const WriteCase& c = GetParam();
  ScratchFolder folder;
  const QByteArray path = folder.Path(c.file_name);
  if (c.old_file) {
    Put(path, kOldBytes);
    ASSERT_EQ(::chmod(path.constData(), 0640), 0);
  }
  const QByteArray bytes = NewBytes(100000);
  EXPECT_EQ(ErrorOf(WriteWholeFile(path, bytes)), "");
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{c.file_name});
  EXPECT_EQ(Contents(path), bytes);
  const mode_t want = c.old_file ? 0640 : 0666 & ~Umask();
  EXPECT_EQ(ModeOf(path), S_IFREG | want);
}

INSTANTIATE_TEST_SUITE_P(Writes, WholeFileWriteTest, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeFileTest, ASymbolicLinkStaysAndItsTargetIsWritten) {
  ScratchFolder folder;
  Put(folder.Path("target.png"), kOldBytes);
  fs::create_symlink("target.png", PathOf(folder.Path("link.png")));
  EXPECT_EQ(ErrorOf(WriteWholeFile(folder.Path("link.png"), "new")), "");
  EXPECT_TRUE(fs::is_symlink(PathOf(folder.Path("link.png"))));
  EXPECT_EQ(Contents(folder.Path("target.png")), "new");
}

TEST(WholeFileTest, ADeviceIsWrittenIntoNotReplaced) {
  ScratchFolder folder;
  const QByteArray null_device = folder.Path("null");
  if (::mknod(null_device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "making a device node is not permitted here: " << std::strerror(errno);
  EXPECT_EQ(ErrorOf(WriteWholeFile(null_device, NewBytes(1000))), "");
  EXPECT_TRUE(S_ISCHR(ModeOf(null_device)));
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"null"});
}

TEST(WholeFileTest, AFolderOrAMissingFolderIsNoFile) {
  ScratchFolder folder;
  EXPECT_EQ(ErrorOf(WriteWholeFile(folder.Path(), "x")), "Filename refers to a directory");
  EXPECT_EQ(ErrorOf(WriteWholeFile(folder.Path("missing/p.png"), "x")), "No such file or directory");
  EXPECT_EQ(ErrorOf(WriteWholeFile("", "x")), "not a file name");
  EXPECT_TRUE(Entries(folder.Path()).empty());
}

// ---- A real disk that fills up.

constexpr int kDiskKibibytes = 64;

struct DiskCase {
  const char* name;
  qint64 room;  // bytes left free
  qsizetype size;
  bool fits;
};

// Files under 16 KiB are the ones a buffered write holds back until commit.
const DiskCase kDiskCases[] = {
    {"SmallFileOnAFullDisk", 0, 10000, false},
    {"SmallFileWithALittleRoom", 8192, 12000, false},
    {"LargeFileWithALittleRoom", 8192, 200000, false},
    {"SmallFileThatFits", 16384, 10000, true},
};

void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }

class WholeFileDiskTest : public testing::TestWithParam<DiskCase> {};

TEST_P(WholeFileDiskTest, AFullDiskKeepsTheOldFile) {
  const DiskCase& c = GetParam();
  MemoryDisk disk(kDiskKibibytes);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  const QByteArray path = QFile::encodeName(disk.Path("p.png"));
  Put(path, kOldBytes);
  disk.FillLeaving(c.room);
  ASSERT_EQ(disk.FreeBytes(), c.room);

  const QByteArray bytes = NewBytes(c.size);
  const std::string error = ErrorOf(WriteWholeFile(path, bytes));
  const std::set<std::string> names = Entries(QFile::encodeName(disk.Folder()));
  EXPECT_EQ(names, (std::set<std::string>{"filler", "p.png"}));
  if (c.fits) {
    EXPECT_EQ(error, "");
    EXPECT_EQ(Contents(path), bytes);
  } else {
    EXPECT_EQ(error, std::strerror(ENOSPC));
    EXPECT_EQ(Contents(path), kOldBytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Disk, WholeFileDiskTest, testing::ValuesIn(kDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
