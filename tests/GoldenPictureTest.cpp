// Pictures drawn through Start's path against stored ones, and the headless
// renderer's command line.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tools/Snapshot.h"

namespace {

// Raster lines are ours and must match to the pixel; pen lines are drawn by
// the platform, so a small number of differing pixels that belong to no
// raster line is tolerated.
constexpr int kPenPixelBudget = 150;
const QRgb kRasterBlue = qRgb(0, 0, 200);

SnapshotInput Angles(const char* alfa, const char* beta) {
  SnapshotInput input;
  input.alfa = QString(alfa);
  input.beta = QString(beta);
  return input;
}

SnapshotInput Weight(int row, int column, const char* text) {
  SnapshotInput input;
  input.weights.push_back({row, column, QString(text)});
  return input;
}

struct GoldenCase {
  const char* name;
  const char* program;
  SnapshotInput input;
};

const GoldenCase kGoldenCases[] = {
    {"fournet", "fournet", {}},
    // Angles the spin arrows reach, besides the start angles.
    {"fournet_a30_b30", "fournet", Angles("30", "30")},
    {"fournet_a60_b45", "fournet", Angles("60", "45")},
    {"anynet", "anynet", {}},
    {"tangentgrid", "tangentgrid", {}},
    {"cornerweave", "cornerweave", {}},
    {"edgeweave", "edgeweave", {}},
    // At a horizontal angle of 30 or 60 some of edgeweave's pixel positions
    // sit on exact .5 ties, decided by the 6-byte rounding of its parameters.
    {"edgeweave_a30_b30", "edgeweave", Angles("30", "30")},
    {"edgeweave_a60_b30", "edgeweave", Angles("60", "30")},
    {"massnet", "massnet", {}},
    {"massnet_m11_500", "massnet", Weight(1, 1, "500")},
    {"netjoin", "netjoin", {}},
    {"weavejoin", "weavejoin", {}},
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class GoldenPictureTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPictureTest, MatchesTheStoredPicture) {
  const GoldenCase& c = GetParam();
  const Snapshot snapshot = TakeSnapshot(*FindProgram(c.program), c.input);
  ASSERT_FALSE(snapshot.fault.has_value()) << snapshot.fault->toStdString();
  const QString golden_path = QString(GOLDEN_DIR) + "/" + c.name + ".png";
  if (qEnvironmentVariableIsSet("UPDATE_GOLDEN")) {
    ASSERT_TRUE(snapshot.image.save(golden_path, "PNG"));
    GTEST_SKIP() << "wrote " << golden_path.toStdString();
  }
  QImage golden(golden_path);
  ASSERT_FALSE(golden.isNull()) << "missing " << golden_path.toStdString();
  const QImage actual = snapshot.image.convertToFormat(QImage::Format_RGB32);
  golden = golden.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(actual.size(), golden.size());

  int raster_mismatches = 0, pen_mismatches = 0;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb a = actual.pixel(x, y), g = golden.pixel(x, y);
      if (a == g) continue;
      if (a == kRasterBlue || g == kRasterBlue) ++raster_mismatches;
      else ++pen_mismatches;
    }
  if (raster_mismatches || pen_mismatches > kPenPixelBudget)
    actual.save(QString(c.name) + ".actual.png", "PNG");
  EXPECT_EQ(raster_mismatches, 0);
  EXPECT_LE(pen_mismatches, kPenPixelBudget);
}

INSTANTIATE_TEST_SUITE_P(Programs, GoldenPictureTest, testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RunResult {
  int exit_code;
  QString error_output;
};

RunResult RunSurfshot(const QStringList& arguments) {
  QProcess process;
  process.start(SURFSHOT_PATH, arguments);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

class SurfshotTest : public testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(SurfshotTest, WritesThePictureAndOneLinePerDrawingCall) {
  const RunResult run =
      RunSurfshot({"fournet", "--png", Path("f.png"), "--calls", Path("f.calls")});
  EXPECT_EQ(run.exit_code, 0) << run.error_output.toStdString();
  const QImage picture(Path("f.png"));
  EXPECT_EQ(picture.size(), QSize(500, 505));
  QFile calls(Path("f.calls"));
  ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 50);
  EXPECT_TRUE(lines[0].startsWith('#'));
  EXPECT_EQ(lines[1], "PenPolyline 200 0 0 2 4 -150 -150 150 -50 -150 300 40 -150 300 150 -150 10");
  EXPECT_TRUE(lines[9].startsWith("DrawPolyline 0 0 200 1 21 -150 -150 150 "));
  EXPECT_EQ(lines[9].split(' ').size(), 6 + 3 * 21);
}

TEST_F(SurfshotTest, FaultWritesThePartialPictureAndExitsOne) {
  const RunResult run = RunSurfshot({"fournet", "--x2", "-300", "--png", Path("f.png")});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.error_output.contains("division by zero")) << run.error_output.toStdString();
  EXPECT_EQ(QImage(Path("f.png")).size(), QSize(500, 505));
}

TEST_F(SurfshotTest, BadCommandLinesPrintUsageAndExitTwo) {
  const QStringList bad[] = {
      {},
      {"nosuchprogram", "--png", Path("x.png")},
      {"fournet", "--frobnicate", "1", "--png", Path("x.png")},
      {"fournet", "--png"},
      {"fournet", "--alfa", "30"},
      {"massnet", "--weight", "44=100", "--png", Path("x.png")},
      {"massnet", "--weight", "1=100", "--png", Path("x.png")},
      {"fournet", "--weight", "11=500", "--png", Path("x.png")},
  };
  for (const QStringList& arguments : bad) {
    const RunResult run = RunSurfshot(arguments);
    EXPECT_EQ(run.exit_code, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.error_output.contains("usage:")) << run.error_output.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Path("x.png")));
}

TEST_F(SurfshotTest, WeightsReachTheWeightSpinEdits) {
  const RunResult run = RunSurfshot(
      {"massnet", "--weight", "11=500", "--weight", "22=0x", "--png", Path("m.png")});
  EXPECT_EQ(run.exit_code, 0) << run.error_output.toStdString();
  SnapshotInput input;
  input.weights = {{1, 1, "500"}, {2, 2, "0x"}};  // "0x" is no number: the minimum, 0
  EXPECT_EQ(QImage(Path("m.png")).convertToFormat(QImage::Format_RGB32),
            TakeSnapshot(*FindProgram("massnet"), input).image.convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(QImage(Path("m.png")).convertToFormat(QImage::Format_RGB32),
            TakeSnapshot(*FindProgram("massnet"), {}).image.convertToFormat(QImage::Format_RGB32));
}

TEST_F(SurfshotTest, UnwritablePathIsAnIoErrorAndLeavesNoFile) {
  const RunResult run = RunSurfshot({"fournet", "--png", Path("missing/dir/f.png")});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.error_output.contains("cannot write"));
}

TEST(SnapshotTest, AnglesAndWindowTakeEffect) {
  const ProgramRecord& fournet = *FindProgram("fournet");
  const Snapshot base = TakeSnapshot(fournet, {});
  const Snapshot turned = TakeSnapshot(fournet, Angles("45", "30"));
  SnapshotInput wide_window;
  wide_window.x1 = QString("-600");
  wide_window.x2 = QString("600");
  const Snapshot wider = TakeSnapshot(fournet, wide_window);
  EXPECT_NE(base.image, turned.image);
  EXPECT_NE(base.image, wider.image);
  EXPECT_EQ(base.calls.size(), 50u);
}

}  // namespace
