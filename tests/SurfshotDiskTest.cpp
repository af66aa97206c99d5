// The renderer on a disk that fills up: a file it cannot write whole is an
// error that names it, and the file that was there stays as it was.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MemoryDisk.h"
#include "SurfshotRun.h"
#include "tools/Surfshot.h"

namespace {

constexpr int kDiskKibibytes = 64;
const QByteArray kOldBytes = "the file that was there\n";

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct DiskCase {
  const char* name;
  const char* option;
  qint64 room;  // bytes left free
};

// fournet's PNG (16114 bytes) is under the 16 KiB a buffered write holds back;
// its SVG and call log (about 48 and 46 KB) are over it.
const DiskCase kDiskCases[] = {
    {"PngOnAFullDisk", "--png", 0},
    {"PngWithALittleRoom", "--png", 8192},
    {"SvgWithALittleRoom", "--svg", 8192},
    {"CallLogWithALittleRoom", "--calls", 8192},
};

void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }

class SurfshotDiskTest : public testing::TestWithParam<DiskCase> {};

TEST_P(SurfshotDiskTest, ExitsOneNamingTheFileAndKeepsTheOldOne) {
  const DiskCase& c = GetParam();
  MemoryDisk disk(kDiskKibibytes);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  const QString path = disk.Path("picture");
  QFile old_file(path);
  ASSERT_TRUE(old_file.open(QIODevice::WriteOnly));
  old_file.write(kOldBytes);
  old_file.close();
  disk.FillLeaving(c.room);
  ASSERT_EQ(disk.FreeBytes(), c.room);

  const SurfshotRun run = RunSurfshotHere({"fournet", c.option, QFile::encodeName(path)});
  EXPECT_EQ(run.status, kSurfshotFault);
  EXPECT_EQ(run.err, "surfshot: cannot write " + QFile::encodeName(path) + ": No space left on device\n");
  EXPECT_EQ(Contents(path), kOldBytes);
  EXPECT_EQ(QDir(disk.Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"filler", "picture"}));
}

INSTANTIATE_TEST_SUITE_P(Outputs, SurfshotDiskTest, testing::ValuesIn(kDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfshotDiskAllTest, EveryPictureIsWhollyWrittenOrNamedAsNotWritten) {
  MemoryDisk disk(kDiskKibibytes);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  disk.FillLeaving(32768);
  QTemporaryDir reference_folder;
  ASSERT_EQ(RunSurfshotHere({"--all", QFile::encodeName(reference_folder.path())}).status, kSurfshotDone);

  const QString folder = disk.Path("pictures");
  const SurfshotRun run = RunSurfshotHere({"--all", QFile::encodeName(folder)});
  EXPECT_EQ(run.status, kSurfshotFault);
  QByteArrayList not_written_messages;
  int written = 0;
  for (const QString& name : QDir(reference_folder.path()).entryList(QDir::Files)) {
    SCOPED_TRACE(name.toStdString());
    const QString path = folder + '/' + name;
    if (QFile::exists(path)) {
      EXPECT_EQ(Contents(path), Contents(reference_folder.filePath(name)));
      ++written;
    } else {
      not_written_messages << "surfshot: cannot write " + QFile::encodeName(path) +
                                  ": No space left on device";
    }
  }
  // Each file not written is named once, and the folder holds no other file.
  QByteArrayList messages = run.err.split('\n');
  messages.removeAll("");
  std::sort(messages.begin(), messages.end());
  std::sort(not_written_messages.begin(), not_written_messages.end());
  EXPECT_EQ(messages, not_written_messages);
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            written);
  EXPECT_GT(written, 0);
  EXPECT_FALSE(not_written_messages.isEmpty());
}

}  // namespace
