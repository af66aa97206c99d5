// The renderer's construction options: --probe, --patch, --seam, --overlay,
// --palette, --break-join, and the errors of each.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "SurfshotRun.h"

#include <cmath>
#include <limits>

#include "ProgramTable/ProgramTable.h"
#include "Scenes/Scene.h"
#include "surfaces/Seam.h"
#include "surfaces/PointConstruction.h"
#include "tools/ConstructionJson.h"

namespace {

struct CommandRun {
  int exit_code;
  QByteArray out;
  QString error;
};

CommandRun Surfshot(const QStringList& arguments) {
  QList<QByteArray> bytes;
  for (const QString& argument : arguments) bytes << argument.toLocal8Bit();
  const SurfshotRun run = RunSurfshotHere(bytes);
  return {run.status, run.out, QString::fromLocal8Bit(run.err)};
}

QJsonObject Json(const CommandRun& run) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
  return document.object();
}

// The JSON numbers read back to exactly the probe's doubles.
void ExpectVector(const QJsonValue& value, const TPoint3D& want) {
  const QJsonArray a = value.toArray();
  ASSERT_EQ(a.size(), 3);
  EXPECT_EQ(a[0].toDouble(), want.x);
  EXPECT_EQ(a[1].toDouble(), want.y);
  EXPECT_EQ(a[2].toDouble(), want.z);
}

ProbeResult InProcess(const char* program, int patch, double u, double v) {
  const SurfaceModule& module = FindProgram(program)->module;
  SurfaceState state{module.BuiltInData(), {}, false};
  for (auto& row : state.weights) row.fill(100);
  return module.patches[patch].Probe(state, u, v);
}

TEST(ProbeCommandTest, PrintsThePointDerivativesNormalAndTerms) {
  const CommandRun run = Surfshot({"tangentgrid", "--probe", "0.3,0.7"});
  ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
  const QJsonObject json = Json(run);
  const ProbeResult want = InProcess("tangentgrid", 0, 0.3, 0.7);
  EXPECT_EQ(json["program"].toString(), "tangentgrid");
  EXPECT_FALSE(json.contains("patch"));
  EXPECT_EQ(json["u"].toDouble(), 0.3);
  EXPECT_EQ(json["v"].toDouble(), 0.7);
  ExpectVector(json["point"], want.point);
  ExpectVector(json["du"], want.du);
  ExpectVector(json["dv"], want.dv);
  ExpectVector(json["duu"], want.duu);
  ExpectVector(json["duv"], want.duv);
  ExpectVector(json["dvv"], want.dvv);
  ExpectVector(json["normal"], want.normal);
  const QJsonArray terms = json["terms"].toArray();
  ASSERT_EQ(terms.size(), qsizetype(want.terms.size()));
  for (qsizetype k = 0; k < terms.size(); ++k) {
    const QJsonObject term = terms[k].toObject();
    EXPECT_EQ(term["label"].toString().toStdString(), want.terms[std::size_t(k)].label);
    EXPECT_EQ(term["coefficient"].toDouble(), want.terms[std::size_t(k)].coefficient);
    ExpectVector(term["vector"], want.terms[std::size_t(k)].vector);
  }
  // Shortest round-trip text: 0.3 stays "0.3", not 0.29999999999999999.
  EXPECT_TRUE(run.out.contains("\"u\": 0.3,")) << run.out.toStdString();
}

TEST(ProbeCommandTest, PatchTwoOfAJoinedProgram) {
  const CommandRun run = Surfshot({"weavejoin", "--probe", "0,0.5", "--patch", "2"});
  ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
  const QJsonObject json = Json(run);
  EXPECT_EQ(json["patch"].toInt(), 2);
  ExpectVector(json["point"], InProcess("weavejoin", 1, 0, 0.5).point);
  EXPECT_EQ(json["terms"].toArray()[0].toObject()["label"].toString(), "Q[0][0]");
  EXPECT_EQ(Json(Surfshot({"netjoin", "--probe", "0,0.5"}))["patch"].toInt(), 1);
}

TEST(ProbeCommandTest, WeightsAndDataOptionsCount) {
  const QJsonObject json = Json(Surfshot({"massnet", "--weight", "11=500", "--probe", "0.5,0.5"}));
  EXPECT_EQ(json["terms"].toArray()[5].toObject()["label"].toString(), "P[1][1] w=5");
  EXPECT_NE(json["point"].toArray()[2].toDouble(), InProcess("massnet", 0, 0.5, 0.5).point.z);
  const CommandRun zero = Surfshot({"massnet", "--weight", "00=0", "--probe", "0,0"});
  EXPECT_EQ(zero.exit_code, 1);
  EXPECT_TRUE(zero.error.contains("division by zero")) << zero.error.toStdString();
  EXPECT_TRUE(zero.out.isEmpty());
}

TEST(ProbeCommandTest, NormalIsNullWhereItIsUndefined) {
  // edgeweave's built-in corner (1, 1): CurveV1 and CurveU1 meet there with
  // slopes (1, 0, 0) and (0, 1, 0), so it has a normal; a collapsed corner
  // is tested in the probe's own tests. Here only the key's presence.
  const QJsonObject json = Json(Surfshot({"edgeweave", "--probe", "1,1"}));
  EXPECT_TRUE(json["normal"].isArray());
}

TEST(SeamCommandTest, VerdictsOfTheBuiltInAndBrokenJoins) {
  const struct {
    QStringList arguments;
    const char* continuity;
  } cases[] = {
      {{"netjoin", "--seam"}, "C1"},
      {{"weavejoin", "--seam"}, "C2"},
      {{"netjoin", "--seam", "--break-join"}, "C0"},
      {{"weavejoin", "--break-join", "--seam"}, "none"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Surfshot(c.arguments);
    ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
    const QJsonObject json = Json(run);
    EXPECT_EQ(json["continuity"].toString(), c.continuity) << c.arguments.join(' ').toStdString();
    const QJsonArray samples = json["samples"].toArray();
    ASSERT_EQ(samples.size(), 11);
    EXPECT_EQ(samples[1].toObject()["t"].toDouble(), 0.1);
    for (const char* key : {"gap", "d1_jump", "d2_jump"}) EXPECT_TRUE(samples[0].toObject().contains(key));
    const QJsonArray sides = samples[0].toObject()["curvature"].toArray();
    ASSERT_EQ(sides.size(), 2);
    for (const char* key : {"across", "gaussian", "mean"})
      EXPECT_TRUE(sides[1].toObject()[key].isDouble()) << key;
  }
}

// The curvature on both sides of netjoin's seam at t = 0, as the seam test
// works it out by hand: each side's curve v = 0 bends its own way.
TEST(SeamCommandTest, TheCurvatureOnBothSides) {
  const CommandRun run = Surfshot({"netjoin", "--seam"});
  ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
  const QJsonArray sides = Json(run)["samples"].toArray()[0].toObject()["curvature"].toArray();
  ASSERT_EQ(sides.size(), 2);
  const double scale = std::sqrt(11709.0) * 60525;
  EXPECT_NEAR(sides[0].toObject()["across"].toDouble(), 39240 / scale, 1e-15);
  EXPECT_NEAR(sides[1].toObject()["across"].toDouble(), -59400 / scale, 1e-15);
}

// Every number JSON cannot hold is null, read strictly by Qt's reader; the
// first is named in "fault", and the exit status says so.
TEST(ConstructionJsonTest, NonFiniteValuesAreNullAndTheFirstIsNamed) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  ProbeResult probe;
  probe.point = {1, 2, 3};
  probe.du = {nan, 4, -inf};
  probe.dv = {5, 6, 7};
  probe.terms = {{"P[0][0]", inf, {0, 0, 0}}};
  std::optional<std::string> fault;
  const QByteArray json = QByteArray::fromStdString(ProbeJson("fournet", std::nullopt, 0.5, 0.5, probe, &fault));
  const QJsonObject object = Json({0, json, {}});
  ASSERT_EQ(object["du"].toArray().size(), 3) << json.toStdString();
  ASSERT_EQ(object["terms"].toArray().size(), 1);
  EXPECT_EQ(object["point"].toArray()[2].toDouble(), 3);
  EXPECT_TRUE(object["du"].toArray()[0].isNull());
  EXPECT_EQ(object["du"].toArray()[1].toDouble(), 4);
  EXPECT_TRUE(object["du"].toArray()[2].isNull());
  EXPECT_TRUE(object["terms"].toArray()[0].toObject()["coefficient"].isNull());
  EXPECT_EQ(object["fault"].toString(), "du[0]: not a number");
  EXPECT_EQ(fault, "du[0]: not a number");

  SeamReport seam;
  seam.samples.resize(1);
  seam.samples[0].gap = 1;
  seam.samples[0].d1_jump = inf;
  const QJsonObject seam_object = Json({0, QByteArray::fromStdString(SeamJson("netjoin", seam, &fault)), {}});
  ASSERT_EQ(seam_object["samples"].toArray().size(), 1);
  EXPECT_TRUE(seam_object["samples"].toArray()[0].toObject()["d1_jump"].isNull());
  EXPECT_EQ(seam_object["fault"].toString(), "samples[0].d1_jump: infinite");

  // Finite values keep the object as it was: no fault key.
  probe.du = {1, 2, 3};
  probe.terms.clear();
  EXPECT_EQ(ProbeJson("fournet", std::nullopt, 0.5, 0.5, probe, &fault).find("fault"), std::string::npos);
  EXPECT_EQ(fault, std::nullopt);
}

// Nets near the largest number overflow the derivatives and the seam's
// jumps: the renderer still prints valid JSON and exits 1.
TEST(ConstructionJsonTest, ANetNearTheLargestNumberGivesValidJsonAndAFault) {
  QTemporaryDir dir;
  const auto scene = [&dir](const char* program) {
    QString error;
    Scene s = BuiltInScene(*FindProgram(program));
    // A checkerboard of the largest signs: every difference of the data, in
    // u and in v, is twice the largest double, which no derivative stored
    // as a double holds.
    for (PointGrid& grid : s.data)
      for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j)
          grid.points[std::size_t(i * grid.columns + j)] =
              (i + j) % 2 ? TPoint3D{1e308, -1e308, 1e308} : TPoint3D{-1e308, 1e308, -1e308};
    const QString path = dir.filePath(QString(program) + ".json");
    EXPECT_EQ(WriteSceneFile(QFile::encodeName(path), s), std::nullopt);
    return path;
  };
  const QStringList cases[] = {
      {"tangentgrid", "--scene", scene("tangentgrid"), "--probe", "0.3,0.6"},
      {"netjoin", "--scene", scene("netjoin"), "--seam"},
  };
  for (const QStringList& arguments : cases) {
    const CommandRun run = Surfshot(arguments);
    SCOPED_TRACE(arguments.join(' ').toStdString());
    EXPECT_EQ(run.exit_code, 1);
    const QJsonObject json = Json(run);
    EXPECT_FALSE(json["fault"].toString().isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.error.contains(json["fault"].toString() + ", written as null")) << run.error.toStdString();
  }
}

class OverlayCommandTest : public testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(name); }
  QByteArray Read(const char* name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

TEST_F(OverlayCommandTest, OverlaysReachPngSvgAndObjByName) {
  const CommandRun run = Surfshot({"massnet", "--overlay", "ghost,net-points", "--png", Path("m.png"), "--svg",
                            Path("m.svg"), "--obj", Path("m.obj")});
  ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
  const QByteArray obj = Read("m.obj"), svg = Read("m.svg");
  EXPECT_TRUE(obj.contains("_ghost\n"));
  EXPECT_TRUE(obj.contains("_net-points\n"));
  EXPECT_LT(obj.indexOf("_ghost\n"), obj.indexOf("_net\n"));  // under the picture
  EXPECT_TRUE(svg.contains(">w=1</text>"));
  EXPECT_TRUE(svg.contains(">33</text>"));
  ASSERT_EQ(Surfshot({"massnet", "--png", Path("plain.png")}).exit_code, 0);
  EXPECT_NE(Read("m.png"), Read("plain.png"));
}

TEST_F(OverlayCommandTest, ProbeOverlayMarksTheProbedPoint) {
  const CommandRun run = Surfshot({"fournet", "--probe", "0.5,0.5", "--overlay", "probe", "--calls", Path("f.calls")});
  ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
  // The S_u arrow, from the point, in its colour (magenta: 170 0 110).
  EXPECT_TRUE(Read("f.calls").contains("PenSegment 170 0 110 2 2 -3.75 7.5 120.546875 "));
  EXPECT_EQ(Json(run)["point"].toArray()[2].toDouble(), 120.546875);
}

TEST_F(OverlayCommandTest, SafePaletteRecoloursTheNet) {
  ASSERT_EQ(Surfshot({"fournet", "--palette", "safe", "--calls", Path("s.calls")}).exit_code, 0);
  ASSERT_EQ(Surfshot({"fournet", "--palette", "default", "--calls", Path("d.calls")}).exit_code, 0);
  ASSERT_EQ(Surfshot({"fournet", "--calls", Path("n.calls")}).exit_code, 0);
  EXPECT_TRUE(Read("s.calls").contains("\nPenPolyline 213 94 0 2 4 -150 -150 150"));
  EXPECT_EQ(Read("d.calls"), Read("n.calls"));
}

TEST_F(OverlayCommandTest, BadConstructionOptionsNameTheOptionAndExitTwo) {
  const QString png = Path("x.png");
  const struct {
    QStringList arguments;
    const char* named;
  } bad[] = {
      {{"fournet", "--probe", "1.5,0"}, "--probe"},
      {{"fournet", "--probe", "0,-0.1"}, "--probe"},
      {{"fournet", "--probe", "a,b"}, "--probe"},
      {{"fournet", "--probe", "0.5"}, "--probe"},
      {{"fournet", "--probe", "0.5,0.5,0.5"}, "--probe"},
      {{"fournet", "--probe", "nan,0"}, "--probe"},
      {{"fournet", "--probe", "0.5x,0"}, "--probe"},
      {{"fournet", "--probe"}, "--probe"},
      {{"fournet", "--probe", "0,0", "--patch", "2"}, "--patch"},
      {{"netjoin", "--probe", "0,0", "--patch", "3"}, "--patch"},
      {{"netjoin", "--patch", "1", "--png", png}, "--patch"},
      {{"fournet", "--overlay", "ghost", "--png", png}, "--overlay"},
      {{"fournet", "--overlay", "normals,", "--png", png}, "--overlay"},
      {{"fournet", "--overlay", "probe", "--png", png}, "--overlay probe"},
      {{"fournet", "--palette", "bright", "--png", png}, "--palette"},
      {{"fournet", "--seam"}, "--seam"},
      {{"tangentgrid", "--break-join", "--png", png}, "--break-join"},
      {{"netjoin", "--seam", "--probe", "0,0"}, "--seam"},
      {{"fournet", "--construct", "0.5,1.5"}, "--construct takes U,V"},
      {{"fournet", "--construct", "0.5"}, "--construct takes U,V"},
      {{"fournet", "--construct-order", "uv", "--png", png}, "--construct-order goes with --construct"},
      {{"fournet", "--construct", "0,0", "--construct-order", "xy"}, "--construct-order takes uv or vu"},
      {{"fournet", "--construct", "0,0", "--probe", "0,0"}, "--probe and --construct"},
      {{"netjoin", "--construct", "0,0", "--seam"}, "--seam and --construct"},
      {{"fournet", "--construct", "0,0", "--patch", "2"}, "--patch: this program has one patch"},
  };
  for (const auto& c : bad) {
    const CommandRun run = Surfshot(c.arguments);
    EXPECT_EQ(run.exit_code, 2) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.error.contains(c.named)) << run.error.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
  EXPECT_FALSE(QFile::exists(png));
}

// --construct prints the core's construction of the patch at (u, v): every
// step's labelled points and lines, bit for bit, the weights for massnet
// alone, the probe's S and the difference.
TEST(ConstructCommandTest, PrintsTheCoresConstructionStepByStep) {
  const struct {
    QStringList arguments;
    const char* program;
    int patch;
    double u, v;
    ConstructOrder order;
  } cases[] = {
      {{"massnet", "--weight", "11=500", "--construct", "0.3,0.7"}, "massnet", 0, 0.3, 0.7, ConstructOrder::kUFirst},
      {{"weavejoin", "--construct", "0.25,0.5", "--patch", "2", "--construct-order", "vu"},
       "weavejoin", 1, 0.25, 0.5, ConstructOrder::kVFirst},
      {{"edgeweave", "--construct", "0.1,0.9"}, "edgeweave", 0, 0.1, 0.9, ConstructOrder::kUFirst},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CommandRun run = Surfshot(c.arguments);
    ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
    const QJsonObject json = Json(run);
    const SurfaceModule& module = FindProgram(c.program)->module;
    SurfaceState state{module.BuiltInData(), {}, false};
    for (auto& row : state.weights) row.fill(100);
    state.weights[1][1] = 500;
    const PointConstruction want = ConstructPointAt(module, state, c.patch, c.u, c.v, c.order);
    EXPECT_EQ(json.contains("patch"), module.patch_count > 1);
    EXPECT_EQ(json["order"].toString(), c.order == ConstructOrder::kUFirst ? "uv" : "vu");
    EXPECT_EQ(json["scheme"].toString().toStdString(), want.scheme);
    const QJsonArray steps = json["steps"].toArray();
    ASSERT_EQ(steps.size(), qsizetype(want.steps.size()));
    for (qsizetype k = 0; k < steps.size(); ++k) {
      const ConstructionStep& step = want.steps[std::size_t(k)];
      const QJsonArray points = steps[k].toObject()["points"].toArray();
      ASSERT_EQ(points.size(), qsizetype(step.points.size()));
      for (qsizetype m = 0; m < points.size(); ++m) {
        const QJsonObject point = points[m].toObject();
        EXPECT_EQ(point["label"].toString().toStdString(), step.points[std::size_t(m)].label);
        ExpectVector(point["point"], step.points[std::size_t(m)].point);
        EXPECT_EQ(point.contains("weight"), want.weighted);
        if (want.weighted) {
          EXPECT_EQ(point["weight"].toDouble(), step.points[std::size_t(m)].weight);
        }
      }
      EXPECT_EQ(steps[k].toObject()["lines"].toArray().size(), qsizetype(step.chains.size()));
    }
    ExpectVector(json["point"], want.point);
    ExpectVector(json["probe_point"], want.probe_point);
    ExpectVector(json["difference"], want.difference);
  }
}

// With an output, the picture shows the construction over its own lines,
// which stay as they are.
TEST(ConstructCommandTest, ThePictureShowsItOverItsOwnLines) {
  QTemporaryDir dir;
  const QString bare = dir.filePath("bare.calls"), shown = dir.filePath("shown.calls");
  ASSERT_EQ(Surfshot({"tangentgrid", "--calls", bare}).exit_code, 0);
  ASSERT_EQ(Surfshot({"tangentgrid", "--construct", "0.5,0.5", "--calls", shown}).exit_code, 0);
  QFile a(bare), b(shown);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  const QByteArray own = a.readAll(), with = b.readAll();
  EXPECT_TRUE(with.startsWith(own));
  // The lines each step cuts: the Bezier net's columns (12 legs), the
  // levels' 8 and 4, the row of 4 points (3), then 2 and 1; and a mark of
  // three arms at each of the 16 + 12 + 8 + 4 + 3 + 2 + 1 points.
  EXPECT_EQ(with.mid(own.size()).count("PenSegment "), 12 + 8 + 4 + 3 + 2 + 1 + 3 * 46);
}

// A rational point of weight 0 lies at infinity: its coordinates and the
// probe's are null, the fault named, the JSON still valid.
TEST(ConstructCommandTest, APointAtInfinityIsNullWithItsFault) {
  const CommandRun run = Surfshot({"massnet", "--weight", "00=0", "--weight", "01=0", "--weight", "10=0",
                                   "--weight", "11=0", "--construct", "0,0"});
  EXPECT_EQ(run.exit_code, 1);
  const QJsonObject json = Json(run);
  EXPECT_TRUE(json["point"].toArray()[0].isNull());
  EXPECT_TRUE(json["probe_point"].toArray()[0].isNull());
  EXPECT_EQ(json["fault"].toString(), "steps[1].points[0].point[0]: not a number");
  // The data's points themselves stand where they are, weight 0 or not.
  EXPECT_EQ(json["steps"].toArray()[0].toObject()["points"].toArray()[0].toObject()["point"].toArray()[0].toDouble(),
            -150);
  EXPECT_TRUE(run.error.contains("division by zero")) << run.error.toStdString();
}

TEST(HelpTest, ListsEveryConstructionOption) {
  const CommandRun run = Surfshot({"--help"});
  EXPECT_EQ(run.exit_code, 0);
  for (const char* option : {"--probe U,V", "--patch 1|2", "--seam", "--overlay NAME", "--palette NAME",
                             "--break-join", "--construct U,V", "--construct-order uv|vu"})
    EXPECT_TRUE(run.out.contains(option)) << option;
  EXPECT_TRUE(run.out.contains("  massnet: ghost normals net-points split-u split-v construction probe\n"));
  EXPECT_TRUE(run.out.contains("  weavejoin: spans normals net-points construction probe seam\n"));
}

}  // namespace
