// The view menu's Shading entries, driven offscreen: each draws what the
// renderer draws with the same choices.
#include <QAction>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

#include "ControlPanel/ControlPanel.h"
#include "Explore/Explorer.h"
#include "Explore/ShadingMenu.h"
#include "Export/Snapshot.h"
#include "Probe/ViewAdditions.h"
#include "RasterHelpers.h"

namespace {

class ShadingMenuTest : public testing::Test {
 protected:
  void Open(const char* name) {
    program = FindProgram(name);
    panel = std::make_unique<TControl_Panel>(*program);
    explorer = new Explorer(*panel, *program);
    QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
  }
  // The view's picture with its labels painted, as the renderer writes it.
  QImage Shown() { return SnapshotOf(panel->Shown()).image; }
  QImage Rendered(const Shading& shading) {
    SnapshotInput input;
    input.core_pen = false;
    input.shading = shading;
    return TakeSnapshot(*program, input).image;
  }
  ShadingMenu& Menu() { return *explorer->shading_menu; }

  const ProgramRecord* program = nullptr;
  std::unique_ptr<TControl_Panel> panel;
  Explorer* explorer = nullptr;
};

TEST_F(ShadingMenuTest, EachModeDrawsTheRenderersPictureAndNoneGivesThePlainOneBack) {
  Open("netjoin");
  const QImage plain = Shown();
  for (std::size_t i = 1; i < Menu().mode_actions.size(); ++i) {
    Menu().mode_actions[i]->trigger();
    Shading shading;
    shading.mode = kShadeModes[i];
    EXPECT_EQ(Shown(), Rendered(shading)) << ShadeModeName(shading.mode);
    EXPECT_NE(Shown(), plain);
  }
  Menu().mode_actions[0]->trigger();
  EXPECT_EQ(Shown(), plain);
}

// A drag turns the view with the shading coarse, and the release draws it
// whole again: the picture the menu draws at the angles the drag left.
TEST_F(ShadingMenuTest, ADragShadesCoarselyAndTheReleaseWhole) {
  Open("netjoin");
  Menu().mode_actions[1]->trigger();  // lit
  QWidget* view = &panel->Draw3D();
  QTest::mousePress(view, Qt::LeftButton, {}, {200, 200});
  QTest::mouseMove(view, {230, 200});
  ASSERT_TRUE(explorer->Additions().ShadingShown().coarse);
  const QImage moving = Shown();
  QTest::mouseRelease(view, Qt::LeftButton, {}, {230, 200});
  EXPECT_FALSE(explorer->Additions().ShadingShown().coarse);
  const QImage whole = Shown();
  EXPECT_NE(whole, moving);
  Menu().mode_actions[0]->trigger();
  Menu().mode_actions[1]->trigger();  // drawn afresh, whole, at the same angles
  EXPECT_EQ(Shown(), whole);
}

TEST_F(ShadingMenuTest, StripesAndLinesStepAsTheRendererTakesThem) {
  Open("fournet");
  EXPECT_FALSE(Menu().more_stripes_action->isEnabled());  // zebra only
  Menu().mode_actions[2]->trigger();
  ASSERT_TRUE(Menu().more_stripes_action->isEnabled());
  Menu().more_stripes_action->trigger();
  Menu().turn_stripes_action->trigger();
  Menu().lines_action->trigger();  // off
  Shading expected;
  expected.mode = ShadeMode::kZebra;
  expected.stripes = kDefaultStripes + kStripeStep;
  expected.stripe_angle = kStripeTurn;
  expected.lines = false;
  EXPECT_EQ(explorer->Additions().ShadingShown(), expected);
  EXPECT_EQ(Shown(), Rendered(expected));
}

TEST_F(ShadingMenuTest, TheCombFollowsTheProbe) {
  Open("fournet");
  Menu().comb_v_action->trigger();
  explorer->Additions().SetProbe(ProbeSpot{0, 0.25, 0.75});
  const std::optional<IsoCurve> comb = explorer->Additions().ShadingShown().comb;
  ASSERT_TRUE(comb);
  EXPECT_FALSE(comb->along_u);
  EXPECT_EQ(comb->at, 0.25);
  Shading expected;
  expected.comb = comb;
  EXPECT_EQ(Shown(), Rendered(expected));
  Menu().comb_v_action->trigger();  // off again
  EXPECT_FALSE(explorer->Additions().ShadingShown().comb);
}

}  // namespace
