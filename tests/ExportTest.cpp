// The renderer's SVG and OBJ hold exactly the lines its call log lists.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graph3d/Draw3D.h"
#include "Graph3d/WindowTop.h"
#include "ProgramTable/ProgramTable.h"

namespace {

// One log line split at spaces: the operation, colour, width and point count, then three
// coordinates for each point.
struct LoggedCall {
  std::string operation;
  int red, green, blue, width;
  std::vector<TPoint3D> points;
};

std::vector<LoggedCall> ReadCallLog(const QString& path) {
  QFile file(path);
  // ASSERT_TRUE needs a void function, so an unopened file only records a failure here; readAll
  // then gives nothing and SetUp stops on the empty list.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<LoggedCall> calls;
  for (const QByteArray& line : file.readAll().split('\n')) {
    // The newline that ends the log leaves an empty last piece, and lines starting with # hold no
    // call.
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> t = line.split(' ');
    LoggedCall call{t[0].toStdString(), t[1].toInt(), t[2].toInt(), t[3].toInt(), t[4].toInt(), {}};
    const int n = t[5].toInt();
    // Point k starts at token 6 + 3k, so point 1 takes tokens 9, 10 and 11. Tokens are indexed
    // unchecked, so the count must match the coordinates that follow.
    for (int k = 0; k < n; ++k)
      call.points.push_back({t[6 + 3 * k].toDouble(), t[7 + 3 * k].toDouble(), t[8 + 3 * k].toDouble()});
    calls.push_back(call);
  }
  return calls;
}

QString ReadText(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

struct ExportCase {
  const char* program;
  double x1, x2, y1, alfa, beta;  // the program's start values
  const char* objects;             // the OBJ's objects, in order
};

void PrintTo(const ExportCase& c, std::ostream* out) { *out << c.program; }

class ExportTest : public testing::TestWithParam<ExportCase> {
 protected:
  // One run writes the log, the SVG and the OBJ, so the tests compare outputs of the same drawing.
  // A fatal failure here keeps the test body from running.
  void SetUp() override {
    QProcess surfshot;
    surfshot.start(SURFSHOT_PATH, {GetParam().program, "--calls", Path("c"), "--svg", Path("s"),
                                   "--obj", Path("o")});
    ASSERT_TRUE(surfshot.waitForFinished(60000));
    ASSERT_EQ(surfshot.exitCode(), 0);
    calls = ReadCallLog(Path("c"));
    ASSERT_FALSE(calls.empty());
  }
  QString Path(const char* name) const { return dir.filePath(name); }
  QTemporaryDir dir;
  std::vector<LoggedCall> calls;
};

TEST_P(ExportTest, ObjHoldsEverySegmentOfEveryCall) {
  std::vector<TPoint3D> vertices;
  std::vector<std::pair<TPoint3D, TPoint3D>> segments;
  QStringList objects;
  for (const QString& line : ReadText(Path("o")).split('\n', Qt::SkipEmptyParts)) {
    const QStringList t = line.split(' ');
    if (t[0] == "o") objects << t[1];
    if (t[0] == "v") vertices.push_back({t[1].toDouble(), t[2].toDouble(), t[3].toDouble()});
    // OBJ counts vertices from 1, so "l 1 2" joins vertices[0] and vertices[1]. The lookup happens
    // while reading, so both vertices must stand above the line that uses them; at() throws
    // otherwise.
    if (t[0] == "l") segments.push_back({vertices.at(t[1].toInt() - 1), vertices.at(t[2].toInt() - 1)});
  }
  std::vector<std::pair<TPoint3D, TPoint3D>> want;
  // A call with n points gives n - 1 segments. Testing i + 1 < size() rather than i < size() - 1
  // keeps a call without points from wrapping the unsigned size.
  for (const LoggedCall& call : calls)
    for (std::size_t i = 0; i + 1 < call.points.size(); ++i)
      want.push_back({call.points[i], call.points[i + 1]});
  ASSERT_EQ(segments.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(segments[k].first, want[k].first) << k;
    EXPECT_EQ(segments[k].second, want[k].second) << k;
  }
  EXPECT_EQ(objects.join(' ').toStdString(), GetParam().objects);
}

TEST_P(ExportTest, SvgHoldsEveryLineAsThePictureDrawsIt) {
  const ExportCase& c = GetParam();
  TDraw3D mapping;
  mapping.SetImageSize(500, 505);
  // The case stores no y2: the window's top follows from the other three bounds and the 500 by 505
  // image.
  mapping.SetWindow(c.x1, c.x2, c.y1, WindowTop(c.x1, c.x2, c.y1, 500, 505));
  mapping.SetAxonometry(c.alfa, c.beta);
  auto pixel = [&mapping](const TPoint3D& p) {
    const PicturePoint q = mapping.ProjectPoint(p);
    return std::pair<int, int>(mapping.XToPixel(q.u), mapping.YToPixel(q.v));
  };
  auto inside = [](std::pair<int, int> p) {
    return p.first >= 0 && p.first < 500 && p.second >= 0 && p.second < 505;
  };

  const QString svg = ReadText(Path("s"));
  // The text before the first group is dropped, so groups[k] begins with the attributes of the
  // group for call k.
  const QStringList groups = svg.split("<g ").mid(1);
  ASSERT_EQ(groups.size(), static_cast<int>(calls.size()));
  const QRegularExpression line_pattern(
      R"re(<line x1="([\d.-]+)" y1="([\d.-]+)" x2="([\d.-]+)" y2="([\d.-]+)"/>)re");
  for (std::size_t k = 0; k < calls.size(); ++k) {
    const LoggedCall& call = calls[k];
    SCOPED_TRACE(testing::Message() << "call " << k << " " << call.operation);
    const QString head = QString("stroke=\"rgb(%1,%2,%3)\" stroke-width=\"%4\"")
                             .arg(call.red).arg(call.green).arg(call.blue).arg(call.width);
    EXPECT_TRUE(groups[k].startsWith(head)) << groups[k].left(80).toStdString();
    QStringList want;
    // rfind from position 0 tests only the prefix. Operations starting with Draw count as raster;
    // PenPolyline, for one, does not.
    const bool raster = call.operation.rfind("Draw", 0) == 0;
    for (std::size_t i = 0; i + 1 < call.points.size(); ++i) {
      const auto a = pixel(call.points[i]), b = pixel(call.points[i + 1]);
      // A raster segment with either end outside is left out whole, not clipped: ends at x 499 and
      // 500 drop it, while a pen call keeps it.
      if (raster && !(inside(a) && inside(b))) continue;
      // The half pixel is appended as text, so column 250 must read 250.5 in the SVG.
      want << QString("%1.5 %2.5 %3.5 %4.5").arg(a.first).arg(a.second).arg(b.first).arg(b.second);
    }
    QStringList got;
    for (auto it = line_pattern.globalMatch(groups[k]); it.hasNext();) {
      const auto m = it.next();
      got << QString("%1 %2 %3 %4").arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
    }
    // Comparing the lists also checks the order of the lines, their number and which end comes
    // first.
    EXPECT_EQ(got, want);
  }
}

// SetUp passes no window or angle options, so these numbers must equal each program's own start
// values, or the expected pixels shift.
const ExportCase kExportCases[] = {
    {"fournet", -300, 300, -200, 20, 30, "1_net 2_mesh"},
    {"tangentgrid", -300, 300, -300, 20, 30, "1_tangents 2_mesh"},
    {"edgeweave", -1, 1, -1, 20, 30, "1_mesh 2_boundary_curves"},
    {"netjoin", -300, 300, -300, 20, 30, "1_net 2_mesh 3_net 4_mesh"},
};

INSTANTIATE_TEST_SUITE_P(Programs, ExportTest, testing::ValuesIn(kExportCases),
                         [](const auto& info) { return std::string(info.param.program); });

TEST(SurfshotAllTest, WritesEveryProgramsPictureAndHelpListsThem) {
  QTemporaryDir dir;
  QProcess surfshot;
  surfshot.start(SURFSHOT_PATH, {"--all", dir.filePath("pictures")});
  ASSERT_TRUE(surfshot.waitForFinished(120000));
  EXPECT_EQ(surfshot.exitCode(), 0);
  for (const ProgramRecord& record : AllPrograms()) {
    const QString program = QString::fromUtf8(record.name.data(), record.name.size());
    EXPECT_TRUE(QFile::exists(dir.filePath("pictures/" + program + ".png"))) << record.name;
    EXPECT_TRUE(QFile::exists(dir.filePath("pictures/" + program + ".svg"))) << record.name;
  }
  QProcess help;
  help.start(SURFSHOT_PATH, {"--help"});
  ASSERT_TRUE(help.waitForFinished(60000));
  EXPECT_EQ(help.exitCode(), 0);
  const QString text = QString::fromUtf8(help.readAllStandardOutput());
  EXPECT_TRUE(text.contains("--svg") && text.contains("--obj") && text.contains("weavejoin"));
}

}  // namespace
