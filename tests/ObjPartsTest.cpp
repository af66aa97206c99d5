// The renderer's OBJ names one object per part of the picture, each patch's
// parts apart, so that a 3-D viewer lists them.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct ObjCase {
  const char* program;
  // Each object's name and its vertex count: 4 or 6 points per net line,
  // 21 per mesh curve (51 in edgeweave), 2 per tangent.
  QStringList objects;
};

const ObjCase kObjCases[] = {
    {"fournet", {"1_net 32", "2_mesh 882"}},
    {"anynet", {"1_net 72", "2_mesh 882"}},
    {"massnet", {"1_net 32", "2_mesh 882"}},
    {"netjoin", {"1_net 32", "2_mesh 882", "3_net 32", "4_mesh 882"}},
    {"tangentgrid", {"1_tangents 16", "2_mesh 882"}},
    {"cornerweave", {"1_mesh 882"}},
    {"weavejoin", {"1_mesh 882", "2_mesh 882"}},
    {"edgeweave", {"1_mesh 5202", "2_boundary_curves 204"}},
};

void PrintTo(const ObjCase& c, std::ostream* out) { *out << c.program; }

class ObjPartsTest : public testing::TestWithParam<ObjCase> {};

TEST_P(ObjPartsTest, ObjectsArePartsPerPatch) {
  QTemporaryDir dir;
  const QString obj = dir.filePath("picture.obj");
  QProcess surfshot;
  surfshot.start(SURFSHOT_PATH, {GetParam().program, "--obj", obj});
  ASSERT_TRUE(surfshot.waitForFinished(60000));
  ASSERT_EQ(surfshot.exitCode(), 0);

  QFile file(obj);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList got;
  QString name;
  int vertices = 0;
  auto close_object = [&] {
    if (!name.isEmpty()) got << QString("%1 %2").arg(name).arg(vertices);
  };
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith("o ")) {
      close_object();
      name = QString::fromUtf8(line.mid(2));
      vertices = 0;
    } else if (line.startsWith("v ")) {
      ++vertices;
    }
  }
  close_object();
  EXPECT_EQ(got, GetParam().objects);
}

INSTANTIATE_TEST_SUITE_P(Programs, ObjPartsTest, testing::ValuesIn(kObjCases),
                         [](const auto& info) { return std::string(info.param.program); });

}  // namespace
