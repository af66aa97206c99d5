// Turning and zooming by hand, the data editor and scenes, driven offscreen
// as a user would; every picture is compared with the one the panel's own
// controls draw.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "Probe/ViewAdditions.h"
#include "Picture/NumberText.h"
#include "Explore/DataEditor.h"
#include "Explore/Explorer.h"
#include "Explore/SceneOfPanel.h"
#include "Explore/ViewInput.h"
#include "Probe/ProbeWindow.h"
#include "Probe/SeamWindow.h"
#include "Graph3d/FloatFault.h"
#include "RasterHelpers.h"
#include "Export/Snapshot.h"

namespace {

double NumberIn(const QLineEdit* edit) { return TextToFloat(edit->text().toStdString()); }

// A program's panel with its explorer, the error box and the dialogs answered
// by the test.
class ExploreTest : public testing::Test {
 protected:
  // Builds a fresh panel and explorer for the named program. A test may call it again after SetUp
  // to switch programs; the old panel is destroyed then, so pointers taken from it must not be
  // used any more. Both file dialogs answer with chosen_file, and errors and warnings are
  // collected instead of shown.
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
  QImage Picture() { return RasterImage(panel->Shown().image).copy(); }  // not a view of the raster
  // What Start draws with these angle texts and the panel's window edits.
  QImage StartPicture(int alfa, int beta) {
    SnapshotInput input;
    input.alfa = QString::number(alfa);
    input.beta = QString::number(beta);
    input.x1 = panel->EditX1->text();
    input.x2 = panel->EditX2->text();
    input.y1 = panel->EditY1->text();
    input.data = panel->Data();
    return TakeSnapshot(*program, input).image;
  }
  // Sends two moves, so a turn must add up over the steps of a drag and depend on the whole
  // distance alone.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(View(), Qt::LeftButton, {}, from);
    const QPoint middle = (from + to) / 2;
    QTest::mouseMove(View(), middle);
    QTest::mouseMove(View(), to);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, to);
  }
  // A delta of 120 is one notch of a common wheel. sendEvent delivers the event before it returns,
  // so the result can be checked on the next line.
  void Wheel(QPoint at, int delta) {
    QWheelEvent wheel(at, View()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(View(), &wheel);
  }

  const ProgramRecord* program = nullptr;
  std::unique_ptr<TControl_Panel> panel;
  Explorer* explorer = nullptr;
  std::vector<QString> errors, warnings;
  // Set before triggering an action that asks for a file name.
  QString chosen_file;
};

TEST_F(ExploreTest, ADragTurnsTheSpinEditsAndDrawsTheirPicture) {
  panel->Construction();
  // Half a degree per pixel, added to the starting angles 20 and 30: 20 + 60 / 2 = 50 and 30 + 20
  // / 2 = 40.
  Drag({100, 100}, {160, 120});  // 60 pixels right, 20 down: 30 and 10 degrees
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 50);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 40);
  EXPECT_EQ(Picture(), StartPicture(50, 40));
  // 300 pixels right would add 150 degrees and 400 up take away 200; the angles stop at 89 and 1
  // instead.
  Drag({100, 100}, {400, -300});  // far beyond the range
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 89);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 1);
  EXPECT_EQ(Picture(), StartPicture(89, 1));
  EXPECT_TRUE(errors.empty());
}

// Drag, wheel and keys are each tried on a panel that has drawn nothing. The edits must keep their
// starting values and the raster must stay blank, with a hint in place of an error.
TEST_F(ExploreTest, BeforeStartNothingTurnsAndTheViewSaysStartFirst) {
  Drag({100, 100}, {200, 200});
  Wheel({250, 250}, 120);
  QTest::keyClick(View(), Qt::Key_Right);
  QTest::keyClick(View(), Qt::Key_Plus);
  EXPECT_EQ(QToolTip::text(), ViewInput::kStartFirst);
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 20);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 30);
  EXPECT_EQ(panel->EditX1->text(), "-300");
  EXPECT_EQ(CountInked(panel->Shown().image), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ExploreTest, TheWheelZoomsAboutThePointUnderTheCursor) {
  panel->Construction();
  const QPoint at(120, 300);
  // Undoes the picture's mapping to find the world point at the cursor. The y term is reversed
  // because pixel rows grow downwards. The view is read again at each call, so the second call
  // uses the zoomed one.
  auto world_at = [this, at] {
    const PictureView& view = panel->Shown().view;
    return std::pair((at.x() - view.offset_x) / view.scale_x, (view.offset_y - at.y()) / view.scale_y);
  };
  const auto before = world_at();
  Wheel(at, 120);  // one notch in: the window at 0.8 of its size
  EXPECT_NEAR(NumberIn(panel->EditX2) - NumberIn(panel->EditX1), 600 * 0.8, 1e-3);
  const auto after = world_at();
  // The edits hold six digits: the point moves by less than their rounding.
  EXPECT_NEAR(after.first, before.first, 1e-3);
  EXPECT_NEAR(after.second, before.second, 1e-3);
  // Y2 follows from the other three edits: before the zoom a width of 600 gives a height of 606,
  // so Y2 = -200 + 606 = 406.
  EXPECT_EQ(panel->EditY2->text().toStdString(),
            FloatToFixed2((NumberIn(panel->EditX2) - NumberIn(panel->EditX1)) * 505 / 500 +
                          NumberIn(panel->EditY1)));
  EXPECT_EQ(Picture(), StartPicture(20, 30));
  // One notch out divides by the same 0.8, so the width goes from 480 back to 600.
  Wheel(at, -120);  // and out again
  EXPECT_NEAR(NumberIn(panel->EditX1), -300, 1e-3);
  EXPECT_NEAR(NumberIn(panel->EditX2), 300, 1e-3);
  EXPECT_NEAR(NumberIn(panel->EditY1), -200, 1e-3);
}

TEST_F(ExploreTest, KeysTurnByADegreeZoomAndHomeResets) {
  panel->Construction();
  const QImage start = Picture();
  // One press is one degree: Right takes alfa from 20 to 21, and two presses of Up take beta from
  // 30 to 32.
  QTest::keyClick(View(), Qt::Key_Right);
  QTest::keyClick(View(), Qt::Key_Up);
  QTest::keyClick(View(), Qt::Key_Up);
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 21);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 32);
  EXPECT_EQ(Picture(), StartPicture(21, 32));
  // Plus zooms by the same step as a wheel notch, 600 * 0.8 = 480.
  QTest::keyClick(View(), Qt::Key_Plus);
  EXPECT_NEAR(NumberIn(panel->EditX2) - NumberIn(panel->EditX1), 480, 1e-3);
  explorer->reset_view_action->trigger();  // Home
  EXPECT_EQ(panel->EditX1->text(), "-300");
  EXPECT_EQ(panel->EditX2->text(), "300");
  EXPECT_EQ(panel->EditY1->text(), "-200");
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 20);
  // Home brings back window and angles together, so the picture must equal the first one pixel for
  // pixel.
  EXPECT_EQ(Picture(), start);
  EXPECT_EQ(explorer->reset_view_action->shortcut(), QKeySequence(Qt::Key_Home));
}

TEST_F(ExploreTest, AFaultingDragShowsOneErrorForTheWholeDrag) {
  panel->Construction();
  panel->EditX2->setText(panel->EditX1->text());  // a zero-wide window
  panel->SetY2();
  QTest::mousePress(View(), Qt::LeftButton, {}, {100, 100});
  // Ten moves with the window at zero width: the fault must be held back until the button is
  // released and then be reported once, not once per move.
  for (int x = 110; x <= 200; x += 10) QTest::mouseMove(View(), {x, 100});
  EXPECT_TRUE(errors.empty());  // not while the button is down
  QTest::mouseRelease(View(), Qt::LeftButton, {}, {200, 100});
  EXPECT_EQ(errors, std::vector<QString>{kDivisionByZeroText});
  // The spin edit still turns although nothing could be drawn: 100 pixels make 50 degrees, 20 + 50
  // = 70.
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 70);
}

TEST_F(ExploreTest, AClickWithoutMotionIsLeftToTheClickAction) {
  panel->Construction();
  std::vector<QPoint> clicks;
  // Records where the click action is called; a press and release at one spot must reach it with
  // that position and leave the angles alone.
  explorer->Input().SetClickAction([&clicks](QPoint at) { clicks.push_back(at); });
  QTest::mouseClick(View(), Qt::LeftButton, {}, {123, 234});
  EXPECT_EQ(clicks, std::vector<QPoint>{QPoint(123, 234)});
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 20);
  Drag({100, 100}, {150, 100});
  // The count is still 1: a press that moves before its release is a turn and does not reach the
  // click action.
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ExploreTest, AnEditedCellRedrawsThroughStartWithTheEditedData) {
  panel->Construction();
  DataEditor& editor = explorer->Editor();
  QTableWidget* net = editor.Table("net");
  ASSERT_NE(net, nullptr);
  ASSERT_EQ(net->rowCount(), 4);
  // Four points of three coordinates in a row: table column 5 is 3 * 1 + 2, the z of point 1, and
  // column 0 is the x of point 0.
  ASSERT_EQ(net->columnCount(), 12);
  EXPECT_EQ(net->item(0, 5)->text(), "300");  // point [0][1], z
  // setText makes the table report a changed item, so the editor reacts as it would to typing.
  net->item(0, 5)->setText("600");
  EXPECT_EQ(panel->Data()[0].At(0, 1).z, 600);
  SnapshotInput edited;
  edited.data = panel->Data();
  // The expected picture comes from a new snapshot with the edited data, so it owes nothing to
  // what the panel drew earlier.
  EXPECT_EQ(Picture(), TakeSnapshot(*program, edited).image);

  const QImage before = Picture();
  // A text with trailing letters is refused as a whole, not read as 12: the data and the picture
  // stay as they were and the cell explains itself in its tooltip. The next valid entry clears the
  // tooltip.
  net->item(2, 0)->setText("12abc");
  EXPECT_EQ(net->item(2, 0)->toolTip(), DataEditor::kNotANumber);
  EXPECT_EQ(panel->Data()[0].At(2, 0).x, -150);
  EXPECT_EQ(Picture(), before);
  net->item(2, 0)->setText("-140");
  EXPECT_TRUE(net->item(2, 0)->toolTip().isEmpty());
  EXPECT_EQ(panel->Data()[0].At(2, 0).x, -140);

  // Takes the first push button found inside the editor, so adding another one before it would
  // break this step.
  editor.findChild<QPushButton*>()->click();  // Reset to built-in data
  EXPECT_EQ(panel->Data()[0].points, program->module.BuiltInData()[0].points);
  EXPECT_EQ(net->item(0, 5)->text(), "300");
  EXPECT_EQ(Picture(), TakeSnapshot(*program, {}).image);
}

TEST_F(ExploreTest, MassnetsWeightsAreEditedAsItsSpinEdits) {
  Open("massnet");
  panel->Construction();
  QTableWidget* weights = explorer->Editor().Table("weights");
  ASSERT_NE(weights, nullptr);
  weights->item(1, 1)->setText("500");
  // The table has no weights of its own to draw from: the entry must arrive in the panel's spin
  // edit for the same row and column.
  EXPECT_EQ(panel->SpinEditM[1][1]->Value(), 500);
  SnapshotInput heavy;
  heavy.weights.push_back({1, 1, "500"});
  EXPECT_EQ(Picture(), TakeSnapshot(*program, heavy).image);
  // 500 was accepted above, so 501 is the first whole number too large. A negative, a fractional
  // and a non-numeric text are refused as well, and the weight stays 100.
  for (const char* bad : {"501", "-1", "2.5", "x"}) {
    weights->item(2, 2)->setText(bad);
    EXPECT_EQ(panel->SpinEditM[2][2]->Value(), 100) << bad;
    EXPECT_EQ(weights->item(2, 2)->toolTip(), DataEditor::kNotANumber) << bad;
  }
}

TEST_F(ExploreTest, AnynetsNetTakesOtherSizes) {
  Open("anynet");
  panel->Construction();
  DataEditor& editor = explorer->Editor();
  ASSERT_NE(editor.rows_edit, nullptr);
  // The sizes change one at a time, so the net passes through 9 x 6 before it is 9 x 3.
  editor.rows_edit->setValue(9);
  editor.columns_edit->setValue(3);
  const PointGrid& net = panel->Data()[0];
  EXPECT_EQ(net.rows, 9);
  EXPECT_EQ(net.columns, 3);
  EXPECT_EQ(net.At(0, 0), program->module.BuiltInData()[0].At(0, 0));  // the ends stay
  // The last point of the 9 x 3 net is [8][2] and that of the built-in 6 x 6 net is [5][5];
  // resizing must keep it exactly.
  EXPECT_EQ(net.At(8, 2), program->module.BuiltInData()[0].At(5, 5));
  EXPECT_EQ(editor.Table("net")->rowCount(), 9);
  SnapshotInput resized;
  resized.data = panel->Data();
  EXPECT_EQ(Picture(), TakeSnapshot(*program, resized).image);
  EXPECT_TRUE(errors.empty());
  // Back to 6 x 6: the net it was resized from, not a resampling of a resampling.
  editor.rows_edit->setValue(6);
  editor.columns_edit->setValue(6);
  // Exact equality is possible only if the editor keeps the net it started from; interpolating 9 x
  // 3 back to 6 x 6 could not restore the lost columns.
  EXPECT_EQ(panel->Data()[0].points, program->module.BuiltInData()[0].points);
  // With tracking off, a size being typed takes effect when the entry is finished, so the first
  // digit of 12 does not resize the net to 1.
  EXPECT_FALSE(editor.rows_edit->keyboardTracking());
}

TEST_F(ExploreTest, ASavedSceneOpensToTheSamePicture) {
  QTemporaryDir dir;
  panel->Construction();
  Drag({100, 100}, {140, 100});
  // Column 2 of row 1 is the z of point [1][0], checked again after loading. 0.1 has no exact
  // binary form, so it also tests that the file keeps the full precision.
  explorer->Editor().Table("net")->item(1, 2)->setText("0.1");
  const QImage saved = Picture();
  chosen_file = dir.filePath("exercise.json");
  explorer->save_scene_action->trigger();
  ASSERT_TRUE(warnings.empty()) << warnings[0].toStdString();

  // View and data are reset separately, and the picture must differ afterwards; otherwise opening
  // the scene could do nothing and still pass.
  explorer->reset_view_action->trigger();
  explorer->Editor().findChild<QPushButton*>()->click();
  ASSERT_NE(Picture(), saved);
  explorer->open_scene_action->trigger();
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 40);
  EXPECT_EQ(panel->Data()[0].At(1, 0).z, 0.1);
  // Seventeen significant digits are enough to bring back the same double, which is why the cell
  // shows more than was typed.
  EXPECT_EQ(explorer->Editor().Table("net")->item(1, 2)->text(), "0.10000000000000001");
  EXPECT_EQ(Picture(), saved);
}

TEST_F(ExploreTest, ABadSceneIsReportedAndChangesNothing) {
  QTemporaryDir dir;
  panel->Construction();
  const QImage before = Picture();
  const QString path = dir.filePath("bad.json");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Puts the angle in quotes to give it the wrong type. The replacement relies on the exact
    // spacing of SceneJson; if that changed, the file would stay valid and the test would fail.
    // The block closes the file before it is opened as a scene.
    file.write(SceneJson(BuiltInScene(*program)).replace("\"alfa\": 20", "\"alfa\": \"20\""));
  }
  EXPECT_FALSE(explorer->OpenScene(path));
  ASSERT_EQ(warnings.size(), 1u);
  // The message names the file and the path of the field inside it, so a user can find the bad
  // entry.
  EXPECT_TRUE(warnings[0].startsWith(path + ": view.alfa: not a number")) << warnings[0].toStdString();
  EXPECT_FALSE(explorer->OpenScene(dir.filePath("missing.json")));
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(panel->Data()[0].points, program->module.BuiltInData()[0].points);
  // A failed save is reported the same way as a failed open: it returns false and adds one
  // warning.
  EXPECT_FALSE(explorer->SaveScene(dir.filePath("no/such/folder/s.json")));
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(ExploreTest, ASceneSavedWithTheJoinBrokenSaysTheBreakIsNotKept) {
  QTemporaryDir dir;
  Open("netjoin");
  panel->Construction();
  ASSERT_TRUE(explorer->Additions().SetJoinBroken(true));
  // Saving succeeds and still warns, since the break is a display state and the file gets the
  // unbroken data. Reading the file back shows that the first net equals the built-in one.
  EXPECT_TRUE(explorer->SaveScene(dir.filePath("s.json")));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(warnings[0].contains("saved with the join whole")) << warnings[0].toStdString();
  QString error;
  const std::optional<Scene> saved = ReadSceneFile(dir.filePath("s.json"), *program, &error);
  ASSERT_TRUE(saved) << error.toStdString();
  EXPECT_EQ(saved->data[0].points, program->module.BuiltInData()[0].points);
}

TEST_F(ExploreTest, ExportWritesThePictureAsTheRendererDoes) {
  QTemporaryDir dir;
  panel->Construction();
  ASSERT_TRUE(explorer->ExportPicture(dir.filePath("p.png")));
  // QImage also compares the pixel format, and a loaded PNG may have another one than the raster,
  // so both sides are converted first.
  EXPECT_EQ(QImage(dir.filePath("p.png")).convertToFormat(QImage::Format_RGB32),
            Picture().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(explorer->ExportPicture(dir.filePath("p.svg")));
  EXPECT_TRUE(explorer->ExportPicture(dir.filePath("p.obj")));
  // The extension decides the format: png, svg and obj are written, while gif is refused with the
  // single warning counted below.
  EXPECT_FALSE(explorer->ExportPicture(dir.filePath("p.gif")));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ExploreTest, AClickOnTheSurfaceOpensTheProbeThere) {
  panel->Construction();
  // The pixel of the mesh point (u, v) = (0.5, 0.5), as the picture drew it.
  const SurfaceState state = panel->State();
  TPoint3D centre;
  // The value is the double just below 0.5, where the mesh has its middle point; only the
  // resulting pixel matters here.
  program->module.patches[0].SurfacePoint(state, centre, 0.49999999999999994, 0.49999999999999994);
  const PixelPos pixel = PictureMapping(panel->Shown().view).PixelOf(centre);
  // Two pixels right and one up of the point, so the probe has to find the surface near the click
  // and not just exactly under it.
  QTest::mouseClick(View(), Qt::LeftButton, {}, {pixel.x + 2, pixel.y - 1});
  ASSERT_TRUE(explorer->Probe().isVisible());
  ASSERT_TRUE(explorer->Probe().Shown());
  TPoint3D on_the_sliders;  // the probe stands on the sliders' thousandths
  // The sliders hold thousandths, so the probe settles on 500 / 1000 = 0.5 and its point is
  // compared exactly with the patch at that value.
  program->module.patches[0].SurfacePoint(state, on_the_sliders, 0.5, 0.5);
  EXPECT_EQ(explorer->Probe().Shown()->point, on_the_sliders);
  explorer->Probe().hide();
  QTest::mouseClick(View(), Qt::LeftButton, {}, {3, 3});  // white, far from the mesh
  EXPECT_FALSE(explorer->Probe().isVisible());
}

TEST_F(ExploreTest, TheMenuTurnsOverlaysAndThePaletteOnAndOff) {
  panel->Construction();
  const QImage plain = Picture();
  ASSERT_FALSE(explorer->overlay_actions.empty());
  QAction* normals = nullptr;
  // The action is found by its menu text; a renamed entry leaves the pointer null and stops the
  // test at the assertion.
  for (QAction* action : explorer->overlay_actions)
    if (action->text() == "Overlay: normals") normals = action;
  ASSERT_NE(normals, nullptr);
  normals->trigger();
  EXPECT_TRUE(explorer->Additions().OverlayOn("normals"));
  EXPECT_NE(Picture(), plain);
  normals->trigger();
  EXPECT_FALSE(explorer->Additions().OverlayOn("normals"));
  // Switching off has to bring back the plain picture exactly, with no trace of the overlay; the
  // palette is held to the same rule below.
  EXPECT_EQ(Picture(), plain);
  explorer->safe_palette_action->trigger();
  EXPECT_NE(Picture(), plain);
  explorer->safe_palette_action->trigger();
  EXPECT_EQ(Picture(), plain);
  // The seam needs two patches, so fournet's explorer has a null action here and callers must test
  // it before use.
  EXPECT_EQ(explorer->seam_action, nullptr);  // one patch
  Open("weavejoin");
  ASSERT_NE(explorer->seam_action, nullptr);
  // Triggered without calling Construction on the new panel: the seam window opens even before
  // Start.
  explorer->seam_action->trigger();
  EXPECT_TRUE(explorer->Seam().isVisible());
}

}  // namespace
