// Control points taken by hand on the view, and the undo history, driven
// offscreen as a user would: every moved point against the projection
// worked out by hand, every picture against the renderer's or an earlier one.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSpinBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/SpinEdit.h"
#include "Explore/DataEditor.h"
#include "Explore/Explorer.h"
#include "Explore/ViewInput.h"
#include "Export/Snapshot.h"
#include "Probe/ProbeWindow.h"
#include "Probe/ViewAdditions.h"
#include "Scenes/Scene.h"
#include "RasterHelpers.h"
#include "SurfshotRun.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TPoint3D Rounded(const TPoint3D& p) { return {std::round(p.x), std::round(p.y), std::round(p.z)}; }

class PointDragTest : public testing::Test {
 protected:
  void Open(const char* name) {
    program = FindProgram(name);
    panel = std::make_unique<TControl_Panel>(*program);
    panel->SetErrorReporter([this](const QString& text) { errors.push_back(text); });
    explorer = new Explorer(*panel, *program);
    explorer->SetDialogs({[this](const QString&, const QString&) { return chosen_file; },
                          [this](const QString&, const QString&) { return chosen_file; },
                          [this](const QString&, const QString& text) { warnings.push_back(text); }});
  }
  void SetUp() override { Open("fournet"); }

  QWidget* View() { return &panel->Draw3D(); }
  QImage Picture() { return RasterImage(panel->Shown().image).copy(); }
  QPoint PixelOf(const TPoint3D& p) {
    const PixelPos pixel = PictureMapping(panel->Shown().view).PixelOf(p);
    return {pixel.x, pixel.y};
  }
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, at, View()->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(View(), &event);
  }
  // A press, a motion in three steps and a release.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    for (int k = 1; k <= 3; ++k)
      Send(QEvent::MouseMove, from + (to - from) * k / 3, Qt::NoButton, Qt::LeftButton, modifiers);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
  }
  // The start view's picture-plane axes, by hand: seen from
  // (cos a cos b, sin a cos b, sin b), right is (-sin a, cos a, 0) and up
  // (-cos a sin b, -sin a sin b, cos b); one pixel is 600 / 500 units across
  // and 606 / 505 up (the window -300..300 x -200..406).
  TPoint3D MovedByHand(const TPoint3D& p, double dx, double dy) {
    const double a = 20 * kPi / 180, b = 30 * kPi / 180;
    const double across = dx * 600 / 500, up = -dy * 606 / 505;
    return {p.x - across * std::sin(a) - up * std::cos(a) * std::sin(b),
            p.y + across * std::cos(a) - up * std::sin(a) * std::sin(b), p.z + up * std::cos(b)};
  }

  const ProgramRecord* program = nullptr;
  std::unique_ptr<TControl_Panel> panel;
  Explorer* explorer = nullptr;
  std::vector<QString> errors, warnings;
  QString chosen_file;
};

TEST_F(PointDragTest, ADragMovesThePointInThePlaneParallelToThePicture) {
  panel->Construction();
  const TPoint3D p11 = panel->Data()[0].At(1, 1);
  const QPoint at = PixelOf(p11);
  Drag(at + QPoint(3, -2), at + QPoint(33, -22));  // 30 right, 20 up, taken 4 pixels off
  // One pixel is 1.2 units: the coordinates are typed as whole numbers.
  EXPECT_EQ(panel->Data()[0].At(1, 1), Rounded(MovedByHand(p11, 30, -20)));
  EXPECT_EQ(panel->Data()[0].At(1, 2), program->module.BuiltInData()[0].At(1, 2));
  SnapshotInput moved;
  moved.data = panel->Data();
  EXPECT_EQ(Picture(), TakeSnapshot(*program, moved).image);  // no mark once let go
  EXPECT_FALSE(explorer->Additions().Picked());
  EXPECT_TRUE(errors.empty());
}

TEST_F(PointDragTest, AShiftDragMovesZAlone) {
  SurfaceData data = panel->Data();
  data[0].points[2 * 4 + 1] = {-52.0625, 48.3, 150};  // finer than the picture's whole units
  panel->SetData(data);
  panel->Construction();
  const TPoint3D p21 = panel->Data()[0].At(2, 1);
  Drag(PixelOf(p21), PixelOf(p21) + QPoint(17, -40), Qt::ShiftModifier);
  const TPoint3D now = panel->Data()[0].At(2, 1);
  EXPECT_EQ(now.x, p21.x);
  EXPECT_EQ(now.y, p21.y);
  // z's unit is cos 30 picture units up, 505 / 606 pixels a unit.
  EXPECT_EQ(now.z, std::round(p21.z + 40 * 606.0 / 505 / std::cos(30 * kPi / 180)));
}

TEST_F(PointDragTest, AnAcrossDragLeavesTheHeightAsItWas) {
  SurfaceData data = panel->Data();
  data[0].points[2 * 4 + 1].z = 150.3;  // finer than the picture's whole units
  panel->SetData(data);
  panel->Construction();
  const TPoint3D p21 = panel->Data()[0].At(2, 1);
  Drag(PixelOf(p21), PixelOf(p21) + QPoint(25, 0));
  const TPoint3D want = Rounded(MovedByHand(p21, 25, 0));
  EXPECT_EQ(panel->Data()[0].At(2, 1), (TPoint3D{want.x, want.y, 150.3}));
}

TEST_F(PointDragTest, APointHeldStillChangesNothingAndTheMarkFollowsThePress) {
  panel->Construction();
  const QImage plain = Picture();
  const QPoint at = PixelOf(panel->Data()[0].At(0, 3));
  Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, {});
  EXPECT_EQ(explorer->Additions().Picked(), (DataCell{0, 0, 3}));
  EXPECT_NE(Picture(), plain);  // the mark
  Send(QEvent::MouseMove, at + QPoint(1, 0), Qt::NoButton, Qt::LeftButton, {});  // within the drag distance
  Send(QEvent::MouseButtonRelease, at + QPoint(1, 0), Qt::LeftButton, Qt::NoButton, {});
  EXPECT_EQ(panel->Data()[0].points, program->module.BuiltInData()[0].points);
  EXPECT_EQ(Picture(), plain);
  EXPECT_FALSE(explorer->undo_action->isEnabled());  // nothing to undo
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 20);
}

TEST_F(PointDragTest, ADragWhoseReleaseNeverCameEndsAtTheNextPress) {
  panel->Construction();
  const QPoint at = PixelOf(panel->Data()[0].At(1, 1));
  Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, {});
  Send(QEvent::MouseMove, at + QPoint(0, 20), Qt::NoButton, Qt::LeftButton, {});
  const SurfaceData moved = panel->Data();
  Drag({3, 3}, {63, 3});  // turns: the held point is let go first
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 350);  // 30 degrees with the hand, from 20
  EXPECT_FALSE(explorer->Additions().Picked());
  explorer->undo_action->trigger();
  EXPECT_EQ(panel->Data()[0].points, program->module.BuiltInData()[0].points);
  explorer->redo_action->trigger();
  EXPECT_EQ(panel->Data()[0].points, moved[0].points);
}

TEST_F(PointDragTest, APressAwayFromThePointsStillProbesOrTurns) {
  panel->Construction();
  // The surface's middle, away from every net point.
  TPoint3D middle;
  program->module.patches[0].SurfacePoint(panel->State(), middle, 0.49999999999999994,
                                          0.49999999999999994);
  const QPoint at = PixelOf(middle);
  for (const TPoint3D& p : panel->Data()[0].points)
    ASSERT_GT((PixelOf(p) - at).manhattanLength(), 2 * 8);
  QTest::mouseClick(View(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(explorer->Probe().isVisible());
  Drag({3, 3}, {63, 23});  // empty ground: 60 right and 20 down turn by 30 and 10
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 350);  // with the hand: from 20 down past 0
  EXPECT_EQ(panel->SpinEditBeta->Value(), 40);
  EXPECT_EQ(panel->Data()[0].points, program->module.BuiltInData()[0].points);
}

TEST_F(PointDragTest, BeforeStartNothingMovesAndTheViewSaysStartFirst) {
  Drag({250, 250}, {300, 300});
  Drag({250, 250}, {300, 300}, Qt::ShiftModifier);
  EXPECT_EQ(QToolTip::text(), ViewInput::kStartFirst);
  EXPECT_EQ(panel->Data()[0].points, program->module.BuiltInData()[0].points);
  EXPECT_EQ(CountInked(panel->Shown().image), 0);
  EXPECT_FALSE(explorer->undo_action->isEnabled());
}

TEST_F(PointDragTest, ThePictureAfterADragIsTheRenderersPictureOfTheSavedScene) {
  QTemporaryDir dir;
  for (const char* name : {"fournet", "massnet", "netjoin", "edgeweave"}) {
    Open(name);
    panel->Construction();
    const TPoint3D first = panel->Data()[0].At(0, 0);
    Drag(PixelOf(first), PixelOf(first) + QPoint(-25, 14));
    Drag(PixelOf(panel->Data()[0].At(1, 1)), PixelOf(panel->Data()[0].At(1, 1)) + QPoint(9, 30),
         Qt::ShiftModifier);
    ASSERT_NE(panel->Data()[0].At(0, 0), first) << name;
    const QString scene = dir.filePath(QString(name) + ".json");
    const QString png = dir.filePath(QString(name) + ".png");
    ASSERT_TRUE(explorer->SaveScene(scene)) << name;
    const SurfshotRun run = RunSurfshotHere({name, "--scene", QFile::encodeName(scene), "--png",
                                             QFile::encodeName(png)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
              Picture().convertToFormat(QImage::Format_RGB32))
        << name;
  }
}

TEST_F(PointDragTest, ATangentsTipMovesItsVector) {
  Open("tangentgrid");
  panel->Construction();
  // The v-tangent at corner (0,0) is drawn back from the corner: its tip is
  // the corner minus the vector, and moving the tip by d moves the vector by -d.
  const TPoint3D corner = panel->Data()[0].At(0, 0), vector = panel->Data()[2].At(0, 0);
  const TPoint3D tip{corner.x - vector.x, corner.y - vector.y, corner.z - vector.z};
  Drag(PixelOf(tip), PixelOf(tip) + QPoint(0, 30), Qt::ShiftModifier);
  const double dz = -30 * 606.0 / 505 / std::cos(30 * kPi / 180);
  EXPECT_EQ(panel->Data()[2].At(0, 0), (TPoint3D{vector.x, vector.y, std::round(vector.z - dz)}));
  EXPECT_EQ(panel->Data()[0].At(0, 0), corner);
}

TEST_F(PointDragTest, TheControlPointsThePictureDoesNotDrawAreTakenWhileTheOverlayShowsThem) {
  Open("cornerweave");
  panel->Construction();
  const TPoint3D p00 = panel->Data()[0].At(0, 0);
  Drag(PixelOf(p00), PixelOf(p00) + QPoint(0, 40));
  EXPECT_EQ(panel->Data()[0].At(0, 0), p00);  // turned instead
  EXPECT_EQ(panel->SpinEditBeta->Value(), 50);
  explorer->Additions().SetOverlay("net-points", true);
  // Shown as the patch uses it: the data over 36.
  const TPoint3D now_at = Times(1.0 / 36, panel->Data()[0].At(0, 0));
  Drag(PixelOf(now_at), PixelOf(now_at) + QPoint(0, 40), Qt::ShiftModifier);
  EXPECT_NE(panel->Data()[0].At(0, 0), p00);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 50);
}

TEST_F(PointDragTest, ThePickedPointAndTheEditorsCellGoTogether) {
  panel->Construction();
  const QImage plain = Picture();
  DataEditor& editor = explorer->Editor();
  editor.show();
  QTableWidget* net = editor.Table("net");
  const QPoint at = PixelOf(panel->Data()[0].At(1, 2));
  Drag(at, at + QPoint(0, -12), Qt::ShiftModifier);
  EXPECT_EQ(net->currentRow(), 1);
  EXPECT_EQ(net->currentColumn(), 6);
  for (int c = 6; c < 9; ++c) EXPECT_TRUE(net->item(1, c)->isSelected()) << c;
  // The cell shows the dragged value, which typed gives the same data.
  EXPECT_EQ(net->item(1, 8)->text().toDouble(), panel->Data()[0].At(1, 2).z);
  EXPECT_EQ(explorer->Additions().Picked(), (DataCell{0, 1, 2}));  // marked while the editor shows it
  net->setCurrentCell(3, 1);  // point [3][0]
  EXPECT_EQ(explorer->Additions().Picked(), (DataCell{0, 3, 0}));
  editor.hide();
  EXPECT_FALSE(explorer->Additions().Picked());
  SnapshotInput moved;
  moved.data = panel->Data();
  EXPECT_EQ(Picture(), TakeSnapshot(*program, moved).image);
  EXPECT_NE(Picture(), plain);
}

// ---- The undo history ------------------------------------------------------

TEST_F(PointDragTest, UndoAndRedoGiveEveryPictureBackBitForBit) {
  Open("anynet");
  QTemporaryDir dir;
  Scene scene = BuiltInScene(*program);  // another view and a raised point
  scene.view.alfa = 50;
  scene.view.x1 = -350;
  scene.data[0].points[7].z += 90;
  chosen_file = dir.filePath("handed-out.json");
  QFile file(chosen_file);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(SceneJson(scene));
  file.close();

  panel->Construction();
  const QString start_x1 = panel->EditX1->text();
  ASSERT_NE(start_x1, "-350");
  DataEditor& editor = explorer->Editor();
  std::vector<QImage> pictures{Picture()};
  std::vector<SurfaceData> data{panel->Data()};
  auto keep = [&] {
    pictures.push_back(Picture());
    data.push_back(panel->Data());
  };
  const QPoint at = PixelOf(panel->Data()[0].At(2, 3));
  Drag(at, at + QPoint(20, 15));
  keep();
  EXPECT_EQ(explorer->undo_action->text(), "Undo drag");
  editor.Table("net")->item(4, 2)->setText("77");
  keep();
  editor.rows_edit->setValue(4);
  keep();
  editor.findChild<QPushButton*>()->click();  // Reset to built-in data
  keep();
  explorer->open_scene_action->trigger();
  keep();
  ASSERT_TRUE(warnings.empty());
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 50);
  for (std::size_t k = 1; k < pictures.size(); ++k) ASSERT_NE(pictures[k], pictures[k - 1]) << k;

  for (std::size_t k = pictures.size() - 1; k-- > 0;) {
    explorer->undo_action->trigger();
    EXPECT_EQ(Picture(), pictures[k]) << "undone to " << k;
    EXPECT_EQ(panel->Data()[0].points, data[k][0].points) << k;
  }
  EXPECT_EQ(explorer->undo_action->text(), "Undo");
  EXPECT_EQ(explorer->redo_action->text(), "Redo drag");
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 20);
  EXPECT_EQ(panel->EditX1->text(), start_x1);
  EXPECT_EQ(editor.rows_edit->value(), 6);
  EXPECT_FALSE(explorer->undo_action->isEnabled());
  for (std::size_t k = 1; k < pictures.size(); ++k) {
    explorer->redo_action->trigger();
    EXPECT_EQ(Picture(), pictures[k]) << "redone to " << k;
  }
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 50);
  EXPECT_EQ(panel->EditX1->text(), "-350");
  EXPECT_FALSE(explorer->redo_action->isEnabled());
  EXPECT_TRUE(errors.empty());
}

TEST_F(PointDragTest, AWeightTypedInTheEditorIsUndoneWithItsPicture) {
  Open("massnet");
  panel->Construction();
  const QImage before = Picture();
  explorer->Editor().Table("weights")->item(1, 1)->setText("400");
  ASSERT_EQ(panel->SpinEditM[1][1]->Value(), 400);
  const QImage heavy = Picture();
  explorer->undo_action->trigger();
  EXPECT_EQ(panel->SpinEditM[1][1]->Value(), 100);
  EXPECT_EQ(Picture(), before);
  explorer->redo_action->trigger();
  EXPECT_EQ(panel->SpinEditM[1][1]->Value(), 400);
  EXPECT_EQ(Picture(), heavy);
}

// A weight changed on the panel itself is a step named after its spin
// edit, a number typed key by key or the arrows pressed one step, until the
// spin edit loses the keyboard; the history's rules are the core's.
TEST_F(PointDragTest, APanelWeightsChangesAreStepsOfTheHistory) {
  Open("massnet");
  panel->Construction();
  const QImage start = Picture();
  TSpinEdit* m11 = panel->SpinEditM[1][1];
  for (const char* typed : {"2", "25", "250"}) m11->SetText(typed);  // as typed key by key
  m11->stepBy(1);
  ASSERT_EQ(m11->Value(), 260);
  const QImage raised = Picture();
  ASSERT_NE(raised, start);
  EXPECT_EQ(explorer->undo_action->text(), "Undo weight m11");
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(m11, &leave);
  m11->stepBy(1);  // a step of its own

  explorer->undo_action->trigger();
  EXPECT_EQ(m11->Value(), 260);
  EXPECT_EQ(Picture(), raised);
  explorer->undo_action->trigger();
  EXPECT_EQ(m11->Value(), 100);
  EXPECT_EQ(Picture(), start);
  EXPECT_FALSE(explorer->undo_action->isEnabled());
  explorer->redo_action->trigger();
  EXPECT_EQ(m11->Value(), 260);
  EXPECT_EQ(Picture(), raised);

  // After an undo the next change starts from the weight as undone.
  explorer->undo_action->trigger();
  m11->stepBy(1);
  ASSERT_EQ(m11->Value(), 110);
  EXPECT_FALSE(explorer->redo_action->isEnabled());
  explorer->undo_action->trigger();
  EXPECT_EQ(m11->Value(), 100);
  EXPECT_EQ(Picture(), start);
}

TEST_F(PointDragTest, TheKeysUndoAndRedoOnTheView) {
  panel->Construction();
  View()->show();
  View()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(View()));
  const QImage before = Picture();
  explorer->Editor().Table("net")->item(0, 5)->setText("650");
  const QImage edited = Picture();
  QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Picture(), before);
  QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Picture(), edited);
  QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(View(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Picture(), edited);
  EXPECT_EQ(panel->Data()[0].At(0, 1).z, 650);
}

TEST_F(PointDragTest, TheMenuNamesUndoAndRedoWithTheirShortcuts) {
  EXPECT_EQ(explorer->undo_action->shortcut(), QKeySequence(QKeySequence::Undo));
  EXPECT_EQ(explorer->undo_action->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(explorer->redo_action->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
  EXPECT_TRUE(View()->actions().contains(explorer->undo_action));
  EXPECT_TRUE(View()->actions().contains(explorer->redo_action));
  EXPECT_TRUE(explorer->Editor().actions().contains(explorer->undo_action));
}

}  // namespace
