// The renderer's command line, run in this process: a bad one is a usage
// error naming the argument at fault and writes nothing; paths are the bytes
// given.
#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Scenes/Scene.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "SurfshotRun.h"
#include "tools/Surfshot.h"

namespace {

namespace fs = std::filesystem;

// Deliberately no scene: if the renderer wrote over the file, or only emptied it, the contents
// would no longer equal this text.
const QByteArray kOldScene = "the scene that was there\n";

// Follows the problem on standard error whenever the status is kSurfshotUsage. Messages that go
// with kSurfshotFault end without it, and the tests compare the whole text, so the two kinds can't
// be mixed up.
constexpr char kUsageLine[] = "usage: surfshot PROGRAM [options] OUTPUT... (see surfshot --help)\n";

// The placeholder is needed in both the arguments and the problem, since the messages quote paths
// and the folder's name is known only once the test runs.
struct UsageCase {
  const char* name;
  std::vector<const char*> arguments;  // "@" stands for the test's empty folder
  const char* problem;                 // the same, after "surfshot: "
};

// A word of 900 KB typed as a program and as an option's value, and how a
// message shows it: its first 50 characters, "…" and its last 49.
const std::string kHugeWord = [] {
  std::string word;
  for (int k = 0; k < 300000; ++k) word += "<b>";
  return word;
}();
const std::string kHugeWordShown = kHugeWord.substr(0, 50) + "\u2026" + kHugeWord.substr(kHugeWord.size() - 49);
const std::string kUnknownHugeProgram = "unknown program: " + kHugeWordShown;
const std::string kHugeProbe = "--probe takes U,V, two numbers in 0..1, not " + kHugeWordShown;

const UsageCase kUsageCases[] = {
    {"HugeUnknownProgram", {kHugeWord.c_str(), "--png", "@/x.png"}, kUnknownHugeProgram.c_str()},
    {"HugeProbe", {"fournet", "--probe", kHugeWord.c_str()}, kHugeProbe.c_str()},
    {"NoArguments", {}, "no program"},
    {"UnknownProgram", {"nosuchprogram", "--png", "@/x.png"}, "unknown program: nosuchprogram"},
    {"UnknownOption", {"fournet", "--frobnicate", "1", "--png", "@/x.png"},
     "unknown option: --frobnicate"},
    {"OutputWithoutItsFile", {"fournet", "--png"}, "--png lacks a value"},
    {"NoOutput", {"fournet", "--alfa", "30"},
     "no output: give --png, --svg, --obj, --calls, --save-scene, --probe or --seam"},
    {"ArgumentAfterTheOutput", {"fournet", "--png", "@/x.png", "extra"}, "unexpected argument: extra"},
    {"OptionBeforeAnotherOption", {"fournet", "--x1", "--png", "@/x.png"}, "--x1 lacks a value"},
    {"OutputBeforeAnotherOption", {"fournet", "--png", "--alfa", "30"}, "--png lacks a value"},
    {"TwoOutputsOnOnePath", {"fournet", "--png", "@/same.out", "--svg", "@/same.out"},
     "--svg names the same file as --png: @/same.out"},
    {"TwoOutputsOnOnePathByAnotherName", {"fournet", "--calls", "@/same.out", "--obj", "@/./same.out"},
     "--obj names the same file as --calls: @/./same.out"},
    {"OneOutputTwice", {"fournet", "--png", "@/a.png", "--png", "@/b.png"}, "--png given twice"},
    {"OneInputTwice", {"fournet", "--alfa", "30", "--png", "@/x.png", "--alfa", "40"},
     "--alfa given twice"},
    {"OneWeightTwice", {"massnet", "--weight", "11=500", "--weight", "11=300", "--png", "@/x.png"},
     "--weight 11 given twice"},
    {"EmptyOutputName", {"fournet", "--png", ""}, "--png takes a file name, not an empty one"},
    {"WeightOutsideTheGrid", {"massnet", "--weight", "44=100", "--png", "@/x.png"},
     "--weight takes IJ=VALUE with I and J in 0..3, not 44=100"},
    {"WeightWithOneIndex", {"massnet", "--weight", "1=100", "--png", "@/x.png"},
     "--weight takes IJ=VALUE with I and J in 0..3, not 1=100"},
    {"WeightForAnotherProgram", {"fournet", "--weight", "11=500", "--png", "@/x.png"},
     "--weight applies to massnet only"},
    {"AllWithoutAFolder", {"--all"}, "--all lacks a folder"},
    {"AllWithAnEmptyFolder", {"--all", ""}, "--all takes a folder, not an empty name"},
    {"AllWithMore", {"--all", "@/pictures", "extra"}, "unexpected argument after --all's folder: extra"},
    {"AllAfterAProgram", {"fournet", "--png", "@/x.png", "--all", "@/pictures"},
     "--all comes first and alone"},
    {"HelpWithMore", {"--help", "extra"}, "--help takes no arguments, not extra"},
    {"MissingScene", {"fournet", "--scene", "@/none.json", "--png", "@/x.png"},
     "--scene @/none.json: cannot be read: No such file or directory"},
    {"AnotherProgramsScene", {"anynet", "--scene", SCENE_DIR "/fournet-raised.json", "--png", "@/x.png"},
     "--scene " SCENE_DIR "/fournet-raised.json: program: a scene of fournet, not of anynet"},
    {"SavedAngleOnAnAxis", {"fournet", "--alfa", "90", "--save-scene", "@/s.json"},
     "--alfa 90: a scene takes whole degrees from 1 to 359 but 90, 180 and 270"},
    {"SavedAngleAFullTurn", {"fournet", "--alfa", "360", "--save-scene", "@/s.json"},
     "--alfa 360: a scene takes whole degrees from 1 to 359 but 90, 180 and 270"},
    {"SavedAngleZero", {"fournet", "--alfa", "0", "--save-scene", "@/s.json"},
     "--alfa 0: a scene takes whole degrees from 1 to 359 but 90, 180 and 270"},
    {"SavedVerticalAngleOutOfTheSpinRange", {"fournet", "--beta", "120", "--save-scene", "@/s.json"},
     "--beta 120: a scene takes whole degrees from 1 to 89"},
    {"SavedWeightOutOfTheSpinRange", {"massnet", "--weight", "11=501", "--save-scene", "@/s.json"},
     "--weight 501: a scene takes whole weights from 0 to 500"},
    {"CheckWithoutAFile", {"--check"}, "--check lacks a scene file"},
    {"CheckJsonAlone", {"--check", "--json"}, "--check lacks a scene file"},
    {"CheckJsonTwice", {"--check", "--json", "@/a.json", "--json"}, "--json given twice"},
    {"CheckUnknownOption", {"--check", "-x"}, "unknown option with --check: -x (a file of that name: ./-x)"},
    {"CheckAnEmptyName", {"--check", ""}, "--check takes scene files, not an empty name"},
    {"CheckAfterAProgram", {"fournet", "--check", "@/a.json"}, "--check comes first and alone"},
    {"SceneOnTheSameFileAsThePicture", {"fournet", "--png", "@/a", "--save-scene", "@/a"},
     "--save-scene names the same file as --png: @/a"},
    {"HelpAfterAProgram", {"fournet", "--help"}, "--help comes first and alone"},
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

// Replaces each @ in the text, so no argument can contain a literal one; text without it passes
// through unchanged. With the folder /tmp/t, "@/x.png" becomes "/tmp/t/x.png". encodeName gives
// the folder's name as the bytes the file system uses, which is how the renderer receives its
// paths.
QByteArray InFolder(const char* text, const QTemporaryDir& folder) {
  return QByteArray(text).replace('@', QFile::encodeName(folder.path()));
}

class SurfshotUsageTest : public testing::TestWithParam<UsageCase> {};

// Each case gets a new folder, so anything found in it at the end was written by this very
// command. Standard error is compared in full, which also rules out a second message.
TEST_P(SurfshotUsageTest, NamesTheFaultExitsTwoAndWritesNothing) {
  const UsageCase& c = GetParam();
  QTemporaryDir folder;
  QList<QByteArray> arguments;
  for (const char* argument : c.arguments) arguments << InFolder(argument, folder);
  const SurfshotRun run = RunSurfshotHere(arguments);
  EXPECT_EQ(run.status, kSurfshotUsage);
  EXPECT_EQ(run.err, "surfshot: " + InFolder(c.problem, folder) + "\n" + kUsageLine);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(CommandLines, SurfshotUsageTest, testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Read in binary, so pictures compare byte for byte. A file that can't be opened yields an empty
// array, and two missing files would therefore compare equal; callers check the exit status or the
// contents first.
QByteArray Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return QByteArray::fromStdString(text);
}

// The same picture is written once under the odd name and once under a plain one, so that the name
// can be seen to change nothing in the contents.
TEST(SurfshotPathTest, ANameThatIsNotUtf8IsWrittenUnderItsOwnBytes) {
  QTemporaryDir folder;
  const QByteArray base = QFile::encodeName(folder.path());
  // The byte 0xff occurs nowhere in valid UTF-8, so a path that passed through a QString on the
  // way would probably come out as other bytes.
  const QByteArray raw_name = "a\xff.png";
  const SurfshotRun run = RunSurfshotHere({"fournet", "--png", base + '/' + raw_name});
  const SurfshotRun plain = RunSurfshotHere({"fournet", "--png", base + "/plain.png"});
  EXPECT_EQ(run.status, kSurfshotDone) << run.err.toStdString();
  EXPECT_EQ(plain.status, kSurfshotDone);
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(base.toStdString()))
    names.push_back(entry.path().filename().native());
  // A directory is listed in no particular order, so the names are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{raw_name.toStdString(), "plain.png"}));
  const QByteArray png = Contents(base.toStdString() + "/plain.png");
  // Without this, two unreadable files would pass the comparison below as equal.
  EXPECT_FALSE(png.isEmpty());
  EXPECT_EQ(Contents((base + '/' + raw_name).toStdString()), png);
  fs::remove(fs::path((base + '/' + raw_name).toStdString()));  // a name QTemporaryDir cannot remove
}

// A scene saved under a name that is not UTF-8 opens again under it.
TEST(SurfshotPathTest, ASceneUnderANameThatIsNotUtf8OpensAgain) {
  ScratchFolder folder;
  const QByteArray scene = folder.Path("a\xff.json"), png = folder.Path("read.png");
  ASSERT_EQ(RunSurfshotHere({"fournet", "--alfa", "35", "--save-scene", scene, "--png", folder.Path("direct.png")}).status,
            kSurfshotDone);
  const SurfshotRun read = RunSurfshotHere({"fournet", "--scene", scene, "--png", png});
  EXPECT_EQ(read.status, kSurfshotDone) << read.err.toStdString();
  EXPECT_EQ(Contents(png.toStdString()), Contents(folder.Path("direct.png").toStdString()));
}

// Folders that are not what the command takes them for: each is said as it
// is, and nothing is made in its place.
TEST(SurfshotPathTest, AMissingOrDeletedFolderIsSaidAsItIs) {
  const struct {
    const char* name;
    QList<QByteArray> arguments;  // "@" stands for the test's folder
    bool in_deleted_folder;       // run with a working folder that has been deleted
    int status;
    const char* message;          // all of standard error, "@" as above
  } cases[] = {
      {"AllUnderAMissingFolder", {"--all", "@/missing/pictures"}, false, kSurfshotFault,
       "surfshot: cannot make @/missing/pictures: the folder it goes in is not there (--all makes only the "
       "last folder)\n"},
      {"AllOverAFile", {"--all", "@/file"}, false, kSurfshotFault,
       "surfshot: cannot make @/file: another file has its name\n"},
      {"PictureInADeletedWorkingFolder", {"fournet", "--png", "f.png"}, true, kSurfshotFault,
       "surfshot: cannot write f.png: the working folder has been deleted\n"},
      {"SceneInADeletedWorkingFolder", {"fournet", "--scene", "s.json", "--png", "@/f.png"}, true, kSurfshotUsage,
       "surfshot: --scene s.json: cannot be read: the working folder has been deleted\n"},
      {"AllInADeletedWorkingFolder", {"--all", "pictures"}, true, kSurfshotFault,
       "surfshot: cannot make pictures: the working folder has been deleted\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    QFile(folder.filePath("file")).open(QIODevice::WriteOnly);
    QList<QByteArray> arguments;
    for (const QByteArray& argument : c.arguments) arguments << InFolder(argument.constData(), folder);
    const fs::path was = fs::current_path();
    if (c.in_deleted_folder) {
      QDir(folder.path()).mkdir("gone");
      fs::current_path(folder.filePath("gone").toStdString());
      fs::remove(folder.filePath("gone").toStdString());
    }
    const SurfshotRun run = RunSurfshotHere(arguments);
    fs::current_path(was);
    EXPECT_EQ(run.status, c.status);
    QByteArray message = InFolder(c.message, folder);
    if (c.status == kSurfshotUsage) message += kUsageLine;
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});
  }
}

// A saved scene draws, read back, the picture the options drew, bit for bit;
// options typed over a scene win.
TEST(SurfshotSceneTest, ASavedSceneDrawsTheSamePicture) {
  // The first command writes the picture and the scene together from the same options, which makes
  // direct.png the reference for the picture read back.
  QTemporaryDir folder;
  const QByteArray base = QFile::encodeName(folder.path());
  const QByteArray scene = base + "/s.json";
  // An angle, an edge and a weight are all given, so a scene that lost one of them would draw from
  // another value on reading. The edge 0.1 has no exact binary form and so also tries how numbers
  // are written and read.
  ASSERT_EQ(RunSurfshotHere({"massnet", "--alfa", "35", "--x1", "0.1", "--weight", "12=250", "--png",
                             base + "/direct.png", "--save-scene", scene})
                .status,
            kSurfshotDone);
  const SurfshotRun read = RunSurfshotHere({"massnet", "--scene", scene, "--png", base + "/read.png"});
  EXPECT_EQ(read.status, kSurfshotDone) << read.err.toStdString();
  EXPECT_EQ(Contents((base + "/read.png").toStdString()), Contents((base + "/direct.png").toStdString()));
  EXPECT_TRUE(Contents(scene.toStdString()).contains("\"x1\": 0.1"));

  // The scene holds the angle 35 and the option asks for 20. The plain run repeats the scene's
  // edge and weight but gives no angle, so the two pictures agree only if the option wins, the
  // other values still come from the scene, and 20 is the angle massnet starts with.
  EXPECT_EQ(RunSurfshotHere({"massnet", "--scene", scene, "--alfa", "20", "--png", base + "/over.png"}).status,
            kSurfshotDone);
  EXPECT_EQ(RunSurfshotHere({"massnet", "--x1", "0.1", "--weight", "12=250", "--png", base + "/plain.png"}).status,
            kSurfshotDone);
  EXPECT_EQ(Contents((base + "/over.png").toStdString()), Contents((base + "/plain.png").toStdString()));
}

// The renderer writes the file and ReadSceneFile reads it directly, so the values themselves are
// checked and not just the picture they give.
TEST(SurfshotSceneTest, TheBuiltInSceneIsTheProgramsOwn) {
  QTemporaryDir folder;
  const QByteArray path = QFile::encodeName(folder.path()) + "/fournet.json";
  ASSERT_EQ(RunSurfshotHere({"fournet", "--save-scene", path}).status, kSurfshotDone);
  QString error;
  const std::optional<Scene> scene = ReadSceneFile(QFile::decodeName(path), *FindProgram("fournet"), &error);
  // Fatal, since the lines below dereference the optional; the reader's own message explains a
  // failure.
  ASSERT_TRUE(scene) << error.toStdString();
  EXPECT_EQ(scene->view.alfa, 20);
  EXPECT_EQ(scene->view.y1, -200);
  EXPECT_EQ(scene->data[0].points, FindProgram("fournet")->module.BuiltInData()[0].points);
}

// Two outputs through links to one file, the file there yet or not: the
// second is refused before anything is written.
TEST(SurfshotPathTest, OutputsThroughLinksToOneFileAreOneFile) {
  // While a.png doesn't exist there is no file to compare, so the links must be followed by their
  // text. A relative target starts from the link's own folder: sub/alias.png pointing to ../a.png
  // is a.png. Through the linked folder, dir/alias.png is alias.png, which points to dir/a.png,
  // and since dir is "." that is a.png again. The cycle ends at no file, so it is no clash of
  // names but an output that can't be written, hence kSurfshotFault.
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // name, target, in the folder
    const char* second;  // the --svg path, beside --png @/a.png
    int status;          // usage: the same file
  } cases[] = {
      {"DanglingLink", {{"alias.png", "a.png"}}, "@/alias.png", kSurfshotUsage},
      {"DanglingAbsoluteLink", {{"alias.png", "@/a.png"}}, "@/alias.png", kSurfshotUsage},
      {"ChainOfDanglingLinks", {{"one", "two"}, {"two", "a.png"}}, "@/one", kSurfshotUsage},
      {"DanglingLinkFromASubfolder", {{"sub/alias.png", "../a.png"}}, "@/sub/alias.png", kSurfshotUsage},
      {"DanglingLinkThroughALinkedFolder", {{"dir", "."}, {"alias.png", "dir/a.png"}}, "@/dir/alias.png",
       kSurfshotUsage},
      {"LinkToAnotherFile", {{"alias.png", "b.png"}}, "@/alias.png", kSurfshotDone},
      {"LinkInACycle", {{"x", "y"}, {"y", "x"}}, "@/x", kSurfshotFault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    // Made for each case, though one uses it, and before the links, because a link can't be
    // created in a folder that isn't there.
    QDir(folder.path()).mkdir("sub");
    // Only a target written with @ becomes absolute; the others stay relative, as the cases need.
    // The link's own name is always placed inside the folder.
    for (const auto& [name, target] : c.links)
      fs::create_symlink(InFolder(target, folder).toStdString(), InFolder("@/", folder).toStdString() + name);
    const SurfshotRun run =
        RunSurfshotHere({"fournet", "--png", InFolder("@/a.png", folder), "--svg", InFolder(c.second, folder)});
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    // The picture is named first on the line, so its absence shows that the outputs are compared
    // before the first is drawn. The other statuses are checked by status alone.
    if (c.status == kSurfshotUsage) {
      EXPECT_EQ(run.err, "surfshot: --svg names the same file as --png: " + InFolder(c.second, folder) + "\n" + kUsageLine);
      EXPECT_FALSE(QFile::exists(InFolder("@/a.png", folder)));
    }
  }
}

// Hard links, unlike the links above, have no text to follow: both names are equally real, and
// only the identity of the file behind them shows that they are one.
TEST(SurfshotPathTest, TwoNamesOfOneFileAreOneFile) {
  QTemporaryDir folder;
  const QByteArray a = InFolder("@/a.png", folder), b = InFolder("@/b.png", folder);
  ASSERT_EQ(RunSurfshotHere({"fournet", "--png", a}).status, kSurfshotDone);
  // A hard link needs an existing file, which is why the first run has to write a.png and is
  // checked fatally.
  ASSERT_EQ(::link(a.constData(), b.constData()), 0);
  const SurfshotRun run = RunSurfshotHere({"fournet", "--png", a, "--svg", b});
  EXPECT_EQ(run.status, kSurfshotUsage);
  EXPECT_EQ(run.err, "surfshot: --svg names the same file as --png: " + b + "\n" + kUsageLine);
}

// A FIFO nobody writes or reads: as the scene, the command is refused; as an
// output, that file is, and the others are written. Neither waits.
TEST(SurfshotPathTest, AFifoIsRefusedWithoutWaiting) {
  // Opening a FIFO in the usual way blocks until the other end is opened, and nothing here does
  // that, so a renderer that waited would hang this test instead of failing it.
  QTemporaryDir folder;
  const QByteArray fifo = InFolder("@/fifo", folder), png = InFolder("@/p.png", folder);
  ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);
  const SurfshotRun scene = RunSurfshotHere({"fournet", "--scene", fifo, "--png", png});
  EXPECT_EQ(scene.status, kSurfshotUsage);
  EXPECT_EQ(scene.err, "surfshot: --scene " + fifo + ": cannot be read: a FIFO, not a regular file\n" + kUsageLine);
  // Also prepares the last check: the second command uses the same picture path, so finding the
  // file there later proves that this second command wrote it.
  EXPECT_FALSE(QFile::exists(png));
  // The FIFO comes before the picture on the line, so the picture exists afterwards only if the
  // renderer carries on past a failed output.
  const SurfshotRun output = RunSurfshotHere({"fournet", "--svg", fifo, "--png", png});
  EXPECT_EQ(output.status, kSurfshotFault);
  EXPECT_EQ(output.err, "surfshot: cannot write " + fifo + ": a FIFO, not a regular file\n");
  EXPECT_TRUE(QFile::exists(png));
}

// Edges beyond the largest number make no scene: the renderer says which,
// exits 1, and the file that was there stays.
TEST(SurfshotSceneTest, ASceneThatCouldNotBeReadBackIsNotSaved) {
  // 1e999 and 1e400 are beyond a double's range of about 1.8e308 and are reported as infinite. The
  // second row has two such edges, and the message names just the first of them, view.x2.
  const struct {
    std::vector<QByteArray> options;
    const char* field;
  } cases[] = {
      {{"--x1", "1e999"}, "view.x1: infinite"},
      {{"--x2", "1e400", "--y1", "-1e400"}, "view.x2: infinite"},
      {{"--y1", "-1e400"}, "view.y1: infinite"},
  };
  for (const auto& c : cases) {
    QTemporaryDir folder;
    const QByteArray scene = InFolder("@/s.json", folder);
    {
      // The inner block closes the file, and so flushes it, before the renderer runs; otherwise
      // the old text might still sit in the buffer.
      QFile old_file(scene);
      ASSERT_TRUE(old_file.open(QIODevice::WriteOnly));
      old_file.write(kOldScene);
    }
    QList<QByteArray> arguments{"fournet"};
    for (const QByteArray& option : c.options) arguments << option;
    const SurfshotRun run = RunSurfshotHere(arguments << "--save-scene" << scene);
    EXPECT_EQ(run.status, kSurfshotFault);
    EXPECT_EQ(run.err, "surfshot: cannot write " + scene + ": " + c.field +
                           ", and a scene holds finite numbers only\n");
    // The exit status alone would not show a file that was emptied before the fault was noticed.
    EXPECT_EQ(Contents(scene.toStdString()), kOldScene);
  }
}

// Calls SurfshotMain with streams of its own, because the help has to go to a device that refuses
// it.
TEST(SurfshotPathTest, HelpThatCannotBeWrittenIsAnError) {
  // Each write to /dev/full fails for lack of space. A stdio stream may hold short text in its
  // buffer, so the failure can appear as late as the flush; SurfshotMain must see it before it
  // returns, as the stream is closed only afterwards.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full here";
  std::FILE* err = std::tmpfile();
  // Arrays rather than literals, since argv holds pointers to writable characters. The closing
  // null is not counted in the 2 passed along.
  char name[] = "surfshot", help[] = "--help";
  char* argv[] = {name, help, nullptr};
  EXPECT_EQ(SurfshotMain(2, argv, full, err), kSurfshotFault);
  std::fclose(full);
  // The temporary file was just written through this stream, which has to be repositioned before
  // it can be read.
  std::rewind(err);
  // Zeroed so that the comparison below still gets a proper, empty string if nothing could be
  // read, as the check on fgets doesn't stop the test.
  char line[200] = {};
  EXPECT_NE(std::fgets(line, sizeof line, err), nullptr);
  EXPECT_STREQ(line, "surfshot: cannot write the help: No space left on device\n");
  std::fclose(err);
}

}  // namespace
