// Stepping through a point's construction: the level each action leaves, play
// and a sweep frame by frame, what the overlay is given, and the list's text.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Picture/ConstructionSteps.h"
#include "Picture/Inspect.h"
#include "ProgramTable/ProgramTable.h"
#include "StartData.h"
#include "surfaces/ConstructionDraw.h"
#include "surfaces/ShortestText.h"

namespace {

constexpr std::size_t kSteps = 7;  // a 4 x 4 net: the data, three levels along u, three along v

struct LevelCase {
  const char* name;
  std::function<void(ConstructionSteps&)> act;
  std::size_t level;                    // of a construction of kSteps steps
  std::optional<std::size_t> chosen;    // nothing: the last, whatever the count
  bool playing;
};

TEST(ConstructionStepsTest, EachActionLeavesTheLevelItShould) {
  using S = ConstructionSteps;
  const LevelCase cases[] = {
      {"at first the last", [](S&) {}, 6, std::nullopt, false},
      {"back from the last", [](S& s) { s.Back(kSteps); }, 5, 5, false},
      {"back twice", [](S& s) { s.Back(kSteps); s.Back(kSteps); }, 4, 4, false},
      {"step at the last stays", [](S& s) { s.Forward(kSteps); }, 6, std::nullopt, false},
      {"first", [](S& s) { s.First(); }, 0, 0, false},
      {"back at the first stays", [](S& s) { s.First(); s.Back(kSteps); }, 0, 0, false},
      {"first then a step", [](S& s) { s.First(); s.Forward(kSteps); }, 1, 1, false},
      {"a step onto the last forgets the count",
       [](S& s) { s.Choose(5); s.Forward(kSteps); }, 6, std::nullopt, false},
      {"last", [](S& s) { s.Choose(2); s.Last(); }, 6, std::nullopt, false},
      {"a level past a smaller construction is its last", [](S& s) { s.Choose(9); }, 6, 9, false},
      {"play starts at the first", [](S& s) { s.Play(); }, 0, 0, true},
      {"play's frame: a level on", [](S& s) { s.Play(); s.Tick(kSteps); }, 1, 1, true},
      {"play again stops", [](S& s) { s.Play(); s.Tick(kSteps); s.Play(); }, 1, 1, false},
      {"a step stops play", [](S& s) { s.Play(); s.Forward(kSteps); }, 1, 1, false},
      {"play ends at the last",
       [](S& s) { s.Play(); for (int k = 0; k < 6; ++k) s.Tick(kSteps); }, 6, std::nullopt, false},
      {"off forgets the level", [](S& s) { s.SetOn(true); s.First(); s.SetOn(false); }, 6, std::nullopt, false},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConstructionSteps steps;
    c.act(steps);
    EXPECT_EQ(steps.Level(kSteps), c.level);
    EXPECT_EQ(steps.Chosen(), c.chosen);
    EXPECT_EQ(steps.Playing(), c.playing);
  }
}

TEST(ConstructionStepsTest, PlayTellsWhetherAnotherFrameFollows) {
  ConstructionSteps steps;
  steps.Play();
  std::vector<bool> more;
  while (steps.Playing()) more.push_back(steps.Tick(kSteps).more);
  EXPECT_EQ(more, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_EQ(steps.FrameMs(), kPlayFrameMs);
}

TEST(ConstructionStepsTest, ASweepRunsTheParameterFromZeroToOneAndLeavesItsTrail) {
  for (const bool along_u : {true, false}) {
    SCOPED_TRACE(along_u ? "along u" : "along v");
    ConstructionSteps steps;
    steps.SetOn(true);
    steps.Play();
    const ProbeSpot first = steps.Sweep(along_u, ProbeSpot{1, 0.3, 0.6});
    EXPECT_FALSE(steps.Playing());
    EXPECT_EQ(first.patch, 1);
    EXPECT_EQ(along_u ? first.u : first.v, 0);
    EXPECT_EQ(along_u ? first.v : first.u, along_u ? 0.6 : 0.3);
    EXPECT_EQ(steps.FrameMs(), kSweepFrameMs);
    std::vector<ProbeSpot> spots;
    for (bool more = true; more;) {
      const StepsFrame frame = steps.Tick(kSteps);
      ASSERT_TRUE(frame.spot);
      spots.push_back(*frame.spot);
      more = frame.more;
    }
    ASSERT_EQ(spots.size(), std::size_t(kSweepSegments));
    EXPECT_FALSE(steps.Running());
    const auto& trail = steps.Trail();
    ASSERT_EQ(trail.size(), std::size_t(kSweepSegments) + 1);
    for (int k = 0; k <= kSweepSegments; ++k) {
      const double t = k / double(kSweepSegments);  // dyadic: exact
      EXPECT_EQ(along_u ? trail[std::size_t(k)].first : trail[std::size_t(k)].second, t);
      EXPECT_EQ(along_u ? trail[std::size_t(k)].second : trail[std::size_t(k)].first, along_u ? 0.6 : 0.3);
      if (k > 0) {
        EXPECT_EQ(along_u ? spots[std::size_t(k - 1)].u : spots[std::size_t(k - 1)].v, t);
      }
    }
    // The overlay draws the trail on its own patch only; nothing while off.
    EXPECT_EQ(steps.Shown(ProbeSpot{1, 1, 0.6})->trail, trail);
    EXPECT_TRUE(steps.Shown(ProbeSpot{0, 1, 0.6})->trail.empty());
    steps.SetOn(false);
    EXPECT_FALSE(steps.Shown(ProbeSpot{1, 1, 0.6}));
    EXPECT_TRUE(steps.Trail().empty());
  }
}

TEST(ConstructionStepsTest, TheOverlayIsGivenTheSpotTheOrderAndTheLevel) {
  ConstructionSteps steps;
  steps.SetOn(true);
  steps.SetOrder(ConstructOrder::kVFirst);
  steps.Choose(3);
  const std::optional<ConstructionShown> shown = steps.Shown(ProbeSpot{1, 0.25, 0.75});
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->spot.patch, 1);
  EXPECT_EQ(shown->spot.u, 0.25);
  EXPECT_EQ(shown->spot.v, 0.75);
  EXPECT_EQ(shown->spot.order, ConstructOrder::kVFirst);
  EXPECT_EQ(shown->level, std::optional<std::size_t>(3));
}

TEST(ConstructionStepsTest, TheTrailsPointsAreThePatchsPoints) {
  const ProgramRecord& program = *FindProgram("netjoin");
  const SurfaceState state = StartState(program.module);
  const std::vector<std::pair<double, double>> trail = {{0, 0.5}, {0.5, 0.5}, {1, 0.5}};
  const std::vector<TPoint3D> points = TrailPoints(program.module, state, 1, trail);
  ASSERT_EQ(points.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const TPoint3D p = program.module.patches[1].Probe(state, trail[k].first, trail[k].second).point;
    EXPECT_EQ(points[k].x, p.x);
    EXPECT_EQ(points[k].y, p.y);
    EXPECT_EQ(points[k].z, p.z);
  }
}

// The list: every point of the steps shown, the point made in the probe's
// numbers; the midpoint of the net's first two rows at u = 1/2 is exact.
TEST(ConstructionStepsTest, TheListHoldsTheStepsShownInTheProbesNumbers) {
  const ProgramRecord& program = *FindProgram("fournet");
  const SurfaceState state = StartState(program.module);
  const ConstructSpot spot{0, 0.5, 0.5, ConstructOrder::kUFirst};
  const Outcome<PointConstruction> construction = ConstructionAt(program, state, spot);
  ASSERT_TRUE(construction.value);
  const StepsText level1 = StepsTextOf(construction, 1, spot.order);
  EXPECT_EQ(level1.level, "Step 2 of 7: along u, level 1");
  EXPECT_EQ(level1.scheme, "de Casteljau, along u first");
  EXPECT_EQ(level1.columns, (std::vector<std::string>{"step", "point", "coordinates"}));
  ASSERT_EQ(level1.rows.size(), 16u + 12u);
  EXPECT_FALSE(level1.at_first);
  EXPECT_FALSE(level1.at_last);
  const std::vector<ShownText>& made = level1.rows[16];
  EXPECT_EQ(made[0].text, "along u, level 1");
  EXPECT_EQ(made[1].text, "P(1,0)[0][0]");
  const TPoint3D& p00 = construction.value->steps[0].points[0].point;
  const TPoint3D& p10 = construction.value->steps[0].points[4].point;
  EXPECT_EQ(construction.value->steps[0].points[4].label, "P[1][0]");
  const TPoint3D mid{(p00.x + p10.x) / 2, (p00.y + p10.y) / 2, (p00.z + p10.z) / 2};
  EXPECT_EQ(made[2].exact, "(" + ShortestText(mid.x) + ", " + ShortestText(mid.y) + ", " + ShortestText(mid.z) + ")");

  // At the last level the point made reads as the probe's S does.
  const StepsText last = StepsTextOf(construction, 6, spot.order);
  EXPECT_TRUE(last.at_last);
  EXPECT_EQ(last.rows.size(), 16u + 12u + 8u + 4u + 3u + 2u + 1u);
  const ProbeText probe = ProbeTextOf(ProbeAt(program, state, {0, 0.5, 0.5}), {0, 0.5, 0.5});
  const std::string s_line = probe.point.substr(probe.point.find("S = ") + 4);
  const std::string s_text = s_line.substr(0, s_line.find('\n'));
  EXPECT_EQ(last.rows.back()[2].text, s_text);
  EXPECT_EQ(last.result, (std::vector<std::string>{"point made = " + s_text, "probe's S = " + s_text}));
}

TEST(ConstructionStepsTest, ARationalListHasTheWeightsAndADifferenceNotZeroIsShown) {
  const ProgramRecord& program = *FindProgram("massnet");
  Outcome<PointConstruction> construction =
      ConstructionAt(program, StartState(program.module), {0, 0.5, 0.5, ConstructOrder::kUFirst});
  ASSERT_TRUE(construction.value);
  construction.value->difference = {1e-15, 0, -2.5e-16};
  const StepsText text = StepsTextOf(construction, 0, ConstructOrder::kUFirst);
  EXPECT_EQ(text.columns.back(), "weight");
  EXPECT_EQ(text.rows[5][3].text, "5");  // P[1][1]: the start's 500 in the spin edit, a hundredth
  EXPECT_EQ(text.result.back(), "difference = (1e-15, 0, -2.5e-16)");
}

TEST(ConstructionStepsTest, AFaultOfTheProbeIsTold) {
  Outcome<PointConstruction> construction;
  construction.value = ConstructionAt(*FindProgram("fournet"), StartState(FindProgram("fournet")->module),
                                      {0, 0.5, 0.5, ConstructOrder::kUFirst})
                           .value;
  construction.fault = "division by zero";
  const StepsText text = StepsTextOf(construction, 6, ConstructOrder::kUFirst);
  EXPECT_EQ(text.result.back(), "probe's S: division by zero");
}

}  // namespace
