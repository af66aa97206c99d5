// Pictures drawn through Start's path against stored ones, and the headless
// renderer's command line.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "Export/CallLog.h"
#include "Export/Snapshot.h"
#include "surfaces/Overlays.h"

namespace {

// Raster lines are ours and must match to the pixel, in every colour: each
// case has a raster-only reference (the picture drawn without its pen lines)
// compared whole, and in the full picture a differing pixel is forgiven only
// where a pen line lies, within a pixel. Pen lines are drawn by the platform,
// so a small number of those may differ.
constexpr int kPenPixelBudget = 150;
const QRgb kWhite = qRgb(255, 255, 255);

SnapshotInput Angles(const char* alfa, const char* beta) {
  SnapshotInput input;
  input.alfa = QString(alfa);
  input.beta = QString(beta);
  return input;
}

struct GoldenCase {
  std::string name;
  std::string program;
  SnapshotInput input;
  QString fault;  // the error that stops the drawing, if one does
};

// The reference cases, from each row of the program table: their names, the
// angles and weights typed before Start, and the fault they end with; and
// what in them could not be read.
struct GoldenTable {
  std::vector<GoldenCase> cases;
  std::vector<std::string> problems;
};

GoldenTable ReadGoldenTable() {
  GoldenTable table;
  QFile file(PROGRAM_TABLE_JSON);
  if (!file.open(QIODevice::ReadOnly)) table.problems.push_back("cannot read " PROGRAM_TABLE_JSON);
  const QSet<QString> known = {"name", "why", "alfa", "beta", "weights", "fault", "shade", "overlays", "probe", "construct"};
  for (const QJsonValue program : QJsonDocument::fromJson(file.readAll())["programs"].toArray())
    for (const QJsonValue reference : program["referenceCases"].toArray()) {
      GoldenCase c{reference["name"].toString().toStdString(), program["name"].toString().toStdString(),
                   {}, reference["fault"].toString()};
      for (const QString& key : reference.toObject().keys())
        if (!known.contains(key)) table.problems.push_back(c.name + ": no key " + key.toStdString());
      if (reference["alfa"].isString()) c.input.alfa = reference["alfa"].toString();
      if (reference["beta"].isString()) c.input.beta = reference["beta"].toString();
      for (const QJsonValue weight : reference["weights"].toArray())
        c.input.weights.push_back({weight[0].toInt(), weight[1].toInt(), weight[2].toString()});
      for (const QJsonValue overlay : reference["overlays"].toArray())
        c.input.overlays.push_back(overlay.toString().toStdString());
      if (reference["probe"].isArray()) {  // [patch, u, v]
        const QJsonArray at = reference["probe"].toArray();
        c.input.probe = ProbeSpot{at[0].toInt(), at[1].toDouble(), at[2].toDouble()};
      }
      if (reference["shade"].isString()) {
        const std::optional<ShadeMode> mode = ShadeModeNamed(reference["shade"].toString().toStdString());
        if (mode) c.input.shading.mode = *mode;
        else table.problems.push_back(c.name + ": no shading " + reference["shade"].toString().toStdString());
      }
      // How the probe's point is built, as the faces draw it: at the probe,
      // shown, through a level ({"u", "v", "patch": 1 or 2, "order": "uv" or
      // "vu", "level"}; all levels when not given).
      if (reference["construct"].isObject()) {
        const QJsonObject at = reference["construct"].toObject();
        const ProbeSpot spot{at["patch"].toInt(1) - 1, at["u"].toDouble(), at["v"].toDouble()};
        c.input.probe = spot;
        c.input.overlays = {std::string(kProbeOverlay)};
        ConstructionShown& shown = c.input.scene_construction.emplace();
        shown.spot = {spot.patch, spot.u, spot.v,
                      at["order"].toString() == "vu" ? ConstructOrder::kVFirst : ConstructOrder::kUFirst};
        if (at.contains("level")) shown.level = std::size_t(at["level"].toInt());
      }
      table.cases.push_back(c);
    }
  return table;
}

const GoldenTable kGoldenTable = ReadGoldenTable();
const std::vector<GoldenCase>& kGoldenCases = kGoldenTable.cases;

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage Draw(const GoldenCase& c, bool pen_lines, bool core_pen = false) {
  SnapshotInput input = c.input;
  input.pen_lines = pen_lines;
  input.core_pen = core_pen;
  const Snapshot snapshot = TakeSnapshot(*FindProgram(c.program), input);
  EXPECT_EQ(snapshot.fault.value_or(""), c.fault);
  return Rgb32(snapshot.image);
}

// Where the pen drew: the pixels the pen lines changed, and their neighbours.
std::vector<bool> PenArea(const QImage& full, const QImage& raster_only) {
  const int w = full.width(), h = full.height();
  std::vector<bool> area(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (full.pixel(x, y) == raster_only.pixel(x, y)) continue;
      for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
          area[std::size_t(ny) * w + nx] = true;
    }
  return area;
}

// The actual picture and a diff picture (differences red, in the pen's area
// orange, the reference faint), in the test's working folder.
void SaveFailure(const QString& name, const QImage& actual, const QImage& golden,
                 const std::vector<bool>& pen_area) {
  actual.save(name + ".actual.png", "PNG");
  QImage diff(actual.size(), QImage::Format_RGB32);
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb g = golden.pixel(x, y);
      const bool differs = actual.pixel(x, y) != g;
      const bool pen = !pen_area.empty() && pen_area[std::size_t(y) * actual.width() + x];
      diff.setPixel(x, y, differs ? (pen ? qRgb(255, 160, 0) : qRgb(255, 0, 0))
                                  : (g == kWhite ? kWhite : qRgb(215, 215, 215)));
    }
  diff.save(name + ".diff.png", "PNG");
  std::cerr << "wrote " << (name + ".actual.png").toStdString() << " and "
            << (name + ".diff.png").toStdString() << "\n";
}

QImage Golden(const QString& name) {
  const QString path = QString(GOLDEN_DIR) + "/" + name + ".png";
  QImage golden(path);
  EXPECT_FALSE(golden.isNull()) << "missing " << path.toStdString();
  return Rgb32(golden);
}

class GoldenPictureTest : public testing::TestWithParam<GoldenCase> {};

// The picture and its raster-only picture against the stored ones: the
// raster-only pictures equal, the full ones within the pen budget.
void ExpectStoredPicture(const GoldenCase& c, const QImage& actual, const QImage& actual_raster,
                         const QString& failure_name) {
  const QString name = QString::fromStdString(c.name), raster_name = name + ".raster";
  const QImage golden = Golden(name), golden_raster = Golden(raster_name);
  ASSERT_EQ(actual.size(), golden.size());
  ASSERT_EQ(actual_raster.size(), golden_raster.size());

  int raster_only_mismatches = 0;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      raster_only_mismatches += actual_raster.pixel(x, y) != golden_raster.pixel(x, y);
  if (raster_only_mismatches) SaveFailure(raster_name, actual_raster, golden_raster, {});
  EXPECT_EQ(raster_only_mismatches, 0) << "raster lines alone";

  // The pen's area as this run drew it: the reference's own pen pixels could
  // not tell a pen line from damage to the reference.
  const std::vector<bool> pen_area = PenArea(actual, actual_raster);
  int raster_mismatches = 0, pen_mismatches = 0;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) == golden.pixel(x, y)) continue;
      if (pen_area[std::size_t(y) * actual.width() + x]) ++pen_mismatches;
      else ++raster_mismatches;
    }
  if (raster_mismatches || pen_mismatches > kPenPixelBudget)
    SaveFailure(failure_name, actual, golden, pen_area);
  EXPECT_EQ(raster_mismatches, 0) << "outside the pen lines";
  EXPECT_LE(pen_mismatches, kPenPixelBudget);
}

TEST_P(GoldenPictureTest, MatchesTheStoredPicture) {
  const GoldenCase& c = GetParam();
  const QImage actual = Draw(c, true);
  const QImage actual_raster = Draw(c, false);
  if (qEnvironmentVariableIsSet("UPDATE_GOLDEN")) {
    const QString name = QString::fromStdString(c.name);
    ASSERT_TRUE(actual.save(QString(GOLDEN_DIR) + "/" + name + ".png", "PNG"));
    ASSERT_TRUE(actual_raster.save(QString(GOLDEN_DIR) + "/" + name + ".raster.png", "PNG"));
    GTEST_SKIP() << "wrote " << c.name;
  }
  ExpectStoredPicture(c, actual, actual_raster, QString::fromStdString(c.name));
}

TEST_P(GoldenPictureTest, CorePenStaysWithinThePenBudget) {
  const GoldenCase& c = GetParam();
  ExpectStoredPicture(c, Draw(c, true, true), Draw(c, false), QString::fromStdString(c.name) + ".core-pen");
}

INSTANTIATE_TEST_SUITE_P(Programs, GoldenPictureTest, testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return info.param.name; });

TEST(GoldenPictureTest, TheProgramTableHoldsOnlyKnownCaseKeys) {
  EXPECT_EQ(kGoldenTable.problems, std::vector<std::string>{});
}

TEST(GoldenPictureTest, EveryProgramHasAStartPicture) {
  for (const ProgramRecord& program : AllPrograms()) {
    bool listed = false;
    for (const GoldenCase& c : kGoldenCases) listed |= program.name == c.name;
    EXPECT_TRUE(listed) << program.name;
  }
}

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
  const std::vector<DrawCall> drawn = TakeSnapshot(*FindProgram("fournet"), {}).calls;
  ASSERT_EQ(lines.size(), qsizetype(1 + drawn.size()));
  EXPECT_EQ(lines[0].toStdString(), kCallLogHeader);
  for (std::size_t k = 0; k < drawn.size(); ++k)
    EXPECT_EQ(lines[qsizetype(k + 1)].toStdString(), FormatCallLine(drawn[k])) << k;
  EXPECT_EQ(lines[1], "PenPolyline 200 0 0 2 4 -150 -150 150 -50 -150 300 40 -150 300 150 -150 10");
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
}

}  // namespace
