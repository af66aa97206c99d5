// The view menu's net edits on the desktop: split shows the halves at the
// probe, a raised degree is one step of the history that undo takes back
// bit for bit, and the Coons net is taken as the patch uses it.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ControlPanel/ControlPanel.h"
#include "Explore/Explorer.h"
#include "Explore/NetEditsMenu.h"
#include "Picture/FitWindow.h"
#include "Picture/NetEdits.h"
#include "Picture/UndoHistory.h"
#include "Probe/ViewAdditions.h"
#include "ProgramTable/ProgramTable.h"
#include "RasterHelpers.h"
#include "surfaces/Probe.h"
#include "Probe/ProbeWindow.h"
#include "surfaces/SplitOverlay.h"

namespace {

// The same tables, every coordinate the same bits.
bool SameBits(const SurfaceData& a, const SurfaceData& b) {
  if (!SameData(a, b)) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::memcmp(a[k].points.data(), b[k].points.data(), a[k].points.size() * sizeof(TPoint3D)) != 0)
      return false;
  return true;
}

struct Opened {
  explicit Opened(const char* name)
      : program(*FindProgram(name)), panel(std::make_unique<TControl_Panel>(program)),
        explorer(new Explorer(*panel, program)) {}
  const ProgramRecord& program;
  std::unique_ptr<TControl_Panel> panel;
  Explorer* explorer;
  NetEditsMenu& Menu() { return *explorer->net_edits_menu; }
  QImage Picture() { return RasterImage(panel->Shown().image).copy(); }
};

TEST(NetEditsMenuTest, OnlyThePatchesThatHaveThemOfferThem) {
  for (const char* name : {"cornerweave", "weavejoin", "edgeweave"}) EXPECT_FALSE(Opened(name).Menu().menu_action) << name;
  for (const char* name : {"fournet", "massnet", "netjoin", "tangentgrid"}) {
    Opened o(name);
    ASSERT_TRUE(o.Menu().split_u_action) << name;
    EXPECT_FALSE(o.Menu().raise_u_action) << name;
  }
  Opened anynet("anynet");
  ASSERT_TRUE(anynet.Menu().raise_v_action);
  EXPECT_EQ(anynet.Menu().raise_v_action->text(), kRaiseVText);
}

TEST(NetEditsMenuTest, SplitShowsBothHalvesAtTheProbeAndLeavesTheData) {
  Opened o("fournet");
  o.panel->Construction();
  const SurfaceData data = o.panel->Data();
  o.Menu().split_v_action->trigger();
  ASSERT_TRUE(o.explorer->Additions().Probe());  // the probe shown with it
  EXPECT_TRUE(o.explorer->Additions().OverlayOn(kSplitVOverlay));
  EXPECT_TRUE(SameBits(o.panel->Data(), data));
  int split_calls = 0;
  for (const DrawCall& call : o.panel->Shown().calls) split_calls += std::string_view(call.group) == kSplitVOverlay;
  EXPECT_EQ(split_calls, 2 * (4 + 4));  // each half's rows and columns
}

// A probe closed keeps its spot but shows no mark: a split opens it again
// rather than cutting where nothing is seen.
TEST(NetEditsMenuTest, SplitOpensAClosedProbe) {
  Opened o("fournet");
  o.panel->Construction();
  o.explorer->probe_action->trigger();
  o.explorer->Probe().close();
  ASSERT_FALSE(o.explorer->Additions().ProbeShown());
  o.Menu().split_u_action->trigger();
  EXPECT_TRUE(o.explorer->Additions().ProbeShown());
  EXPECT_TRUE(o.explorer->Probe().isVisible());
}

TEST(NetEditsMenuTest, ARaisedDegreeIsOneStepUndoneBitForBit) {
  Opened o("anynet");
  o.Menu().raise_u_action->trigger();  // before Start: nothing
  EXPECT_EQ(o.panel->Data()[0].rows, 6);
  o.panel->Construction();
  const SurfaceData before = o.panel->Data();
  const QImage picture = o.Picture();
  o.Menu().raise_u_action->trigger();
  EXPECT_EQ(o.panel->Data()[0].rows, 7);
  EXPECT_TRUE(o.Menu().LastText().startsWith("Degree in u raised from 5 to 6")) << o.Menu().LastText().toStdString();
  ASSERT_TRUE(o.Menu().told);  // told in a box beside the view
  EXPECT_TRUE(o.Menu().told->isVisible());
  EXPECT_EQ(o.Menu().told->text(), o.Menu().LastText());
  EXPECT_EQ(o.explorer->undo_action->text(), QString("Undo ") + kRaiseUWhat);
  o.explorer->undo_action->trigger();
  EXPECT_TRUE(SameBits(o.panel->Data(), before));
  EXPECT_EQ(o.Picture(), picture);
  o.explorer->redo_action->trigger();
  EXPECT_EQ(o.panel->Data()[0].rows, 7);
}

// The Coons net shown: points and patch in one view, and Fit frames both.
TEST(NetEditsMenuTest, FitFramesTheCoonsNetAndItsPatch) {
  Opened o("cornerweave");
  o.panel->Construction();
  o.explorer->Additions().SetOverlay("net-points", true);
  const ViewState before = o.panel->View();
  o.explorer->fit_action->trigger();
  ASSERT_NE(o.panel->View().x1, before.x1);  // the window refitted
  const auto mapping = PictureMapping(o.panel->Shown().view);
  const auto inside = [](PixelPos p) { return p.x >= 0 && p.x < 500 && p.y >= 0 && p.y < 505; };
  for (const LabelledPoint& p : o.program.module.NetPoints(o.panel->State()))
    EXPECT_TRUE(inside(mapping.PixelOf(p.point))) << p.label;
  // The patch is no dot: its corners lie tens of pixels apart.
  TPoint3D a, b;
  o.program.module.patches[0].SurfacePoint(o.panel->State(), a, 0, 0);
  o.program.module.patches[0].SurfacePoint(o.panel->State(), b, 1, 1);
  const PixelPos pa = mapping.PixelOf(a), pb = mapping.PixelOf(b);
  EXPECT_GT(std::abs(pa.x - pb.x) + std::abs(pa.y - pb.y), 40);
}

}  // namespace
