// The page's hand, data editor and scenes against the desktop's: the same
// gestures, cells and scenes given to a desktop panel (driven offscreen as a
// user drives it) and to the page's core leave the same texts in the
// controls, the same data and the same view, and save the same scene bytes.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "Explore/DataEditor.h"
#include "Explore/Explorer.h"
#include "Explore/SceneOfPanel.h"
#include "Explore/ViewInput.h"
#include "Graph3d/FloatFault.h"
#include "Picture/FitWindow.h"
#include "Picture/NumberText.h"
#include "Picture/StartFirst.h"
#include "ProgramTable/PanelLimits.h"
#include "Scenes/Scene.h"
#include "Scenes/SceneInput.h"
#include "browser/WebConstruction.h"
#include "browser/WebDataEditor.h"
#include "browser/WebHand.h"
#include "browser/WebPanel.h"
#include "browser/WebHistory.h"
#include "surfaces/DataHandles.h"

namespace {

// One program open twice: on the desktop (panel, explorer, its error boxes
// counted) and in the page's core.
struct Both {
  explicit Both(const char* name)
      : program(*FindProgram(name)), panel(program), page(program), editor(page) {
    page.SetAmendment([this](SurfaceState& state, ViewState& view) { construction.Amend(state, view); });
    panel.SetErrorReporter([this](const QString& text) { desktop_errors.push_back(text.toStdString()); });
    explorer = new Explorer(panel, program);
    explorer->SetDialogs({[](const QString&, const QString&) { return QString(); },
                          [](const QString&, const QString&) { return QString(); },
                          [](const QString&, const QString&) {}});
  }
  QWidget* View() { return &panel.Draw3D(); }
  void Start() {
    panel.Construction();
    page.Start();
  }
  void Drag(std::vector<QPoint> path) {
    QTest::mousePress(View(), Qt::LeftButton, {}, path.front());
    gestures.Press(path.front().x(), path.front().y());
    for (std::size_t k = 1; k < path.size(); ++k) {
      QTest::mouseMove(View(), path[k]);
      gestures.Move(path[k].x(), path[k].y(), false);
      if (page.Fault() && page_faults.empty()) page_faults.push_back(*page.Fault());
    }
    QTest::mouseRelease(View(), Qt::LeftButton, {}, path.back());
    gestures.Release();
  }
  void Wheel(QPoint at, int delta) {
    QWheelEvent wheel(at, View()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View(), &wheel);
    gestures.Wheel(at.x(), at.y(), delta / 120.0);
  }
  void Key(Qt::Key key) {
    QTest::keyClick(View(), key);
    switch (key) {
      case Qt::Key_Left: gestures.Key(ViewKey::kLeft); break;
      case Qt::Key_Right: gestures.Key(ViewKey::kRight); break;
      case Qt::Key_Up: gestures.Key(ViewKey::kUp); break;
      case Qt::Key_Down: gestures.Key(ViewKey::kDown); break;
      case Qt::Key_Plus: gestures.Key(ViewKey::kZoomIn); break;
      case Qt::Key_Minus: gestures.Key(ViewKey::kZoomOut); break;
      default: FAIL() << "no such key in the test";
    }
  }
  void Home() {
    explorer->reset_view_action->trigger();
    gestures.Key(ViewKey::kHome);
  }

  // The controls' texts, the data and the view drawn are the desktop's.
  void ExpectSame(const std::string& after) {
    const PanelInput desktop = panel.Input();
    PanelInput web = page.Input();
    // A zoom shows the edges in as many digits as the edits hold: six in the
    // page, fewer in the desktop's narrow boxes. The same edges but for that
    // rounding; then the page takes the desktop's numbers, and everything
    // else, the picture's view included, must agree.
    if (web.x1 != desktop.x1 || web.x2 != desktop.x2 || web.y1 != desktop.y1) {
      const double width = TextToFloat(desktop.x2) - TextToFloat(desktop.x1);
      EXPECT_NEAR(TextToFloat(web.x1), TextToFloat(desktop.x1), 1e-3 * width) << after;
      EXPECT_NEAR(TextToFloat(web.x2), TextToFloat(desktop.x2), 1e-3 * width) << after;
      EXPECT_NEAR(TextToFloat(web.y1), TextToFloat(desktop.y1), 1e-3 * width) << after;
      page.ShowWindow(TextToFloat(desktop.x1), TextToFloat(desktop.x2), TextToFloat(desktop.y1));
      web = page.Input();
    }
    EXPECT_EQ(web.alfa, desktop.alfa) << after;
    EXPECT_EQ(web.beta, desktop.beta) << after;
    EXPECT_EQ(web.x1, desktop.x1) << after;
    EXPECT_EQ(web.x2, desktop.x2) << after;
    EXPECT_EQ(web.y1, desktop.y1) << after;
    EXPECT_EQ(web.y2, desktop.y2) << after;
    if (program.settings.weight_grid) {
      EXPECT_EQ(web.weights, desktop.weights) << after;
    }
    EXPECT_EQ(SceneText(SceneOf(program, web, page.Data())), SceneJson(SceneOfPanel(panel)).toStdString())
        << after;
    const PictureView& a = page.Shown().view;
    const PictureView& b = panel.Shown().view;
    EXPECT_EQ(std::vector<double>({a.win_x1, a.win_x2, a.win_y1, a.win_y2, a.alfa, a.beta, a.scale_x, a.scale_y,
                                   a.offset_x, a.offset_y}),
              std::vector<double>({b.win_x1, b.win_x2, b.win_y1, b.win_y2, b.alfa, b.beta, b.scale_x, b.scale_y,
                                   b.offset_x, b.offset_y}))
        << after;
  }

  const ProgramRecord& program;
  TControl_Panel panel;
  Explorer* explorer = nullptr;
  std::vector<std::string> desktop_errors, page_faults;
  WebPanel page;
  WebConstruction construction{page};
  WebHistory history{page};
  WebHand hand{page, construction, history};
  ViewGestures& gestures = hand.Gestures();
  WebDataEditor editor;
};

TEST(WebHandTest, GesturesLeaveTheDesktopsTextsAndView) {
  for (const char* name : {"fournet", "massnet", "edgeweave"}) {
    Both both(name);
    both.Start();
    both.ExpectSame(std::string(name) + " started");
    both.Drag({{100, 100}, {104, 103}, {130, 90}, {163, 121}});
    both.ExpectSame("a drag");
    both.Drag({{3, 3}, {-547, 653}});  // from empty ground: nothing to take there
    both.ExpectSame("a drag beyond the range");
    both.Drag({{10, 10}, {14, 13}});  // below a drag's distance: a click
    both.ExpectSame("a click");
    both.Wheel({120, 300}, 120);
    both.ExpectSame("a notch in");
    both.Wheel({431, 17}, -240);
    both.ExpectSame("two notches out");
    both.Wheel({77, 402}, 45);
    both.ExpectSame("a part of a notch");
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Plus,
                        Qt::Key_Plus, Qt::Key_Minus}) {
      both.Key(key);
      both.ExpectSame("key " + std::to_string(int(key)));
    }
    both.Home();
    both.ExpectSame("Home");
    EXPECT_TRUE(both.desktop_errors.empty());
    EXPECT_FALSE(both.page.Fault());
  }
}

TEST(WebHandTest, AFaultingDragReportsOnceAsTheDesktopDoes) {
  Both both("fournet");
  both.Start();
  for (auto* edit : {both.panel.EditX2}) edit->setText(both.panel.EditX1->text());  // a zero-wide window
  both.panel.SetY2();
  both.page.Type(kFieldX2, both.page.Text(kFieldX1));
  both.page.Leave(kFieldX2);
  std::vector<QPoint> path;
  for (int x = 100; x <= 200; x += 10) path.push_back({x, 100});
  both.Drag(path);
  EXPECT_EQ(both.desktop_errors, std::vector<std::string>{kDivisionByZeroText});
  ASSERT_TRUE(both.page.Fault());
  EXPECT_EQ(*both.page.Fault(), kDivisionByZeroText);  // kept through the drag
  EXPECT_EQ(both.page_faults, std::vector<std::string>{kDivisionByZeroText});
  EXPECT_EQ(both.page.Input().alfa, both.panel.Input().alfa);
  both.page.DeferFaults(true);  // the next drag begins with no fault of this one
  EXPECT_FALSE(both.page.Fault());
}

// The data editors: a cell, a bad cell, a weight, a size, a reset, each in
// the desktop's table and the page's, leave the same data and scene.
TEST(WebHandTest, DataEditsLeaveTheDesktopsData) {
  {
    Both both("fournet");
    both.Start();
    DataEditor& desktop = both.explorer->Editor();
    QTableWidget* net = desktop.Table("net");
    net->item(0, 5)->setText("600");
    EXPECT_TRUE(both.editor.SetCell(0, 0, 1, 2, "600"));
    both.ExpectSame("a cell");
    net->item(3, 10)->setText(" -1.5e2 ");
    EXPECT_TRUE(both.editor.SetCell(0, 3, 3, 1, " -1.5e2 "));
    both.ExpectSame("a cell with blanks and an exponent");
    for (const char* bad : {"12abc", "", "inf", "nan", "0x10", "1e999", "--1", "1 2"}) {
      net->item(2, 0)->setText(bad);
      EXPECT_FALSE(both.editor.SetCell(0, 2, 0, 0, bad)) << bad;
      EXPECT_EQ(net->item(2, 0)->toolTip(), DataEditor::kNotANumber) << bad;
      both.ExpectSame(std::string("the bad cell ") + bad);
    }
    EXPECT_FALSE(both.editor.SetCell(1, 0, 0, 0, "1"));  // no second table
    EXPECT_FALSE(both.editor.SetCell(0, 4, 0, 0, "1"));  // no fifth row
    EXPECT_FALSE(both.editor.SetCell(0, 0, 0, 3, "1"));  // no fourth coordinate
    EXPECT_FALSE(both.editor.Resize(5, 5));              // one size only
    desktop.findChild<QPushButton*>()->click();
    both.editor.ResetToBuiltIn();
    both.ExpectSame("reset");
    EXPECT_EQ(both.page.Data()[0].points, both.program.module.BuiltInData()[0].points);
  }
  {
    Both both("massnet");
    both.Start();
    QTableWidget* weights = both.explorer->Editor().Table("weights");
    weights->item(1, 1)->setText("500");
    EXPECT_TRUE(both.editor.SetWeight(1, 1, "500"));
    both.ExpectSame("a weight");
    for (const char* bad : {"501", "-1", "2.5", "x"}) {
      weights->item(2, 2)->setText(bad);
      EXPECT_FALSE(both.editor.SetWeight(2, 2, bad)) << bad;
      both.ExpectSame(std::string("the bad weight ") + bad);
    }
  }
  {
    Both both("anynet");
    both.Start();
    DataEditor& desktop = both.explorer->Editor();
    desktop.rows_edit->setValue(9);
    desktop.columns_edit->setValue(3);
    EXPECT_TRUE(both.editor.Resize(9, 3));
    both.ExpectSame("resized to 9 x 3");
    desktop.Table("net")->item(4, 4)->setText("7");
    EXPECT_TRUE(both.editor.SetCell(0, 4, 1, 1, "7"));
    desktop.rows_edit->setValue(26);
    EXPECT_TRUE(both.editor.Resize(26, 3));
    both.ExpectSame("a cell, then 26 x 3 from the edited net");
    for (auto [rows, columns] : {std::pair{1, 3}, {27, 3}, {3, 1}, {3, 27}}) {
      EXPECT_FALSE(both.editor.Resize(rows, columns)) << rows << " x " << columns;
      both.ExpectSame("a size out of range");
    }
  }
}

// A scene opened in the page is the desktop's: the same controls, data and
// view, and saved again, the same bytes; a bad one changes nothing.
TEST(WebHandTest, AnOpenedSceneIsTheDesktopsAndABadOneChangesNothing) {
  Both both("anynet");
  both.Start();
  Scene scene = BuiltInScene(both.program);
  scene.view = {33, 61, -0.1, 345.5, -2.0 / 3};
  scene.data[0] = both.program.module.BuiltInData()[0];
  scene.data[0].points[7].z = 1.0 / 3;
  const QByteArray text = SceneJson(scene);
  QString desktop_error;
  const std::optional<Scene> desktop_scene = ParseScene(text, both.program, &desktop_error);
  ASSERT_TRUE(desktop_scene) << desktop_error.toStdString();
  PutSceneIntoPanel(*desktop_scene, both.panel);
  both.panel.Construction();
  std::string error;
  const std::optional<Scene> read = ReadSceneText(text.toStdString(), both.program, &error);
  ASSERT_TRUE(read) << error;
  both.page.PutScene(*read);
  both.ExpectSame("a scene");
  EXPECT_EQ(SceneText(SceneOf(both.program, both.page.Input(), both.page.Data())), text.toStdString());

  const PanelInput before = both.page.Input();
  const QByteArray bad = QByteArray(text).replace("\"alfa\": 33", "\"alfa\": 90");
  EXPECT_FALSE(ParseScene(bad, both.program, &desktop_error));
  EXPECT_FALSE(ReadSceneText(bad.toStdString(), both.program, &error));
  EXPECT_EQ(error, desktop_error.toStdString());
  EXPECT_EQ(error, "view.alfa: not a whole number from 1 to 359 but 90, 180 and 270");
  EXPECT_EQ(both.page.Input().alfa, before.alfa);
}

// The page's hand on the data points, its history and its Fit beside the
// desktop's: a press on a handle (a net point, tangentgrid's tip, edgeweave's
// corner), a drag and a Shift-drag, undone and redone, then Fit.
TEST(WebHandTest, APointDraggedUndoneAndRedoneAndTheFitAreTheDesktops) {
  for (const char* name : {"fournet", "tangentgrid", "edgeweave"}) {
    Both both(name);
    both.Start();
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
      QMouseEvent event(type, at, both.View()->mapToGlobal(at), button,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, keys);
      QApplication::sendEvent(both.View(), &event);
    };
    const auto drag_both = [&](QPoint from, QPoint by, bool along_z) {
      const Qt::KeyboardModifiers keys = along_z ? Qt::ShiftModifier : Qt::NoModifier;
      send(QEvent::MouseButtonPress, from, Qt::LeftButton, keys);
      ASSERT_EQ(both.gestures.Press(from.x(), from.y()), GestureOutcome::kTaken);
      for (int k = 1; k <= 3; ++k) {
        const QPoint at = from + by * k / 3;
        send(QEvent::MouseMove, at, Qt::NoButton, keys);
        both.gestures.Move(at.x(), at.y(), along_z);
      }
      send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, keys);
      both.gestures.Release();
    };
    const std::vector<DataHandle> handles = HandlesOf(both.program.module, both.panel.State());
    const DataHandle& handle = handles[handles.size() / 2 + 1];
    const PixelPos at = PictureMapping(both.panel.Shown().view).PixelOf(handle.position);
    drag_both({at.x + 2, at.y - 1}, {31, -19}, false);
    EXPECT_EQ(both.construction.Picked(), handle.cell) << name;
    // The page's mark stays for its data editor, always on show; the
    // desktop's goes with its editor closed.
    both.construction.SetPicked(std::nullopt);
    const SurfaceData dragged = both.page.Data();
    EXPECT_NE(dragged[std::size_t(handle.cell.grid)].points,
              both.program.module.BuiltInData()[std::size_t(handle.cell.grid)].points)
        << name;
    both.ExpectSame(std::string(name) + " dragged");
    const std::optional<DataHandle> now = HandleOfCell(both.program.module, both.panel.State(), handle.cell);
    ASSERT_TRUE(now);
    const PixelPos moved = PictureMapping(both.panel.Shown().view).PixelOf(now->position);
    drag_both({moved.x, moved.y}, {-7, 40}, true);
    both.construction.SetPicked(std::nullopt);
    both.ExpectSame(std::string(name) + " along z");

    both.explorer->undo_action->trigger();
    EXPECT_TRUE(both.history.Undo());
    both.ExpectSame(std::string(name) + " undone once");
    EXPECT_EQ(SceneText(SceneOf(both.program, both.page.Input(), both.page.Data())),
              SceneText(SceneOf(both.program, both.page.Input(), dragged)));
    both.explorer->undo_action->trigger();
    EXPECT_TRUE(both.history.Undo());
    EXPECT_FALSE(both.history.Undo());
    both.ExpectSame(std::string(name) + " undone twice");
    both.explorer->redo_action->trigger();
    EXPECT_TRUE(both.history.Redo());
    both.ExpectSame(std::string(name) + " redone");

    const std::optional<WindowEdges> fitted = SettledFit(both.program, both.page.State(), both.page.View(), both.page.Shown());
    ASSERT_TRUE(fitted);
    both.explorer->fit_action->trigger();
    EXPECT_EQ(both.gestures.Key(ViewKey::kFit), GestureOutcome::kChanged);
    // The page's edges hold the fitted window, rounded outward.
    EXPECT_LE(TextToFloat(both.page.Input().x1), fitted->x1);
    EXPECT_GE(TextToFloat(both.page.Input().x2), fitted->x2);
    EXPECT_LE(TextToFloat(both.page.Input().y1), fitted->y1);
    both.ExpectSame(std::string(name) + " fitted");
    EXPECT_TRUE(both.desktop_errors.empty());
  }
}

}  // namespace
