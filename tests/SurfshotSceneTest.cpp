// The renderer with scenes that keep what the view shows (the broken join,
// overlays, palette, probe) and with tasks: --scene draws a scene's additions
// as the options would, options over it win, --save-scene keeps them, and
// --check grades a folder of scenes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <string>

#include "ProgramTable/ProgramTable.h"
#include "Scenes/Scene.h"
#include "SurfshotRun.h"
#include "surfaces/Overlays.h"
#include "tools/Surfshot.h"

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray Name(const QString& path) { return QFile::encodeName(path); }

// Every overlay of the program but the probe's mark and the construction (which
// --construct draws), comma-separated.
QByteArray OtherOverlays(const ProgramRecord& program) {
  QByteArray names;
  for (const ConstructionOverlay* overlay : OverlaysOf(program.module))
    if (overlay->name != kProbeOverlay && overlay->name != kConstructionOverlay)
      names += (names.isEmpty() ? "" : ",") + QByteArray(overlay->name);
  return names;
}

class SurfshotSceneTest : public testing::TestWithParam<ProgramRecord> {};

TEST_P(SurfshotSceneTest, ASceneDrawsWhatItKeptAsTheOptionsDid) {
  const ProgramRecord& program = GetParam();
  const QByteArray name(program.name.data(), qsizetype(program.name.size()));
  QTemporaryDir dir;
  const QString scene = dir.filePath("s.json"), again = dir.filePath("t.json");
  QList<QByteArray> options = {name,      "--overlay", OtherOverlays(program) + ",probe", "--palette", "safe",
                               "--probe", "0.25,0.75"};
  if (program.module.patch_count > 1)
    options << "--patch"
            << "2";
  if (program.module.breakable_join) options << "--break-join";
  const SurfshotRun asked = RunSurfshotHere(
      options + QList<QByteArray>{"--png", Name(dir.filePath("a.png")), "--save-scene", Name(scene)});
  ASSERT_EQ(asked.status, kSurfshotDone) << asked.err.toStdString();
  EXPECT_FALSE(asked.out.isEmpty());  // --probe prints the probe

  QString error;
  const std::optional<Scene> saved = ReadSceneFile(scene, program, &error);
  ASSERT_TRUE(saved) << error.toStdString();
  EXPECT_EQ(saved->shows.join_broken, program.module.breakable_join);
  EXPECT_EQ(saved->shows.palette, Palette::kSafe);
  ASSERT_TRUE(saved->shows.probe);
  EXPECT_EQ(saved->shows.probe->patch, program.module.patch_count - 1);
  EXPECT_EQ(saved->shows.probe->u, 0.25);
  EXPECT_EQ(saved->shows.overlays.size(), OverlaysOf(program.module).size() - 2);  // probe, construction aside

  const SurfshotRun drawn = RunSurfshotHere(
      {name, "--scene", Name(scene), "--png", Name(dir.filePath("b.png")), "--save-scene", Name(again)});
  ASSERT_EQ(drawn.status, kSurfshotDone) << drawn.err.toStdString();
  EXPECT_EQ(drawn.out, "");  // the scene's probe is shown, not printed
  EXPECT_EQ(Read(dir.filePath("b.png")), Read(dir.filePath("a.png")));
  EXPECT_EQ(Read(again), Read(scene));

  // Options typed over the scene win: the plain palette, the normals alone.
  ASSERT_EQ(RunSurfshotHere({name, "--scene", Name(scene), "--palette", "default", "--overlay", "normals",
                             "--png", Name(dir.filePath("c.png"))})
                .status,
            kSurfshotDone);
  QList<QByteArray> plain = {name, "--overlay", "normals", "--png", Name(dir.filePath("d.png"))};
  if (program.module.breakable_join) plain << "--break-join";
  ASSERT_EQ(RunSurfshotHere(plain).status, kSurfshotDone);
  EXPECT_EQ(Read(dir.filePath("c.png")), Read(dir.filePath("d.png")));
}

INSTANTIATE_TEST_SUITE_P(Programs, SurfshotSceneTest, testing::ValuesIn(AllPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfshotSceneTest, AScenesShadingDrawsAsItsOptionsAndShadingOptionsOverItReplaceIt) {
  QTemporaryDir dir;
  const QString scene = dir.filePath("s.json");
  const auto png = [&dir](const char* name) { return Name(dir.filePath(name)); };
  ASSERT_EQ(RunSurfshotHere({"netjoin", "--shade", "zebra", "--stripes", "20", "--comb", "v=0.5,2", "--seam-comb",
                             "--png", png("a.png"), "--save-scene", Name(scene)})
                .status,
            kSurfshotDone);
  QString error;
  const std::optional<Scene> saved = ReadSceneFile(scene, *FindProgram("netjoin"), &error);
  ASSERT_TRUE(saved) << error.toStdString();
  Shading expected;
  expected.mode = ShadeMode::kZebra;
  expected.stripes = 20;
  expected.comb = IsoCurve{1, true, 0.5};  // v = 0.5, u running
  expected.seam_comb = true;
  EXPECT_EQ(saved->shows.shading, expected);
  ASSERT_EQ(RunSurfshotHere({"netjoin", "--scene", Name(scene), "--png", png("b.png")}).status, kSurfshotDone);
  EXPECT_EQ(Read(dir.filePath("b.png")), Read(dir.filePath("a.png")));
  // The stripes typed over it shade as the scene does, with them alone.
  ASSERT_EQ(RunSurfshotHere({"netjoin", "--scene", Name(scene), "--stripes", "8", "--png", png("c.png")}).status,
            kSurfshotDone);
  ASSERT_EQ(RunSurfshotHere({"netjoin", "--shade", "zebra", "--stripes", "8", "--png", png("d.png")}).status,
            kSurfshotDone);
  EXPECT_EQ(Read(dir.filePath("c.png")), Read(dir.filePath("d.png")));
  EXPECT_NE(Read(dir.filePath("c.png")), Read(dir.filePath("a.png")));
}

TEST(SurfshotSceneTest, AJoinBrokenIsSavedAndAPlainSceneAsBefore) {
  QTemporaryDir dir;
  const QString broken = dir.filePath("broken.json"), plain = dir.filePath("plain.json");
  ASSERT_EQ(RunSurfshotHere({"netjoin", "--break-join", "--save-scene", Name(broken)}).status, kSurfshotDone);
  ASSERT_EQ(RunSurfshotHere({"netjoin", "--save-scene", Name(plain)}).status, kSurfshotDone);
  QByteArray want = Read(plain);
  want.insert(want.lastIndexOf('}') - 1, ",\n    \"join_broken\": true");
  EXPECT_EQ(Read(broken), want);
  EXPECT_FALSE(Read(plain).contains("join_broken"));
  // Drawn from the scene, the seam is the broken one.
  const SurfshotRun seam = RunSurfshotHere({"netjoin", "--scene", Name(broken), "--seam"});
  EXPECT_EQ(QJsonDocument::fromJson(seam.out).object()["continuity"].toString(), "C0");
}

// A fournet scene with the task's checks (JSON) after its data.
QByteArray TaskScene(const char* program, const QByteArray& checks, const QByteArray& more = "") {
  std::string text = SceneText(BuiltInScene(*FindProgram(program)));
  text.insert(text.rfind('}'),
              (more + ",\"task\": {\"text\": \"t\", \"checks\": [" + checks + "]}").toStdString());
  return QByteArray::fromStdString(text);
}

TEST(SurfshotCheckTest, GradesAFolderOfScenes) {
  QTemporaryDir dir;
  const QDir folder(dir.path());
  // fournet's P[1][2] is (40, -30, 150), S(0, 0) its P[0][0] (-150, -150, 150).
  Write(folder.filePath("ann.json"),
        TaskScene("fournet",
                  R"({"net": {"table": "net", "row": 1, "col": 2, "near": [40, -30, 150], "within": 0}},
                                {"point": {"u": 0, "v": 0, "near": [null, null, 150], "within": 0}})"));
  Write(folder.filePath("bob.json"),
        TaskScene("fournet", R"({"point": {"u": 0, "v": 0, "near": [null, null, 200], "within": 1}})"));
  Write(folder.filePath("cem.json"),
        TaskScene("massnet", R"({"weight": {"row": 1, "col": 2, "from": 150, "to": 200}})"));
  Write(folder.filePath("dee.json"), TaskScene("netjoin", R"({"seam": "C1"})", ",\"join_broken\": true"));
  Write(folder.filePath("eve.json"), TaskScene("netjoin", R"({"seam": "C1"})"));
  Write(folder.filePath("fay.json"), TaskScene("netjoin", R"({"seam": "C3"})"));
  Write(folder.filePath("gus.json"),
        QByteArray::fromStdString(SceneText(BuiltInScene(*FindProgram("fournet")))));
  QList<QByteArray> files;
  for (const QString& file : folder.entryList({"*.json"}, QDir::Files, QDir::Name))
    files << Name(folder.filePath(file));
  ASSERT_EQ(files.size(), 7);

  const SurfshotRun all = RunSurfshotHere(QList<QByteArray>{"--check"} + files);
  EXPECT_EQ(all.status, kSurfshotUsage);  // a file refused
  const QList<QByteArray> lines = all.out.split('\n');
  ASSERT_EQ(lines.size(), 8) << all.out.toStdString();
  EXPECT_EQ(lines[0], files[0] + ": passed");
  EXPECT_EQ(lines[1], files[1] + ": failed: S(0, 0) is 50 below the target: z 150, 200 asked within 1");
  EXPECT_EQ(lines[2], files[2] + ": failed: weight [1][2] is 100: raise it by 50 (150 to 200 asked)");
  EXPECT_TRUE(lines[3].startsWith(files[3] + ": failed: the seam is C0, not C1: S_u jumps by 180 at t = "))
      << lines[3].toStdString();
  EXPECT_EQ(lines[4], files[4] + ": passed");
  EXPECT_EQ(lines[5], files[5] + ": refused: task.checks[0].seam: not \"C2\", \"C1\", \"C0\" or \"none\"");
  EXPECT_EQ(lines[6], files[6] + ": refused: no task: the scene holds no \"task\" to check");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(all.err, "");

  // The folder itself stands for its scenes, in the order of their names.
  const SurfshotRun folder_run = RunSurfshotHere({"--check", Name(dir.path())});
  EXPECT_EQ(folder_run.out, all.out);
  EXPECT_EQ(folder_run.status, kSurfshotUsage);
  QTemporaryDir empty;
  EXPECT_EQ(RunSurfshotHere({"--check", Name(empty.path())}).out,
            Name(empty.path()) + ": refused: cannot be read: a folder, not a regular file\n");
  EXPECT_EQ(RunSurfshotHere({"--check", files[0], files[4]}).status, kSurfshotDone);
  EXPECT_EQ(RunSurfshotHere({"--check", files[0], files[1], files[4]}).status, kSurfshotFault);
  EXPECT_EQ(RunSurfshotHere({"--check", files[0], Name(folder.filePath("none.json"))}).status,
            kSurfshotUsage);

  const SurfshotRun json = RunSurfshotHere({"--check", "--json", files[1], files[4], files[6]});
  EXPECT_EQ(json.status, kSurfshotUsage);
  const QList<QByteArray> objects = json.out.trimmed().split('\n');
  ASSERT_EQ(objects.size(), 3);
  const QJsonObject failed = QJsonDocument::fromJson(objects[0]).object();
  EXPECT_EQ(failed["file"].toString(), QString::fromLocal8Bit(files[1]));
  EXPECT_FALSE(failed["passed"].toBool(true));
  EXPECT_EQ(failed["checks"].toArray()[0].toObject()["text"].toString(),
            "S(0, 0) is 50 below the target: z 150, 200 asked within 1");
  EXPECT_TRUE(QJsonDocument::fromJson(objects[1]).object()["passed"].toBool());
  EXPECT_EQ(QJsonDocument::fromJson(objects[2]).object()["refused"].toString(),
            "no task: the scene holds no \"task\" to check");
}

TEST(SurfshotCheckTest, AScenesTaskIsKeptWhenItIsDrawnAndSaved) {
  QTemporaryDir dir;
  Write(dir.filePath("task.json"),
        TaskScene("fournet", R"({"point": {"u": 0, "v": 0, "near": [null, null, 200], "within": 1}})"));
  ASSERT_EQ(RunSurfshotHere({"fournet", "--scene", Name(dir.filePath("task.json")), "--save-scene",
                             Name(dir.filePath("saved.json"))})
                .status,
            kSurfshotDone);
  QString error;
  const std::optional<Scene> saved =
      ReadSceneFile(dir.filePath("saved.json"), *FindProgram("fournet"), &error);
  ASSERT_TRUE(saved && saved->task) << error.toStdString();
  EXPECT_EQ(saved->task->checks.size(), 1u);
}

}  // namespace
