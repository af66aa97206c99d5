// Random command lines through the renderer, in this process, from a fixed
// seed: angles in and out of range, window edges across every magnitude a
// double has, weights in and far out of 0..500, every program, and some
// lines that are wrong. The renderer must answer each with 0, 1 or 2 and the
// message that goes with it, and every picture it writes must hold only
// white and the colours of the calls it logged: raster and pen lines are
// drawn without antialiasing, so no other colour can appear.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "Graph3d/FloatFault.h"
#include "MemoryDisk.h"
#include "SurfshotRun.h"
#include "ProgramTable/ProgramTable.h"
#include "tools/Surfshot.h"

namespace {

constexpr int kCommandLines = 2000;
constexpr std::uint32_t kSeed = 20240515;
constexpr int kMemoryDiskKibibytes = 16384;

// What the renderer is given: the words after its name, and what they should
// make it do.
struct CommandLine {
  QList<QByteArray> arguments;
  bool well_formed = true;
  bool png = false, calls = false, svg = false, obj = false;
};

class CommandLineMaker {
 public:
  explicit CommandLineMaker(const QString& folder) : folder_(QFile::encodeName(folder)) {}

  CommandLine Make() {
    CommandLine line;
    const std::vector<ProgramRecord>& programs = AllPrograms();
    const ProgramRecord& program = programs[Below(programs.size())];
    line.arguments << QByteArray(program.name.data(), program.name.size());
    for (const char* option : {"--alfa", "--beta"})
      if (Chance(0.6)) line.arguments << option << Angle();
    for (const char* option : {"--x1", "--x2", "--y1"})
      if (Chance(0.6)) line.arguments << option << WindowValue();
    if (program.settings.weight_grid) {
      std::vector<int> cells(16);
      for (int k = 0; k < 16; ++k) cells[k] = k;
      std::shuffle(cells.begin(), cells.end(), random_);
      for (int k = 0, n = Below(5); k < n; ++k)
        line.arguments << "--weight" << QByteArray::number(cells[k] / 4 * 10 + cells[k] % 4)
                                            .rightJustified(2, '0') + "=" + Weight();
    }
    line.png = Chance(0.25);  // encoding, decoding and scanning a picture: most of a line's time
    line.calls = line.png || Chance(0.5);
    line.svg = Chance(0.1);
    line.obj = Chance(0.1);
    line.calls = line.calls || !(line.svg || line.obj);  // at least one output
    if (line.png) line.arguments << "--png" << folder_ + "/f.png";
    if (line.calls) line.arguments << "--calls" << folder_ + "/f.calls";
    if (line.svg) line.arguments << "--svg" << folder_ + "/f.svg";
    if (line.obj) line.arguments << "--obj" << folder_ + "/f.obj";
    if (Chance(0.1)) Spoil(line, program);
    return line;
  }

 private:
  int Below(std::size_t n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  template <std::size_t N>
  QByteArray OneOf(const char* const (&texts)[N]) { return texts[Below(N)]; }

  QByteArray Angle() {
    static const char* const kEnds[] = {"0", "1", "89", "90", "-90"};
    static const char* const kUnreadable[] = {"", "abc", "5x", "1e2", "99999999999", "+-5", " 45"};
    switch (Below(4)) {
      case 0: return QByteArray::number(std::uniform_int_distribution<int>(1, 89)(random_));
      case 1: return QByteArray::number(std::uniform_int_distribution<int>(-1000, 1000)(random_));
      case 2: return OneOf(kEnds);
      default: return OneOf(kUnreadable);
    }
  }

  QByteArray WindowValue() {
    static const char* const kEdges[] = {
        "0", "-0", "4.9e-324", "-4.9e-324", "2.2250738585072014e-308", "1e-310",
        "1.7976931348623157e308", "-1.7976931348623157e308", "1e308", "1e309", "-1e400",
        "abc", "", "1e", "--5", "nan", "inf"};
    switch (Below(4)) {
      case 0: return OneOf(kEdges);
      case 1: return QByteArray::number(std::uniform_int_distribution<int>(-1000, 1000)(random_));
      default: {  // any magnitude from the subnormals to the largest doubles
        const int exponent = std::uniform_int_distribution<int>(-324, 308)(random_);
        const double mantissa = std::uniform_real_distribution<double>(1, 10)(random_);
        const QByteArray text = QByteArray::number(mantissa, 'g', 17) + "e" + QByteArray::number(exponent);
        return Chance(0.5) ? "-" + text : text;
      }
    }
  }

  QByteArray Weight() {
    static const char* const kOdd[] = {"-2147483648", "2147483647", "2147483648", "abc", "",
                                       "1e3", "-0", " +7"};
    switch (Below(4)) {
      case 0:
      case 1: return QByteArray::number(std::uniform_int_distribution<int>(0, 500)(random_));
      case 2: return QByteArray::number(std::uniform_int_distribution<int>(-100000, 100000)(random_));
      default: return OneOf(kOdd);
    }
  }

  // One fault a command line can have, each a usage error.
  void Spoil(CommandLine& line, const ProgramRecord& program) {
    line.well_formed = false;
    switch (Below(program.settings.weight_grid ? 5 : 6)) {
      case 0: line.arguments.removeLast(); break;  // the last output's file
      case 1: line.arguments << "extra"; break;
      case 2: line.arguments << "--frobnicate" << "1"; break;
      case 3: line.arguments << "--png" << folder_ + "/g.png" << "--png" << folder_ + "/h.png"; break;
      case 4: line.arguments << "--x1"; break;
      default: line.arguments << "--weight" << "11=500"; break;  // not massnet
    }
  }

  std::mt19937 random_{kSeed};
  QByteArray folder_;
};

// The colours a call log's calls draw in, as the image holds them.
QSet<QRgb> LoggedColours(const QString& path) {
  QFile file(path);
  QSet<QRgb> colours;
  if (!file.open(QIODevice::ReadOnly)) return colours;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> words = line.split(' ');
    colours.insert(qRgb(words[1].toInt(), words[2].toInt(), words[3].toInt()));
  }
  return colours;
}

// The first pixel of a colour that is neither white nor one of colours.
std::string StrayPixel(const QImage& png, const QSet<QRgb>& colours) {
  const QImage image = png.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] != qRgb(255, 255, 255) && !colours.contains(row[x]))
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " +
               QString::number(row[x] & 0xffffff, 16).toStdString();
  }
  return "";
}

std::string Words(const CommandLine& line) {
  std::string words;
  for (const QByteArray& word : line.arguments) words += " '" + word.toStdString() + "'";
  return words;
}

TEST(SurfshotFuzzTest, EveryCommandLineEndsWellAndEveryPictureHoldsOnlyLoggedColours) {
  // On a memory disk where one can be mounted: every file is synced to its
  // disk before it takes its name, and a real disk's syncs would set the pace.
  MemoryDisk memory_disk(kMemoryDiskKibibytes);
  QTemporaryDir disk_folder;
  const QDir folder(memory_disk.Mounted() ? memory_disk.Folder() : disk_folder.path());
  CommandLineMaker maker(folder.path());
  const QByteArray fault_prefixes[] = {kDivisionByZeroText, kOverflowText, kInvalidOperationText};
  int outcomes[3] = {};
  for (int k = 0; k < kCommandLines; ++k) {
    const CommandLine line = maker.Make();
    SCOPED_TRACE("command line " + std::to_string(k) + ":" + Words(line));
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) QFile::remove(folder.filePath(name));

    const SurfshotRun run = RunSurfshotHere(line.arguments);
    ASSERT_TRUE(run.status == kSurfshotDone || run.status == kSurfshotFault ||
                run.status == kSurfshotUsage) << run.status;
    ++outcomes[run.status];
    if (!line.well_formed) {
      ASSERT_EQ(run.status, kSurfshotUsage);
      ASSERT_TRUE(run.err.startsWith("surfshot: ") && run.err.contains("\nusage: ")) << run.err.toStdString();
      ASSERT_TRUE(QDir(folder.path()).isEmpty());
      continue;
    }
    ASSERT_NE(run.status, kSurfshotUsage) << run.err.toStdString();
    if (run.status == kSurfshotDone) {
      ASSERT_EQ(run.err, "");
    } else {  // one fault, reported as the panel would
      const QByteArray fault = run.err.mid(run.err.indexOf(": ", 10) + 2).trimmed();
      ASSERT_TRUE(std::count(std::begin(fault_prefixes), std::end(fault_prefixes), fault) == 1)
          << run.err.toStdString();
    }
    ASSERT_EQ(QFile::exists(folder.filePath("f.svg")), line.svg);
    ASSERT_EQ(QFile::exists(folder.filePath("f.obj")), line.obj);
    ASSERT_EQ(QFile::exists(folder.filePath("f.calls")), line.calls);
    if (!line.png) continue;
    const QImage png(folder.filePath("f.png"));
    ASSERT_EQ(png.size(), QSize(500, 505));
    ASSERT_EQ(StrayPixel(png, LoggedColours(folder.filePath("f.calls"))), "");
  }
  // The seed reaches all three endings, and faults as well as whole pictures.
  EXPECT_GT(outcomes[kSurfshotDone], kCommandLines / 10);
  EXPECT_GT(outcomes[kSurfshotFault], kCommandLines / 10);
  EXPECT_GT(outcomes[kSurfshotUsage], kCommandLines / 20);
}

}  // namespace
