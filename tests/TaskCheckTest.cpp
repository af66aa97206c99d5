// A scene's task checked against its data: each check kind passes and fails
// where it must (with the join broken and with weights too), and says by
// how much and which way, against values worked out here by hand or from
// the Bernstein form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Scenes/TaskCheck.h"

namespace {

const ProgramRecord& Program(const char* name) { return *FindProgram(name); }

// The program's built-in scene with the task of one check.
Scene WithCheck(const char* program, TaskCheck check) {
  Scene scene = BuiltInScene(Program(program));
  scene.task = Task{"t", {check}};
  return scene;
}

CheckVerdict Verdict(const Scene& scene) {
  const std::vector<CheckVerdict> verdicts = CheckTask(Program(scene.program.c_str()), scene);
  EXPECT_EQ(verdicts.size(), 1u);
  return verdicts.empty() ? CheckVerdict{} : verdicts[0];
}

TaskTarget Near(std::optional<double> x, std::optional<double> y, std::optional<double> z, double within) {
  return TaskTarget{{x, y, z}, within};
}

double Bernstein(int i, double t) {
  const double binomial[] = {1, 3, 3, 1};
  return binomial[i] * std::pow(t, i) * std::pow(1 - t, 3 - i);
}

// The rational bicubic point of the net with the weight spin values (100 is
// weight 1), from its definition.
TPoint3D RationalPoint(const PointGrid& net, const WeightSpinValues& weights, double u, double v) {
  TPoint3D sum{0, 0, 0};
  double total = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const double w = weights[i][j] / 100.0 * Bernstein(i, u) * Bernstein(j, v);
      const TPoint3D& p = net.At(i, j);
      sum = {sum.x + w * p.x, sum.y + w * p.y, sum.z + w * p.z};
      total += w;
    }
  return {sum.x / total, sum.y / total, sum.z / total};
}

TEST(PointCheckTest, ACornerIsItsControlPointAndTheVerdictSaysWhichWay) {
  // fournet's S(0, 0) is its P[0][0], (-150, -150, 150).
  const struct {
    TaskTarget target;
    bool passed;
    const char* text;
  } cases[] = {
      {Near(std::nullopt, std::nullopt, 200, 1), false,
       "S(0, 0) is 50 below the target: z 150, 200 asked within 1"},
      {Near(std::nullopt, std::nullopt, 100, 49.5), false,
       "S(0, 0) is 50 above the target: z 150, 100 asked within 49.5"},
      {Near(std::nullopt, std::nullopt, 100, 50), true, "S(0, 0) is 50 from the target, within 50"},
      {Near(-140, std::nullopt, std::nullopt, 2), false,
       "S(0, 0) is 10 below the target in x: x -150, -140 asked within 2"},
      {Near(-147, -146, std::nullopt, 4.9), false,
       "S(0, 0) is 5 from the target, not within 4.9: x 3 below, y 4 below"},
      {Near(-147, -154, 150, 5), true, "S(0, 0) is 5 from the target, within 5"},
  };
  for (const auto& c : cases) {
    const CheckVerdict verdict = Verdict(WithCheck("fournet", PointCheck{0, 0, 0, c.target}));
    EXPECT_EQ(verdict.passed, c.passed) << c.text;
    EXPECT_EQ(verdict.text, c.text);
  }
}

TEST(PointCheckTest, TheMiddlePassesJustWithinItsDistanceAndFailsJustOutside) {
  const Scene scene = BuiltInScene(Program("fournet"));
  WeightSpinValues ones;
  for (auto& row : ones) row.fill(100);
  const double z = RationalPoint(scene.data[0], ones, 0.5, 0.5).z;
  const double off = 300 - z;
  ASSERT_GT(off, 100);
  EXPECT_TRUE(Verdict(WithCheck("fournet",
                                PointCheck{0, 0.5, 0.5, Near(std::nullopt, std::nullopt, 300, off + 1e-6)}))
                  .passed);
  const CheckVerdict short_of = Verdict(
      WithCheck("fournet", PointCheck{0, 0.5, 0.5, Near(std::nullopt, std::nullopt, 300, off - 1e-6)}));
  EXPECT_FALSE(short_of.passed);
  EXPECT_EQ(short_of.text.rfind("S(0.5, 0.5) is ", 0), 0u) << short_of.text;
  EXPECT_NE(short_of.text.find(" below the target: z "), std::string::npos) << short_of.text;
}

TEST(PointCheckTest, MassnetsPointFollowsItsWeights) {
  Scene scene = WithCheck("massnet", PointCheck{});
  (*scene.weights)[1][1] = 500;
  (*scene.weights)[2][1] = 0;
  const TPoint3D want = RationalPoint(scene.data[0], *scene.weights, 0.4, 0.3);
  WeightSpinValues ones;
  for (auto& row : ones) row.fill(100);
  const TPoint3D unweighted = RationalPoint(scene.data[0], ones, 0.4, 0.3);
  ASSERT_GT(std::fabs(want.z - unweighted.z), 1);
  scene.task->checks[0] = PointCheck{0, 0.4, 0.3, Near(want.x, want.y, want.z, 1e-9)};
  EXPECT_TRUE(Verdict(scene).passed) << Verdict(scene).text;
  scene.task->checks[0] = PointCheck{0, 0.4, 0.3, Near(unweighted.x, unweighted.y, unweighted.z, 1e-3)};
  EXPECT_FALSE(Verdict(scene).passed);
}

TEST(PointCheckTest, TheSecondPatchIsCheckedWithTheJoinAsTheSceneHasIt) {
  // netjoin's second net: the first net's row 3, its reflection 2 P3 - P2,
  // then second_net_rows. At v = 0.5 their heights blend (1 3 3 1) / 8 to
  // 6.25, -46.25, -98.75, -30, and at u = 0.5 to -57.34375. Broken, the
  // reflected row rises by 60: S2(0.5, 0.5) by 60 * 3 / 8 = 22.5.
  Scene scene =
      WithCheck("netjoin", PointCheck{1, 0.5, 0.5, Near(std::nullopt, std::nullopt, -57.34375, 1e-9)});
  EXPECT_TRUE(Verdict(scene).passed) << Verdict(scene).text;
  EXPECT_EQ(Verdict(scene).text, "S2(0.5, 0.5) is 0 from the target, within 1e-9");
  scene.shows.join_broken = true;
  EXPECT_FALSE(Verdict(scene).passed);
  EXPECT_EQ(Verdict(scene).text,
            "S2(0.5, 0.5) is 22.5 above the target: z -34.8438, -57.3438 asked within 1e-9");
  // The seam's own points stay where they were (C0): S1(1, 0.5), the first
  // net's last row at v = 0.5, is ((-150, 0, -50) + 3 (-50, 0, 25) + 3 (40, 0, 25) + (150, 0, -50)) / 8.
  scene.task->checks[0] = PointCheck{1, 0, 0.5, Near(-3.75, 0, 6.25, 1e-9)};
  EXPECT_TRUE(Verdict(scene).passed) << Verdict(scene).text;
}

TEST(NetCheckTest, ATablePointIsCheckedAsTheDataHoldsIt) {
  Scene scene = WithCheck("fournet", NetCheck{"net", 1, 2, Near(std::nullopt, std::nullopt, 160, 5)});
  EXPECT_EQ(Verdict(scene).text, "net[1][2] is 10 below the target: z 150, 160 asked within 5");
  EXPECT_FALSE(Verdict(scene).passed);
  scene.data[0].points[1 * 4 + 2].z = 158;
  EXPECT_TRUE(Verdict(scene).passed);
  EXPECT_EQ(Verdict(scene).text, "net[1][2] is 2 from the target, within 5");
  // A net made smaller than the task's point is told so.
  Scene anynet = WithCheck("anynet", NetCheck{"net", 3, 0, Near(0, std::nullopt, std::nullopt, 1)});
  PointGrid& net = anynet.data[0];
  net = PointGrid{"net", 3, 3, std::vector<TPoint3D>(9)};
  EXPECT_FALSE(Verdict(anynet).passed);
  EXPECT_EQ(Verdict(anynet).text, "net[3][0] is not there: net is 3 x 3; give it that point again");
}

TEST(WeightCheckTest, SaysHowFarTheWeightIsFromItsRange) {
  Scene scene = WithCheck("massnet", WeightCheck{1, 2, 150, 200});
  EXPECT_EQ(Verdict(scene).text, "weight [1][2] is 100: raise it by 50 (150 to 200 asked)");
  (*scene.weights)[1][2] = 250;
  EXPECT_EQ(Verdict(scene).text, "weight [1][2] is 250: lower it by 50 (150 to 200 asked)");
  EXPECT_FALSE(Verdict(scene).passed);
  for (int weight : {150, 175, 200}) {
    (*scene.weights)[1][2] = weight;
    EXPECT_TRUE(Verdict(scene).passed) << weight;
  }
  EXPECT_EQ(Verdict(scene).text, "weight [1][2] is 200, in 150 to 200");
}

TEST(SeamCheckTest, TheInspectorsVerdictWithTheJoinAsTheSceneHasIt) {
  const struct {
    const char* program;
    bool broken;
    int asked;
    bool passed;
    const char* text;  // the verdict's beginning
  } cases[] = {
      {"netjoin", false, 1, true, "the seam is C1, C1 asked"},
      {"netjoin", false, 0, true, "the seam is C1, C0 asked"},
      {"netjoin", false, 2, false, "the seam is C1, not C2: S_uu jumps by "},
      {"netjoin", true, 1, false, "the seam is C0, not C1: S_u jumps by 180 at t = "},
      {"netjoin", true, 0, true, "the seam is C0, C0 asked"},
      {"weavejoin", false, 2, true, "the seam is C2, C2 asked"},
      {"weavejoin", false, -1, false, "the seam is C2, not none: the patches meet all along it; part them"},
      {"weavejoin", true, -1, true, "the seam is none (a gap), as asked"},
      {"weavejoin", true, 0, false, "the seam is none, not C0: the patches part by 0.277778 at t = "},
  };
  for (const auto& c : cases) {
    Scene scene = WithCheck(c.program, SeamCheck{c.asked});
    scene.shows.join_broken = c.broken;
    const CheckVerdict verdict = Verdict(scene);
    EXPECT_EQ(verdict.passed, c.passed) << c.program << " " << c.asked;
    EXPECT_EQ(verdict.text.rfind(c.text, 0), 0u) << verdict.text;
  }
}

TEST(TaskVerdictTest, TheSummaryAndTheFailuresTogether) {
  Scene scene = BuiltInScene(Program("massnet"));
  scene.task = Task{"t", {WeightCheck{0, 0, 0, 500}, WeightCheck{0, 1, 200, 300}, WeightCheck{0, 2, 0, 50}}};
  const std::vector<CheckVerdict> verdicts = CheckTask(Program("massnet"), scene);
  ASSERT_EQ(verdicts.size(), 3u);
  EXPECT_FALSE(AllPassed(verdicts));
  EXPECT_EQ(VerdictsSummary(verdicts), "Not yet: 2 of 3 checks fail.");
  EXPECT_EQ(FailedText(verdicts),
            "weight [0][1] is 100: raise it by 100 (200 to 300 asked); weight [0][2] is 100: lower it by 50 "
            "(0 to 50 asked)");
  EXPECT_EQ(VerdictLine(verdicts[0]), "passed: weight [0][0] is 100, in 0 to 500");
  EXPECT_EQ(VerdictsJson(verdicts).substr(0, 54),
            "\"passed\": false, \"checks\": [{\"passed\": true, \"text\": \"");
  scene.task->checks.resize(1);
  EXPECT_EQ(VerdictsSummary(CheckTask(Program("massnet"), scene)), "Passed: every check holds.");
  EXPECT_TRUE(CheckTask(Program("fournet"), BuiltInScene(Program("fournet"))).empty());  // no task
}

}  // namespace
