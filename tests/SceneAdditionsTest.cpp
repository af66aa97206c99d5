// What a scene keeps beyond its data: the broken join, the overlays, the
// palette, the probe's spot and a task, each read back as written, a plain
// scene written as it always was, and every bad field refused by name.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Scenes/SceneFormat.h"
#include "Scenes/SceneShowsOf.h"
#include "Scenes/TaskCheck.h"
#include "surfaces/Overlays.h"

namespace {

// The scene of the program with every addition it can take: the join
// broken, every overlay but the probe's mark, the safe palette, the probe on
// its last patch, and a task of each check kind the program has.
Scene FullScene(const ProgramRecord& program) {
  Scene scene = BuiltInScene(program);
  const SurfaceModule& module = program.module;
  scene.shows.join_broken = module.breakable_join;
  for (const ConstructionOverlay* overlay : OverlaysOf(module))
    if (overlay->name != kProbeOverlay && overlay->name != kConstructionOverlay)
      scene.shows.overlays.push_back(overlay->name);
  scene.shows.palette = Palette::kSafe;
  scene.shows.probe = ProbeSpot{module.patch_count - 1, 0.125, 0.7};
  scene.shows.shading.mode = ShadeMode::kMean;
  scene.shows.shading.comb = IsoCurve{module.patch_count - 1, true, 0.3};
  scene.shows.shading.seam_comb = module.breakable_join;
  scene.shows.construction = SceneConstruction{ConstructOrder::kVFirst, 2};
  Task task{"Move \"P\" up\nby 10 \xC3\xA9", {}};
  task.checks.push_back(PointCheck{module.patch_count - 1, 0.5, 0.25, {{std::nullopt, 2.5, -1e-7}, 0.1}});
  const PointGrid& grid = scene.data.back();
  task.checks.push_back(NetCheck{grid.name, grid.rows - 1, 1, {{1, std::nullopt, std::nullopt}, 0}});
  if (module.breakable_join) task.checks.push_back(SeamCheck{1});
  if (module.breakable_join) task.checks.push_back(SeamCheck{-1});
  if (program.settings.weight_grid) task.checks.push_back(WeightCheck{3, 2, 50, 150.5});
  scene.task = task;
  return scene;
}

void ExpectSameTarget(const TaskTarget& got, const TaskTarget& want) {
  EXPECT_EQ(got.near, want.near);
  EXPECT_EQ(got.within, want.within);
}

class SceneAdditionsTest : public testing::TestWithParam<ProgramRecord> {};

TEST_P(SceneAdditionsTest, EveryAdditionReadsBackAsWritten) {
  const Scene scene = FullScene(GetParam());
  const std::string text = SceneText(scene);
  std::string error;
  const std::optional<Scene> read = ReadSceneText(text, GetParam(), &error);
  ASSERT_TRUE(read) << error << "\n" << text;
  EXPECT_EQ(read->shows.join_broken, scene.shows.join_broken);
  EXPECT_EQ(read->shows.overlays, scene.shows.overlays);
  EXPECT_EQ(read->shows.palette, Palette::kSafe);
  ASSERT_TRUE(read->shows.probe);
  EXPECT_EQ(read->shows.probe->patch, scene.shows.probe->patch);
  EXPECT_EQ(read->shows.probe->u, 0.125);
  EXPECT_EQ(read->shows.probe->v, 0.7);
  EXPECT_EQ(read->shows.shading, scene.shows.shading);
  EXPECT_EQ(read->shows.construction, scene.shows.construction);
  ASSERT_TRUE(read->task);
  EXPECT_EQ(read->task->text, scene.task->text);
  ASSERT_EQ(read->task->checks.size(), scene.task->checks.size());
  const auto& point = std::get<PointCheck>(read->task->checks[0]);
  EXPECT_EQ(point.patch, GetParam().module.patch_count - 1);
  EXPECT_EQ(point.u, 0.5);
  EXPECT_EQ(point.v, 0.25);
  ExpectSameTarget(point.target, std::get<PointCheck>(scene.task->checks[0]).target);
  const auto& net = std::get<NetCheck>(read->task->checks[1]);
  EXPECT_EQ(net.table, scene.data.back().name);
  EXPECT_EQ(net.row, scene.data.back().rows - 1);
  EXPECT_EQ(net.column, 1);
  ExpectSameTarget(net.target, std::get<NetCheck>(scene.task->checks[1]).target);
  for (std::size_t k = 2; k < scene.task->checks.size(); ++k) {
    if (const auto* seam = std::get_if<SeamCheck>(&scene.task->checks[k])) {
      EXPECT_EQ(std::get<SeamCheck>(read->task->checks[k]).order, seam->order);
    }
    if (const auto* weight = std::get_if<WeightCheck>(&scene.task->checks[k])) {
      const auto& got = std::get<WeightCheck>(read->task->checks[k]);
      EXPECT_EQ(got.row, weight->row);
      EXPECT_EQ(got.column, weight->column);
      EXPECT_EQ(got.from, weight->from);
      EXPECT_EQ(got.to, weight->to);
    }
  }
  EXPECT_EQ(SceneText(*read), text);  // and is written again byte for byte
}

TEST_P(SceneAdditionsTest, APlainSceneGainsNoField) {
  const std::string text = SceneText(BuiltInScene(GetParam()));
  for (const char* key : {"join_broken", "overlays", "palette", "probe", "shading", "construction", "task"})
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  // Every addition at its plain value writes nothing either.
  Scene scene = BuiltInScene(GetParam());
  scene.shows = SceneShows{false, {}, Palette::kDefault, std::nullopt, Shading{}, std::nullopt};
  EXPECT_EQ(SceneText(scene), text);
}

INSTANTIATE_TEST_SUITE_P(Programs, SceneAdditionsTest, testing::ValuesIn(AllPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

// The view's construction as a scene keeps it: its order and level beside
// the probe, not among the overlays, and back to the same construction.
TEST(SceneShowsOfTest, TheConstructionIsKeptBesideTheProbe) {
  const SurfaceModule& module = FindProgram("fournet")->module;
  Construction shown;
  shown.overlays = {std::string(kConstructionOverlay), std::string(kProbeOverlay)};
  shown.probe = ProbeSpot{0, 0.25, 0.5};
  shown.construct = ConstructionShown{{0, 0.25, 0.5, ConstructOrder::kVFirst}, 2, {}};
  const SceneShows shows = ShowsOf(module, shown, false);
  EXPECT_EQ(shows.construction, (SceneConstruction{ConstructOrder::kVFirst, 2}));
  EXPECT_TRUE(shows.overlays.empty());
  const Construction back = ConstructionOf(shows);
  EXPECT_EQ(back.construct, shown.construct);
  EXPECT_EQ(back.overlays, (std::vector<std::string>{std::string(kProbeOverlay), std::string(kConstructionOverlay)}));
  // Without the probe's mark there is nothing to keep it at.
  shown.overlays = {std::string(kConstructionOverlay)};
  EXPECT_FALSE(ShowsOf(module, shown, false).construction);
}

TEST(SceneAdditionsFormTest, IsTheDocumentedOne) {
  Scene scene = BuiltInScene(*FindProgram("netjoin"));
  Shading zebra;
  zebra.mode = ShadeMode::kZebra;
  zebra.stripes = 20;
  zebra.stripe_angle = 45;
  zebra.lines = false;
  zebra.comb = IsoCurve{1, false, 0.375};
  zebra.seam_comb = true;
  scene.shows = {true, {"normals", "seam"}, Palette::kSafe, ProbeSpot{1, 0.25, 0.5}, zebra,
                 SceneConstruction{ConstructOrder::kVFirst, 3}};
  scene.task =
      Task{"Keep it C1.", {SeamCheck{1}, PointCheck{0, 0.5, 0.5, {{std::nullopt, std::nullopt, 300}, 5}}}};
  const std::string text = SceneText(scene);
  const std::string tail = text.substr(text.find("\n    \"join_broken\""));
  EXPECT_EQ(tail,
            "\n    \"join_broken\": true,\n"
            "    \"overlays\": [\"normals\", \"seam\"],\n"
            "    \"palette\": \"safe\",\n"
            "    \"probe\": {\"patch\": 2, \"u\": 0.25, \"v\": 0.5},\n"
            "    \"shading\": {\"mode\": \"zebra\", \"stripes\": 20, \"stripe_angle\": 45, \"lines\": false, "
            "\"comb\": {\"patch\": 2, \"along\": \"v\", \"at\": 0.375}, \"seam_comb\": true},\n"
            "    \"construction\": {\"order\": \"vu\", \"level\": 3},\n"
            "    \"task\": {\n"
            "        \"text\": \"Keep it C1.\",\n"
            "        \"checks\": [\n"
            "            {\"seam\": \"C1\"},\n"
            "            {\"point\": {\"u\": 0.5, \"v\": 0.5, \"near\": [null, null, 300], \"within\": 5}}\n"
            "        ]\n"
            "    }\n"
            "}\n");
}

TEST(SceneAdditionsReadTest, OverlaysAreKeptInDrawingOrderAndTheProbeOnTheSlidersSteps) {
  std::string text = SceneText(BuiltInScene(*FindProgram("netjoin")));
  text.insert(text.rfind('}'),
              ",\"overlays\": [\"seam\", \"normals\"], \"probe\": {\"u\": 0.33333, \"v\": 1}, "
              "\"join_broken\": false, \"palette\": \"default\"");
  std::string error;
  const std::optional<Scene> read = ReadSceneText(text, *FindProgram("netjoin"), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->shows.overlays, (std::vector<std::string>{"normals", "seam"}));
  ASSERT_TRUE(read->shows.probe);
  EXPECT_EQ(read->shows.probe->patch, 0);
  EXPECT_EQ(read->shows.probe->u, 333 / 1000.0);
  EXPECT_EQ(read->shows.probe->v, 1);
  EXPECT_FALSE(read->shows.join_broken);
  EXPECT_EQ(read->shows.palette, Palette::kDefault);
}

struct BadAddition {
  const char* name;
  const char* program;
  const char* fields;  // put before the scene's closing brace
  const char* error;
};

const BadAddition kBadAdditions[] = {
    {"JoinOfOnePatch", "fournet", R"("join_broken": true)", "join_broken: this program has no join to break"},
    {"JoinNotABoolean", "netjoin", R"("join_broken": 1)", "join_broken: not true or false"},
    {"OverlaysNotAList", "fournet", R"("overlays": "normals")", "overlays: not a list of names"},
    {"OverlayOfAnother", "fournet", R"("overlays": ["normals", "seam"])",
     "overlays[1]: seam: not an overlay of fournet"},
    {"OverlayTwice", "fournet", R"("overlays": ["normals", "normals"])", "overlays[1]: normals given twice"},
    {"OverlayProbe", "fournet", R"("overlays": ["probe"])",
     "overlays[0]: the probe's mark is shown by the \"probe\" field"},
    {"OverlayNotAName", "fournet", R"("overlays": [3])", "overlays[0]: not a name"},
    {"Palette", "fournet", R"("palette": "bright")", "palette: not \"default\" or \"safe\""},
    {"ShadingMode", "fournet", R"("shading": {"mode": "glossy"})",
     "shading.mode: not \"none\", \"lit\", \"zebra\", \"gaussian\" or \"mean\""},
    {"ShadingStripes", "fournet", R"("shading": {"mode": "zebra", "stripes": 65})", "shading.stripes: not in 1..64"},
    {"ShadingStripesPart", "fournet", R"("shading": {"mode": "zebra", "stripes": 2.5})",
     "shading.stripes: not a whole number"},
    {"ShadingAngle", "fournet", R"("shading": {"mode": "zebra", "stripe_angle": 180})",
     "shading.stripe_angle: not in 0..179"},
    {"ShadingLines", "fournet", R"("shading": {"mode": "lit", "lines": 0})", "shading.lines: not true or false"},
    {"ShadingCombAlong", "fournet", R"("shading": {"mode": "none", "comb": {"along": "w", "at": 0.5}})",
     "shading.comb.along: not \"u\" or \"v\""},
    {"ShadingCombAt", "fournet", R"("shading": {"mode": "none", "comb": {"along": "u", "at": 2}})",
     "shading.comb.at: not in 0..1"},
    {"ShadingCombPatch", "fournet", R"("shading": {"mode": "none", "comb": {"patch": 2, "along": "u", "at": 0}})",
     "shading.comb.patch: this program has one patch"},
    {"ShadingSeamCombOfOnePatch", "fournet", R"("shading": {"mode": "none", "seam_comb": true})",
     "shading.seam_comb: this program has one patch"},
    {"ShadingUnknownKey", "fournet", R"("shading": {"mode": "lit", "gloss": 1})",
     "shading.gloss: not a key of shading"},
    {"ProbeOutside", "fournet", R"("probe": {"u": 1.5, "v": 0})", "probe.u: not in 0..1"},
    {"ProbeMissingV", "fournet", R"("probe": {"u": 0.5})", "probe.v: missing"},
    {"ProbeSecondPatchOfOne", "fournet", R"("probe": {"patch": 2, "u": 0, "v": 0})",
     "probe.patch: this program has one patch"},
    {"ProbePatchThree", "netjoin", R"("probe": {"patch": 3, "u": 0, "v": 0})", "probe.patch: not 1 or 2"},
    {"ProbeUnknownKey", "fournet", R"("probe": {"u": 0, "v": 0, "w": 1})", "probe.w: not a key of probe"},
    {"OverlayConstruction", "fournet", R"("overlays": ["construction"])",
     "overlays[0]: the construction is shown by the \"construction\" field"},
    {"ConstructionWithoutProbe", "fournet", R"("construction": {"order": "uv"})",
     "construction: is built at the probe's spot: give \"probe\" too"},
    {"ConstructionOrder", "fournet", R"("probe": {"u": 0, "v": 0}, "construction": {"order": "uu"})",
     "construction.order: not \"uv\" or \"vu\""},
    {"ConstructionLevelPart", "fournet", R"("probe": {"u": 0, "v": 0}, "construction": {"level": 1.5})",
     "construction.level: not a whole number"},
    {"ConstructionLevelNegative", "fournet", R"("probe": {"u": 0, "v": 0}, "construction": {"level": -1})",
     "construction.level: not in 0..999"},
    {"ConstructionUnknownKey", "fournet", R"("probe": {"u": 0, "v": 0}, "construction": {"step": 1})",
     "construction.step: not a key of construction"},
    {"TaskNotAnObject", "fournet", R"("task": "raise it")", "task: not an object"},
    {"TaskWithoutText", "fournet", R"("task": {"checks": []})", "task.text: missing"},
    {"TaskWithoutChecks", "fournet", R"("task": {"text": "t"})", "task.checks: missing"},
    {"TaskOfNoChecks", "fournet", R"("task": {"text": "t", "checks": []})",
     "task.checks: empty: a task checks one thing at least"},
    {"TaskUnknownKey", "fournet", R"("task": {"text": "t", "checks": [{"seam": "C1"}], "answer": 1})",
     "task.answer: not a key of task"},
    {"CheckOfTwoKinds", "netjoin", R"("task": {"text": "t", "checks": [{"seam": "C1", "net": {}}]})",
     "task.checks[0]: not an object of one check: point, seam, weight or net"},
    {"CheckUnknownKind", "fournet", R"("task": {"text": "t", "checks": [{"area": 3}]})",
     "task.checks[0].area: not a check: point, seam, weight or net"},
    {"SeamOfOnePatch", "fournet", R"("task": {"text": "t", "checks": [{"seam": "C1"}]})",
     "task.checks[0].seam: this program has no seam"},
    {"SeamName", "netjoin", R"("task": {"text": "t", "checks": [{"seam": "G1"}]})",
     "task.checks[0].seam: not \"C2\", \"C1\", \"C0\" or \"none\""},
    {"WeightOfAnotherProgram", "fournet",
     R"("task": {"text": "t", "checks": [{"weight": {"row": 0, "col": 0, "from": 1, "to": 2}}]})",
     "task.checks[0].weight: this program has no weights"},
    {"WeightRow", "massnet",
     R"("task": {"text": "t", "checks": [{"weight": {"row": 4, "col": 0, "from": 1, "to": 2}}]})",
     "task.checks[0].weight.row: not a whole number from 0 to 3 (a row of the weights)"},
    {"WeightBackwards", "massnet",
     R"("task": {"text": "t", "checks": [{"weight": {"row": 0, "col": 0, "from": 3, "to": 2}}]})",
     "task.checks[0].weight.to: below from"},
    {"PointNoCoordinate", "fournet",
     R"("task": {"text": "t", "checks": [{"point": {"u": 0, "v": 0, "near": [null, null, null], "within": 1}}]})",
     "task.checks[0].point.near: checks no coordinate: give one number at least"},
    {"PointNearTwo", "fournet",
     R"("task": {"text": "t", "checks": [{"point": {"u": 0, "v": 0, "near": [1, 2], "within": 1}}]})",
     "task.checks[0].point.near: not [x, y, z] (null where not checked)"},
    {"PointNearText", "fournet",
     R"("task": {"text": "t", "checks": [{"point": {"u": 0, "v": 0, "near": [1, "2", 3], "within": 1}}]})",
     "task.checks[0].point.near[1]: not a number"},
    {"PointWithinNegative", "fournet",
     R"("task": {"text": "t", "checks": [{"point": {"u": 0, "v": 0, "near": [1, 2, 3], "within": -1}}]})",
     "task.checks[0].point.within: below 0: a distance"},
    {"PointV", "fournet",
     R"("task": {"text": "t", "checks": [{"point": {"u": 0, "v": -0.5, "near": [1, 2, 3], "within": 1}}]})",
     "task.checks[0].point.v: not in 0..1"},
    {"PointSecondPatchOfOne", "fournet",
     R"("task": {"text": "t", "checks": [{"point": {"patch": 2, "u": 0, "v": 0, "near": [1, 2, 3], "within": 1}}]})",
     "task.checks[0].point.patch: this program has one patch"},
    {"NetTable", "fournet",
     R"("task": {"text": "t", "checks": [{"net": {"table": "weights", "row": 0, "col": 0, "near": [1, 2, 3], "within": 1}}]})",
     "task.checks[0].net.table: weights: not a table of fournet"},
    {"NetColumnOutside", "netjoin",
     R"("task": {"text": "t", "checks": [{"net": {"table": "second_net_rows", "row": 1, "col": 4, "near": [1, 2, 3], "within": 1}}]})",
     "task.checks[0].net.col: not a whole number from 0 to 3 (a column of second_net_rows)"},
    {"NetRowOutside", "netjoin",
     R"("task": {"text": "t", "checks": [{"net": {"table": "second_net_rows", "row": 2, "col": 0, "near": [1, 2, 3], "within": 1}}]})",
     "task.checks[0].net.row: not a whole number from 0 to 1 (a row of second_net_rows)"},
    {"NetRowNotWhole", "fournet",
     R"("task": {"text": "t", "checks": [{"net": {"table": "net", "row": 0.5, "col": 0, "near": [1, 2, 3], "within": 1}}]})",
     "task.checks[0].net.row: not a whole number from 0 to 3 (a row of net)"},
};

void PrintTo(const BadAddition& c, std::ostream* out) { *out << c.name; }

class BadAdditionTest : public testing::TestWithParam<BadAddition> {};

TEST_P(BadAdditionTest, IsRefusedNamingTheField) {
  const BadAddition& c = GetParam();
  const ProgramRecord& program = *FindProgram(c.program);
  std::string text = SceneText(BuiltInScene(program));
  text.insert(text.rfind('}'), std::string(",") + c.fields);
  std::string error;
  EXPECT_FALSE(ReadSceneText(text, program, &error));
  EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Fields, BadAdditionTest, testing::ValuesIn(kBadAdditions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnySceneTest, IsReadForTheProgramItNames) {
  std::string error;
  const std::optional<Scene> scene =
      ReadAnySceneText(SceneText(BuiltInScene(*FindProgram("massnet"))), &error);
  ASSERT_TRUE(scene) << error;
  EXPECT_EQ(scene->program, "massnet");
  EXPECT_TRUE(scene->weights);
  const struct {
    const char* json;
    const char* error;
  } refused[] = {
      {R"({"program": "teapot"})", "program: teapot: not one of the programs"},
      {R"({"view": {}})", "program: missing"},
      {R"({"program": 3})", "program: not a text"},
      {R"([1])", "not a scene: the file holds no JSON object"},
      {R"({"program": "fournet", "view": 1})", "view: not an object"},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(ReadAnySceneText(c.json, &error)) << c.json;
    EXPECT_EQ(error, c.error);
  }
}

// Mutated scenes with every addition: each is refused with a message, or
// read, written again to the text that reads back to it, and its task
// checked, every check given a verdict in words.
TEST(SceneAdditionsFuzzTest, MutatedScenesAreReadOrRefusedAndTheirTasksChecked) {
  constexpr int kScenes = 40000;
  std::mt19937 random(20270102);
  const char* const kSplices[] = {"1e999", "-0", "null", "[]", "{}", "\"x\"", "true", ",", "]", "}",
                                  "2", "0.5", "-1", "[0,0,0]", "\"seam\"", "\"C0\"", "\"none\"", "300"};
  std::vector<std::string> seeds;
  for (const ProgramRecord& program : AllPrograms()) seeds.push_back(SceneText(FullScene(program)));
  int read = 0, refused = 0;
  for (int k = 0; k < kScenes; ++k) {
    const std::size_t which = random() % seeds.size();
    const ProgramRecord& program = AllPrograms()[which];
    std::string json = seeds[which];
    for (int m = 1 + int(random() % 3); m > 0; --m) {
      const std::size_t at = random() % json.size();
      switch (random() % 4) {
        case 0: json[at] = char(random()); break;
        case 1: json.erase(at, 1 + random() % 8); break;
        case 2: json.insert(at, kSplices[random() % std::size(kSplices)]); break;
        default: json.insert(at, json.substr(at, random() % 32)); break;
      }
      if (json.empty()) json = "{";
    }
    std::string error;
    const std::optional<Scene> scene = ReadSceneText(json, program, &error);
    if (!scene) {
      ++refused;
      ASSERT_FALSE(error.empty());
      continue;
    }
    ++read;
    const std::string again = SceneText(*scene);
    const std::optional<Scene> reread = ReadSceneText(again, program, &error);
    ASSERT_TRUE(reread) << error << "\n" << again;
    ASSERT_EQ(SceneText(*reread), again);
    for (const CheckVerdict& verdict : CheckTask(program, *scene)) ASSERT_FALSE(verdict.text.empty());
  }
  EXPECT_GT(read, 500);  // both outcomes were exercised
  EXPECT_GT(refused, 1000);
}

}  // namespace
