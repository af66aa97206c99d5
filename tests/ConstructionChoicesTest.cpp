#include "Picture/ConstructionChoices.h"

#include <gtest/gtest.h>

#include "ProgramTable/ProgramTable.h"
#include "surfaces/Overlays.h"

// A choice says the picture changes only when it does: the view redraws on
// exactly those, and the amended state and view carry every choice made.
namespace {

const SurfaceModule& ModuleOf(const char* name) { return FindProgram(name)->module; }

TEST(ConstructionChoicesTest, AChoiceChangesThePictureOnlyWhenItChangesWhatIsShown) {
  ConstructionChoices choices(ModuleOf("netjoin"));
  EXPECT_FALSE(choices.SetOverlay("no-such-overlay", true));
  EXPECT_TRUE(choices.SetOverlay(kNetPointsOverlay, true));
  EXPECT_FALSE(choices.SetOverlay(kNetPointsOverlay, true));  // already on
  // The probe's spot shows only with the probe overlay on.
  EXPECT_FALSE(choices.SetProbe(ProbeSpot{0, 0.5, 0.5}));
  EXPECT_TRUE(choices.SetOverlay(kProbeOverlay, true));
  EXPECT_TRUE(choices.SetProbe(ProbeSpot{1, 0.25, 0.5}));
  EXPECT_FALSE(choices.SetProbe(ProbeSpot{1, 0.25, 0.5}));
  EXPECT_TRUE(choices.SetPalette(Palette::kSafe));
  EXPECT_FALSE(choices.SetPalette(Palette::kSafe));
  EXPECT_TRUE(choices.SetJoinBroken(true));
  EXPECT_FALSE(choices.SetJoinBroken(true));

  SurfaceState state;
  ViewState view;
  choices.Amend(state, view);
  EXPECT_TRUE(state.join_broken);
  EXPECT_EQ(view.construction.overlays,
            (std::vector<std::string>{std::string(kNetPointsOverlay), std::string(kProbeOverlay)}));
  EXPECT_EQ(view.construction.palette, Palette::kSafe);
  ASSERT_TRUE(view.construction.probe);
  EXPECT_EQ(view.construction.probe->patch, 1);

  EXPECT_TRUE(choices.SetOverlay(kNetPointsOverlay, false));
  EXPECT_FALSE(choices.OverlayOn(kNetPointsOverlay));
}

// The construction is drawn at the probe while the steps are on and the
// probe is shown, and follows the probe.
TEST(ConstructionChoicesTest, TheConstructionIsDrawnAtTheProbeWhileBothAreShown) {
  ConstructionChoices choices(ModuleOf("fournet"));
  ConstructionSteps steps;
  steps.SetOn(true);
  steps.SetOrder(ConstructOrder::kVFirst);
  steps.Choose(2);
  EXPECT_FALSE(choices.SetSteps(steps));  // no probe: nothing to draw
  EXPECT_FALSE(choices.OverlayOn(kConstructionOverlay));
  choices.SetProbe(ProbeSpot{0, 0.25, 0.5});
  EXPECT_FALSE(choices.Shown().construct);  // the probe not shown yet
  EXPECT_TRUE(choices.SetOverlay(kProbeOverlay, true));
  EXPECT_TRUE(choices.OverlayOn(kConstructionOverlay));
  ASSERT_TRUE(choices.Shown().construct);
  EXPECT_EQ(choices.Shown().construct->spot, (ConstructSpot{0, 0.25, 0.5, ConstructOrder::kVFirst}));
  EXPECT_EQ(choices.Shown().construct->level, std::optional<std::size_t>(2));
  EXPECT_TRUE(choices.SetProbe(ProbeSpot{0, 0.75, 0.5}));
  EXPECT_EQ(choices.Shown().construct->spot.u, 0.75);


  choices.SetOverlay(kProbeOverlay, false);  // the probe closed: the construction with it
  EXPECT_FALSE(choices.OverlayOn(kConstructionOverlay));
  EXPECT_FALSE(choices.Shown().construct);
}

TEST(ConstructionChoicesTest, AProgramOfOnePatchHasNoJoinToBreak) {
  ConstructionChoices choices(ModuleOf("fournet"));
  EXPECT_FALSE(choices.BreakableJoin());
  EXPECT_FALSE(choices.SetJoinBroken(true));
  EXPECT_FALSE(choices.JoinBroken());
}

}  // namespace
