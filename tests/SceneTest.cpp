// Scene files: what is written reads back to the same scene, bit for bit, and
// every kind of bad file is refused with the field that is wrong.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "ProgramPrinter.h"
#include "Scenes/EscapedText.h"
#include "Scenes/JsonPrecheck.h"
#include "Scenes/Scene.h"

namespace {

// Points are compared as raw bytes, so 0 and -0 count as different, which == would hide. The point
// counts are compared first, because memcmp reads the length of a's points from both sides.
bool SameBits(const SurfaceData& a, const SurfaceData& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k].name != b[k].name || a[k].rows != b[k].rows || a[k].columns != b[k].columns ||
        a[k].points.size() != b[k].points.size() ||
        std::memcmp(a[k].points.data(), b[k].points.data(), a[k].points.size() * sizeof(TPoint3D)))
      return false;
  return true;
}

// The three window edges are compared by their bytes for the same reason as the points. EXPECT
// rather than ASSERT lets one run report every part that differs.
void ExpectSameScene(const Scene& got, const Scene& want) {
  EXPECT_EQ(got.program, want.program);
  EXPECT_EQ(got.view.alfa, want.view.alfa);
  EXPECT_EQ(got.view.beta, want.view.beta);
  EXPECT_EQ(std::memcmp(&got.view.x1, &want.view.x1, sizeof(double)), 0);
  EXPECT_EQ(std::memcmp(&got.view.x2, &want.view.x2, sizeof(double)), 0);
  EXPECT_EQ(std::memcmp(&got.view.y1, &want.view.y1, sizeof(double)), 0);
  EXPECT_TRUE(SameBits(got.data, want.data));
  EXPECT_EQ(got.weights, want.weights);
}

// Each test of this suite runs once per program, so a program added to AllPrograms() is covered
// without a change here.
class SceneRoundTripTest : public testing::TestWithParam<ProgramRecord> {};

TEST_P(SceneRoundTripTest, TheBuiltInSceneReadsBackWhole) {
  const Scene scene = BuiltInScene(GetParam());
  QString error;
  // The scene goes through memory only: SceneJson writes the text and ParseScene reads it for the
  // same program. The ASSERT below must come before *read, since a refused scene leaves the
  // optional empty.
  const std::optional<Scene> read = ParseScene(SceneJson(scene), GetParam(), &error);
  ASSERT_TRUE(read) << error.toStdString();
  ExpectSameScene(*read, scene);
}

// Numbers that need all seventeen digits, or are tiny or huge, come back to
// the same bits.
TEST_P(SceneRoundTripTest, AwkwardNumbersReadBackToTheSameBits) {
  Scene scene = BuiltInScene(GetParam());
  // The values include one below the normal range (1e-310), the most negative finite double, and
  // 0.30000000000000004, which differs from 0.3 only in its last digits.
  const double awkward[] = {0.1, 1.0 / 3, -2.0 / 3, 1e-310, -1.7976931348623157e308,
                            0.30000000000000004, 123456789.01234567};
  std::size_t k = 0;
  for (PointGrid& grid : scene.data)
    for (TPoint3D& p : grid.points) {
      // k is raised here, so the z below already uses the next count: the first point gets x =
      // awkward[0] and z = awkward[3], the second x = awkward[1] and z = awkward[6]. As 3 and 7
      // share no factor, z also passes through all seven values. y keeps its built-in value.
      p.x = awkward[k++ % std::size(awkward)];
      p.z = awkward[(k * 3) % std::size(awkward)];
    }
  scene.view.x1 = 0.1;
  scene.view.x2 = 2.0 / 3;
  scene.view.y1 = -1e-7;
  QString error;
  const std::optional<Scene> read = ParseScene(SceneJson(scene), GetParam(), &error);
  ASSERT_TRUE(read) << error.toStdString();
  ExpectSameScene(*read, scene);
}

// The program's name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Programs, SceneRoundTripTest, testing::ValuesIn(AllPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneTest, TheFileFormIsTheDocumentedOne) {
  // The substrings pin the spelling as well as the keys: one space after the colon, and whole
  // numbers such as -300 without a decimal point. A change of the writer's layout fails here even
  // if the scene would still read back.
  const QByteArray json = SceneJson(BuiltInScene(*FindProgram("fournet")));
  EXPECT_TRUE(json.contains("\"program\": \"fournet\"")) << json.toStdString();
  EXPECT_TRUE(json.contains("\"alfa\": 20"));
  EXPECT_TRUE(json.contains("\"x1\": -300"));
  EXPECT_TRUE(json.contains("\"net\": ["));
  const QByteArray weights = SceneJson(BuiltInScene(*FindProgram("massnet")));
  EXPECT_TRUE(weights.contains("\"weights\": ["));
}

// A fournet scene with one field replaced: the text before and after it.
QByteArray Fournet(const char* view = nullptr, const char* net = nullptr) {
  const char* const kView = R"("view": {"alfa": 20, "beta": 30, "x1": -300, "x2": 300, "y1": -200})";
  const char* const kNet =
      R"("net": [[[-150,-150,150],[-50,-150,300],[40,-150,300],[150,-150,10]],
                [[-150,-30,120],[-50,-30,150],[40,-30,150],[150,-30,165]],
                [[-150,50,30],[-50,50,100],[40,50,100],[150,50,70]],
                [[-150,150,-100],[-50,150,50],[40,150,50],[150,150,-100]]])";
  // The parts are joined without any check, so broken JSON passes through unchanged. The text ends
  // in the object's closing brace, which the NetTwice case chops off to append a second net.
  return QByteArray("{\"program\": \"fournet\", ") + (view ? view : kView) + ", " + (net ? net : kNet) + "}";
}

// name ends up in the test's name and must be unique. json is a QByteArray, not a C string, so
// that a case can hold NUL bytes.
struct BadScene {
  const char* name;
  const char* program;
  QByteArray json;
  const char* error;  // what the message must hold
};

const BadScene kBadScenes[] = {
    {"NotJson", "fournet", "{\"program\": \"fournet\",", "not JSON"},
    {"BinaryJunk", "fournet", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11), "not JSON"},
    {"NoObject", "fournet", "[1, 2, 3]", "no JSON object"},
    {"AnotherProgramsScene", "anynet", Fournet(), "program: a scene of fournet, not of anynet"},
    {"NoProgram", "fournet", "{\"view\": {}}", "program: missing"},
    {"NoView", "fournet", Fournet("\"other\": 1"), "view: missing"},
    {"MissingViewKey", "fournet", Fournet(R"("view": {"alfa": 20, "beta": 30, "x1": -300, "y1": -200})"),
     "view.x2: missing"},
    {"UnknownViewKey", "fournet",
     Fournet(R"("view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2, "y2": 4})"),
     "view.y2: not a key of the view"},
    {"AngleOnAnAxis", "fournet",
     Fournet(R"("view": {"alfa": 90, "beta": 30, "x1": -3, "x2": 3, "y1": -2})"),
     "view.alfa: not a whole number from 1 to 359 but 90, 180 and 270"},
    {"AngleOnTheOtherAxis", "fournet",
     Fournet(R"("view": {"alfa": 270, "beta": 30, "x1": -3, "x2": 3, "y1": -2})"),
     "view.alfa: not a whole number from 1 to 359 but 90, 180 and 270"},
    {"AngleZero", "fournet", Fournet(R"("view": {"alfa": 0, "beta": 30, "x1": -3, "x2": 3, "y1": -2})"),
     "view.alfa: not a whole number from 1 to 359 but 90, 180 and 270"},
    {"AngleAFullTurn", "fournet",
     Fournet(R"("view": {"alfa": 360, "beta": 30, "x1": -3, "x2": 3, "y1": -2})"),
     "view.alfa: not a whole number from 1 to 359 but 90, 180 and 270"},
    {"AngleFarBeyond", "fournet",
     Fournet(R"("view": {"alfa": 1e300, "beta": 30, "x1": -3, "x2": 3, "y1": -2})"),
     "view.alfa: not a whole number from 1 to 359 but 90, 180 and 270"},
    {"VerticalAngleOutOfRange", "fournet",
     Fournet(R"("view": {"alfa": 20, "beta": 90, "x1": -3, "x2": 3, "y1": -2})"),
     "view.beta: not a whole number from 1 to 89"},
    {"AngleNotWhole", "fournet",
     Fournet(R"("view": {"alfa": 20.5, "beta": 30, "x1": -3, "x2": 3, "y1": -2})"),
     "view.alfa: not a whole number"},
    {"EdgeNotANumber", "fournet",
     Fournet(R"("view": {"alfa": 20, "beta": 30, "x1": "-3", "x2": 3, "y1": -2})"),
     "view.x1: not a number"},
    // JSON has no infinities: a number beyond the largest double is no number.
    {"EdgeBeyondTheLargestNumber", "fournet",
     Fournet(R"("view": {"alfa": 20, "beta": 30, "x1": -1e999, "x2": 3, "y1": -2})"),
     "view.x1: -1e999 is beyond the largest number"},
    {"CoordinateBeyondTheLargestNumber", "fournet",
     Fournet(nullptr, R"("net": [[[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]],
                                [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,1.8e308,0]]])"),
     "net[3][3][1]: 1.8e308 is beyond the largest number"},
    // Qt's reader keeps the last of two equal keys; a scene names the key.
    {"ProgramTwice", "fournet", Fournet().replace("\"program\"", "\"program\": \"anynet\", \"program\""),
     "program: given twice"},
    {"ViewKeyTwice", "fournet",
     Fournet(R"("view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2, "x1": 5})"),
     "view.x1: given twice"},
    {"ViewKeyTwiceOnceEscaped", "fournet",
     Fournet(R"("view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2, "x\u0031": 5})"),
     "view.x1: given twice"},
    {"NetTwice", "fournet", Fournet().chopped(1) + R"(, "net": []})", "net: given twice"},
    {"NoNet", "fournet", Fournet(R"("view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2})", "\"nett\": []"),
     "net: missing"},
    {"TooFewRows", "fournet", Fournet(nullptr, R"("net": [[[0,0,0],[1,0,0],[2,0,0],[3,0,0]]])"),
     "net: 1 rows, not 4"},
    {"RowTooShort", "fournet",
     Fournet(nullptr, R"("net": [[[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0]], [], []])"),
     "net[1]: 1 points, not 4 as in row 0"},
    {"CoordinateNotANumber", "fournet",
     Fournet(nullptr, R"("net": [[[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]],
                                [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,null,0]]])"),
     "net[3][3][1]: not a number"},
    {"PointOfTwoCoordinates", "fournet",
     Fournet(nullptr, R"("net": [[[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0],[3,0,0]], [], []])"),
     "net[1][2]: not a point [x, y, z]"},
    {"UnknownKey", "fournet", Fournet().replace("\"program\"", "\"weights\": [], \"program\""),
     "weights: not a key of a fournet scene"},
    {"DegreeAboveTwentyFive", "anynet",
     QByteArray(R"({"program": "anynet", "view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2}, "net": [)") +
         QByteArray("[[0,0,0],[1,1,1]],").repeated(26) + "[[0,0,0],[1,1,1]]]}",
     "net: 27 rows: the degree must be 1 to 25"},
    {"DegreeZero", "anynet",
     R"({"program": "anynet", "view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2}, "net": [[[0,0,0]], [[1,1,1]]]})",
     "net[0]: 1 points: the degree must be 1 to 25"},
    {"NoWeights", "massnet",
     R"({"program": "massnet", "view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2}, "net": [[[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]]]})",
     "weights: missing"},
    {"WeightAboveFiveHundred", "massnet",
     R"({"program": "massnet", "view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2}, "net": [[[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]]],
        "weights": [[100,100,100,100],[100,100,100,100],[100,100,501,100],[100,100,100,100]]})",
     "weights[2][2]: not a whole number from 0 to 500"},
    {"NegativeWeight", "massnet",
     R"({"program": "massnet", "view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2}, "net": [[[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]]],
        "weights": [[-1,100,100,100],[100,100,100,100],[100,100,100,100],[100,100,100,100]]})",
     "weights[0][0]: not a whole number from 0 to 500"},
    {"WeightRowTooShort", "massnet",
     R"({"program": "massnet", "view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2}, "net": [[[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]], [[0,0,0],[1,0,0],[2,0,0],[3,0,0]]],
        "weights": [[100,100,100,100],[100,100,100],[100,100,100,100],[100,100,100,100]]})",
     "weights[1]: not a row of 4 weights"},
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of BadScene.
// Failures then show the case's name instead of the bytes of the struct.
void PrintTo(const BadScene& c, std::ostream* out) { *out << c.name; }

// A text of n characters of one kind, as a message shows it: its first 50,
// "…" and its last 49.
std::string Shortened(const QByteArray& text) {
  const QString whole = QString::fromUtf8(text);
  return (whole.left(50) + QChar(0x2026) + whole.right(49)).toStdString();
}

const QByteArray kBold = QByteArray("<b>").repeated(300000);  // 900 KB, under the limit
const QByteArray kAccents = QByteArray("\xc3\xa9").repeated(1000);
const QByteArray kDigits = QByteArray("12345678").repeated(20000);

// The whole message, the offending text escaped (a NUL no longer ends it)
// and shortened to its start and end.
TEST(SceneMessageTest, TheOffendingTextIsShownEscapedAndShortened) {
  const struct {
    QByteArray json;
    std::string message;
  } cases[] = {
      {Fournet().replace("\"program\": \"fournet\"", R"("program": "four\u0000net\n")"),
       "program: a scene of four\\0net\\n, not of fournet"},
      {Fournet().replace("\"program\"", R"("a\u0000b\\c\u202e": 1, "program")"),
       "a\\0b\\\\c\\u202e: not a key of a fournet scene"},
      {Fournet(R"("view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2, "z\u0000": 1})"),
       "view.z\\0: not a key of the view"},
      {Fournet(R"("view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2, "\t\u0000": 1, "\t\u0000": 2})"),
       "view.\\t\\0: given twice"},
      {Fournet().replace("\"program\": \"fournet\"", "\"program\": \"" + kBold + "\""),
       "program: a scene of " + Shortened(kBold) + ", not of fournet"},
      {Fournet().replace("\"program\"", "\"" + kAccents + "\": 1, \"program\""),
       Shortened(kAccents) + ": not a key of a fournet scene"},
      {Fournet(QByteArray(R"("view": {"alfa": 20, "beta": 30, "x1": -3, "x2": 3, "y1": -2, ")" + kBold + "\": 1}")),
       "view." + Shortened(kBold) + ": not a key of the view"},
      {Fournet(QByteArray(R"("view": {"alfa": 20, "beta": 30, "x1": )" + kDigits + "e999, \"x2\": 3, \"y1\": -2}")),
       "view.x1: " + Shortened(kDigits + "e999") + " is beyond the largest number"},
      {QByteArray("{\"a\": ").repeated(200) + "{\"" + kBold + "\": 1, \"" + kBold + "\": 2}" + QByteArray("}").repeated(200),
       Shortened(QByteArray("a.").repeated(200) + kBold) + ": given twice"},
      {"{\"program\": \"" + kBold + "\x01\"}",
       "not JSON: syntax error while parsing value - invalid string: control character U+0001 (SOH) must be "
       "escaped to \\\\u0001; last read: '" + Shortened("\"" + kBold + "<U+0001>") + "' at byte 900014"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ParseScene(c.json, *FindProgram("fournet"), &error));
    EXPECT_EQ(error.toStdString(), c.message);
    EXPECT_LT(error.size(), 400);
  }
}

TEST(EscapedTextTest, ShowsEveryCharacterThatHidesOrCutsAMessage) {
  const struct {
    QString text;
    const char* shown;
  } cases[] = {
      {"fournet", "fournet"},
      {QString("a") + QChar(0) + "b", "a\\0b"},
      {"a\\b", "a\\\\b"},
      {"one\ntwo\r\t", "one\\ntwo\\r\\t"},
      {QString(QChar(0x1b)) + "[31m", "\\u001b[31m"},
      {QString(QChar(0x7f)), "\\u007f"},
      {QString(QChar(0x202e)) + "gnp", "\\u202egnp"},
      {QString(QChar(0xd800)) + "x", "\\ud800x"},
      {QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80"), "\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapedText(c.text).toStdString(), c.shown);
}

// Numbers too small for a double read as the nearest one, a zero of their
// sign, as "-0" keeps its own; the smallest double and those that round to
// it stay as they are.
TEST(SceneNumberTest, UnderflowingNumbersReadAsTheirNearestDouble) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1e-400", 0.0},        {"-1e-400", -0.0},    {"0.00001e-320", 0.0},
      {"2e-324", 0.0},        {"1e-310", 1e-310},    {"4.9406564584124654e-324", 4.9406564584124654e-324},
      {"3e-324", 4.9406564584124654e-324},           {"-0", -0.0},
      {"123456789e-400", 0.0}, {"0", 0.0},            {"-0.0", -0.0},
      {"-0e5", -0.0},          {"-2e-324", -0.0},
  };
  for (const auto& c : cases) {
    const QByteArray view = QByteArray(R"("view": {"alfa": 20, "beta": 30, "x1": )") + c.text +
                            R"(, "x2": 3, "y1": -2})";
    QString error;
    const std::optional<Scene> scene = ParseScene(Fournet(view.constData()), *FindProgram("fournet"), &error);
    ASSERT_TRUE(scene) << c.text << ": " << error.toStdString();
    EXPECT_EQ(std::memcmp(&scene->view.x1, &c.value, sizeof(double)), 0) << c.text << " read as " << scene->view.x1;
  }
}

// A number the walk writes anew (a zero over an underflowing number, of the
// same length; "-0" as "-0.0", longer): the byte a later syntax fault is
// reported at is still the file's own, as for a number left as it is.
TEST(SceneNumberTest, AFaultAfterANumberWrittenAnewIsAtItsOwnByte) {
  const struct {
    const char* written_anew;
    const char* left;
  } cases[] = {{"1e-400", "1e-300"}, {"-0", "-1"}};
  for (const auto& c : cases) {
    const QByteArray view = QByteArray(R"("view": {"alfa": 20, "beta": 30, "x1": )") + c.written_anew +
                            ", \"x2\": " + c.written_anew + R"(, "y1": -2},,)";
    QString anew_error, left_error;
    EXPECT_FALSE(ParseScene(Fournet(view.constData()), *FindProgram("fournet"), &anew_error));
    EXPECT_FALSE(ParseScene(Fournet(QByteArray(view).replace(c.written_anew, c.left).constData()),
                            *FindProgram("fournet"), &left_error));
    EXPECT_TRUE(anew_error.startsWith("not JSON: ")) << anew_error.toStdString();
    EXPECT_EQ(anew_error, left_error);
  }
}

// The walk that finds equal keys follows JSON's strings and nesting: braces,
// quotes and backslashes inside strings, and one key in sibling objects,
// are no fault.
TEST(JsonPrecheckTest, FindsEqualKeysInOneObjectOnly) {
  const struct {
    QByteArray json;
    const char* fault;
  } cases[] = {
      {R"({"a": {"x": 1}, "b": {"x": 2}, "c": [{"x": 1}, {"x": 2}]})", ""},
      {R"({"a}\"{": "}{\",", "b": ["a", "a"], "a": "x", "a": 2})", "a: given twice"},
      {R"({"a": "\\", "a\\": 1, "b": 2, "b": 3})", "b: given twice"},
      {R"({"a\"b": 1, "a\"b": 2})", "a\"b: given twice"},
      {R"({"a": [1, {"p": [0, {"q": 1, "q": 2}]}]})", "a[1].p[1].q: given twice"},
      {R"({"a": [1e999]})", "a[0]: 1e999 is beyond the largest number"},
      {R"({"a": 1, "a")", "a: given twice"},
      {R"({"a": 1,, "a": 2})", ""},  // not JSON: left to Qt's reader
      {R"([[[[1e-999, -1e-999]]]])", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PrecheckJson(c.json).fault.toStdString(), c.fault) << c.json.toStdString();
  EXPECT_EQ(PrecheckJson("[1e-999, -1e-999,1.5e-400]").text, "[0     , -0.0   ,0       ]");
}

class BadSceneTest : public testing::TestWithParam<BadScene> {};

// The scene is parsed for the program of the case, which need not be the one named in its JSON.
// Only part of the message is compared, since after "not JSON" comes further detail that the table
// leaves open.
TEST_P(BadSceneTest, IsRefusedNamingTheField) {
  const BadScene& c = GetParam();
  QString error;
  EXPECT_FALSE(ParseScene(c.json, *FindProgram(c.program), &error));
  EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, BadSceneTest, testing::ValuesIn(kBadScenes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneFileTest, ReadsAFileAndNamesItInEveryRefusal) {
  QTemporaryDir dir;
  const ProgramRecord& fournet = *FindProgram("fournet");
  const QString good = dir.filePath("good.json"), big = dir.filePath("big.json");
  {
    // The inner block matters: leaving it destroys the QFile, which flushes and closes it, so the
    // bytes are on disk before ReadSceneFile opens the path.
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Fournet());
  }
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Spaces after the closing brace are legal JSON, so the size alone can be the reason for the
    // refusal. The file exceeds the limit by the length of the scene.
    file.write(Fournet() + QByteArray(kMaxSceneFileBytes, ' '));  // valid JSON, too large
  }
  QString error;
  const std::optional<Scene> scene = ReadSceneFile(good, fournet, &error);
  ASSERT_TRUE(scene) << error.toStdString();
  EXPECT_EQ(scene->view.x1, -300);
  // Row 0, column 3 is the point (150, -150, 10) of the default net. It would show rows and
  // columns being swapped, since the point at row 3, column 0 has z = -100.
  EXPECT_EQ(scene->data[0].At(0, 3).z, 10);

  // The number of bytes is spelled out instead of taken from kMaxSceneFileBytes, so a change of
  // the limit shows up here.
  const struct {
    QString path;
    const char* problem;
  } refusals[] = {{big, "larger than 1048576 bytes"},
                  {dir.filePath("missing.json"), "cannot be read"},
                  {dir.path(), "cannot be read"}};
  for (const auto& refusal : refusals) {
    EXPECT_FALSE(ReadSceneFile(refusal.path, fournet, &error));
    EXPECT_TRUE(error.startsWith(refusal.path + ": ")) << error.toStdString();
    EXPECT_TRUE(error.contains(refusal.problem)) << error.toStdString();
  }
}

// Mutated scenes of every program: each is refused with a message or read
// into data of the program's shape; none crashes, hangs or trips a sanitizer.
TEST(SceneFuzzTest, MutatedScenesAreReadOrRefusedCleanly) {
  constexpr int kScenes = 100000;
  // The fixed seed makes every run repeat the same scenes. mt19937's sequence is set by the C++
  // standard, while the library's distributions may differ between implementations, so plain
  // remainders are used below.
  std::mt19937 random(20261216);
  // These fragments are likely to land near a limit or break the structure: 500 and 501 lie on
  // either side of the largest weight, and 26 is one above the largest degree.
  const char* const kSplices[] = {"1e999", "-0", "null", "[]", "{}", "\"x\"", "[[[1,2,3]]]",
                                  "500", "501", "-1", "1e-320", "true", ",", "]", "}", "\"net\"",
                                  "26", "0.5", "[0,0,0]"};
  std::vector<QByteArray> seeds;
  for (const ProgramRecord& program : AllPrograms())
    seeds.push_back(SceneJson(BuiltInScene(program)));
  int read = 0, refused = 0;
  for (int k = 0; k < kScenes; ++k) {
    const std::size_t which = random() % seeds.size();
    // seeds was filled in the order of AllPrograms(), so one index picks both a scene and the
    // program it belongs to.
    const ProgramRecord& program = AllPrograms()[which];
    QByteArray json = seeds[which];
    // One to four changes are applied in turn, each to the result of the one before: overwrite a
    // byte, cut up to 16, insert a fragment, repeat up to 63 bytes in place, or cut off the rest.
    for (int m = 1 + int(random() % 4); m > 0; --m) {
      const qsizetype at = qsizetype(random() % std::uint32_t(json.size()));
      switch (random() % 5) {
        case 0: json[at] = char(random()); break;
        case 1: json.remove(at, 1 + qsizetype(random() % 16)); break;
        case 2: json.insert(at, kSplices[random() % std::size(kSplices)]); break;
        case 3: json.insert(at, json.mid(at, qsizetype(random() % 64))); break;
        default: json.truncate(at); break;
      }
      // Removing or truncating can leave nothing, and the next round's remainder by json.size()
      // would then divide by zero.
      if (json.isEmpty()) json = "{";
    }
    // A fresh string for each scene, so the check for a message below cannot pass on one left from
    // an earlier refusal.
    QString error;
    const std::optional<Scene> scene = ParseScene(json, program, &error);
    if (scene) {
      ++read;
      // Parsing without an error is not enough: the data must also have the shape of the program's
      // built-in data. any_degree is passed along because some programs, such as anynet, take nets
      // of other sizes.
      ASSERT_TRUE(FitsShape(scene->data, program.module.BuiltInData(), program.module.any_degree))
          << json.toStdString();
    } else {
      ++refused;
      ASSERT_FALSE(error.isEmpty());
    }
  }
  // These bounds keep the test from passing for nothing, for example if ParseScene began to refuse
  // every scene.
  EXPECT_GT(read, 100);  // both outcomes were exercised
  EXPECT_GT(refused, kScenes / 2);
}

}  // namespace

namespace {

// The view turns all the way round: a scene keeps every horizontal angle it
// can turn to, and gives it back as saved.
TEST(SceneTurnTest, KeepsEveryHorizontalAngleTheViewTurnsTo) {
  for (int alfa : {1, 89, 91, 135, 179, 181, 269, 271, 359}) {
    const QByteArray view = QByteArray(R"("view": {"alfa": )") + QByteArray::number(alfa) +
                            R"(, "beta": 30, "x1": -3, "x2": 3, "y1": -2})";
    QString error;
    const std::optional<Scene> read = ParseScene(Fournet(view.constData()), *FindProgram("fournet"), &error);
    ASSERT_TRUE(read) << alfa << ": " << error.toStdString();
    EXPECT_EQ(read->view.alfa, alfa);
    const std::optional<Scene> again = ParseScene(SceneJson(*read), *FindProgram("fournet"), &error);
    ASSERT_TRUE(again) << error.toStdString();
    EXPECT_EQ(again->view.alfa, alfa);
  }
}

}  // namespace
