// The one file writer: a file is written whole or not at all, whatever stops
// the write, and the file that was there stays as it was.
#include "Export/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "ScratchFolder.h"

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

// ---- Paths that name no regular file, and files with more than one name:
// refused at once, and left as they were.

TEST(WholeFileTest, WhatIsNoRegularFileIsRefusedAtOnce) {
  ScratchFolder folder;
  const QByteArray fifo = folder.Path("fifo"), socket_path = folder.Path("socket");
  ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);  // no reader: opening it to write would block
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket_path.constData(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("fifo", PathOf(folder.Path("link")));
  fs::create_symlink("loop", PathOf(folder.Path("loop")));
  const struct {
    QByteArray path;
    const char* error;
  } cases[] = {
      {fifo, "a FIFO, not a regular file"},
      {folder.Path("link"), "a FIFO, not a regular file"},
      {socket_path, "a socket, not a regular file"},
      {"/dev/null", "a device, not a regular file"},
      {folder.Path(), "a folder, not a regular file"},
      {folder.Path("missing/p.png"), "No such file or directory"},
      {folder.Path("loop"), "Too many levels of symbolic links"},
      {"", "not a file name"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(WriteWholeFile(c.path, NewBytes(1000))), c.error) << c.path.toStdString();
  ::close(socket);
  EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"fifo", "link", "loop", "socket"}));
  EXPECT_TRUE(fs::is_symlink(PathOf(folder.Path("loop"))));
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
}

TEST(WholeFileTest, AFileOfTwoNamesIsRefusedAndBothKeepTheirBytes) {
  ScratchFolder folder;
  Put(folder.Path("a.png"), kOldBytes);
  ASSERT_EQ(::link(folder.Path("a.png").constData(), folder.Path("b.png").constData()), 0);
  for (const char* name : {"a.png", "b.png"})
    EXPECT_EQ(ErrorOf(WriteWholeFile(folder.Path(name), "new")),
              "it has 2 names (hard links), which replacing it would part: save it under another name");
  EXPECT_EQ(Contents(folder.Path("a.png")), kOldBytes);
  EXPECT_EQ(Contents(folder.Path("b.png")), kOldBytes);
  EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"a.png", "b.png"}));
}

// ---- A file replaced keeps its mode, owner and group.

struct KeepCase {
  const char* name;
  const char* file_name;
  mode_t mode;
  bool needs_root;  // a file its owner may not write, or another's
};

const KeepCase kKeepCases[] = {
    {"ReadableToAll", "p.png", 0644, false},
    {"OwnerOnly", "p.png", 0600, false},
    {"Executable", "p.png", 0755, false},
    {"GroupWritable", "p.png", 0664, false},
    {"ReadOnly", "p.png", 0444, true},
    {"SetUserIdAndSticky", "p.png", 05755, true},
    {"SetGroupId", "p.png", 02750, true},
    {"ReadOnlyUnderANameThatIsNotUtf8", "a\xff.png", 0444, true},
};

void PrintTo(const KeepCase& c, std::ostream* out) { *out << c.name; }

class WholeFileKeepTest : public testing::TestWithParam<KeepCase> {};

TEST_P(WholeFileKeepTest, TheFileReplacedKeepsItsModeOwnerAndGroup) {
  const KeepCase& c = GetParam();
  const bool root = ::geteuid() == 0;
  if (c.needs_root && !root) GTEST_SKIP() << "only root writes a file it may not write, or gives one away";
  ScratchFolder folder;
  const QByteArray path = folder.Path(c.file_name);
  Put(path, kOldBytes);
  // As root, a file of another owner and group: the new file must be given them.
  const uid_t owner = root ? 4321 : ::geteuid();
  const gid_t group = root ? 8765 : ::getegid();
  ASSERT_EQ(::chown(path.constData(), owner, group), 0);
  ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
  const QByteArray bytes = NewBytes(5000);
  EXPECT_EQ(ErrorOf(WriteWholeFile(path, bytes)), "");
  EXPECT_EQ(Contents(path), bytes);
  struct stat status{};
  ASSERT_EQ(::lstat(path.constData(), &status), 0);
  EXPECT_EQ(status.st_mode, S_IFREG | c.mode) << std::oct << status.st_mode;
  EXPECT_EQ(status.st_uid, owner);
  EXPECT_EQ(status.st_gid, group);
  EXPECT_EQ(status.st_nlink, 1u);
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{c.file_name});
}

INSTANTIATE_TEST_SUITE_P(Keeps, WholeFileKeepTest, testing::ValuesIn(kKeepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A file this process may not write is refused, under any name.

// As root, which may write any file, the write is tried by a child process
// that is nobody's; the child's exit status is the test's answer.
TEST(WholeFileReadOnlyTest, AFileThatMayNotBeWrittenIsRefusedUnderAnyName) {
  for (const char* file_name : {"p.png", "a\xff.png"}) {
    SCOPED_TRACE(file_name);
    ScratchFolder folder;
    const QByteArray path = folder.Path(file_name);
    Put(path, kOldBytes);
    ASSERT_EQ(::chmod(path.constData(), 0444), 0);
    ASSERT_EQ(::chmod(folder.Path().constData(), 0777), 0);
    const auto refused = [&path] {
      const std::optional<QString> error = WriteWholeFile(path, NewBytes(100));
      return error && error->startsWith("Existing file ") && error->endsWith(" is not writable");
    };
    if (::geteuid() != 0) {
      EXPECT_TRUE(refused());
    } else {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) ::_exit(::setgid(65534) == 0 && ::setuid(65534) == 0 && refused() ? 0 : 1);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(Contents(path), kOldBytes);
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{file_name});
  }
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
