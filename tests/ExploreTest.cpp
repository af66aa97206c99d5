// Turning and zooming by hand, the data editor and scenes, driven offscreen
// as a user would; every picture is compared with the one the panel's own
// controls draw.
#include <QAction>
#include <QCheckBox>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/PlainText.h"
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
#include "ScratchFolder.h"
#include "Export/Snapshot.h"
#include "Explore/TaskWindow.h"
#include "Scenes/Scene.h"
#include "SurfshotRun.h"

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
  Drag({100, 100}, {40, 120});  // 60 pixels left, 20 down: 30 and 10 degrees
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 50);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 40);
  EXPECT_EQ(Picture(), StartPicture(50, 40));
  // 300 pixels right turn 150 degrees back from 50, round past 0; the vertical
  // angle stops at 1. The spin edit shows the angle as a typed one.
  Drag({100, 100}, {400, -300});
  EXPECT_EQ(panel->SpinEditAlfa->text(), "260");
  EXPECT_EQ(panel->SpinEditBeta->Value(), 1);
  EXPECT_EQ(Picture(), StartPicture(260, 1));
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
  QTest::keyClick(View(), Qt::Key_Right);
  QTest::keyClick(View(), Qt::Key_Up);
  QTest::keyClick(View(), Qt::Key_Up);
  // As drags: right turns the front right (the angle down), up tips it up.
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 19);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 28);
  EXPECT_EQ(Picture(), StartPicture(19, 28));
  QTest::keyClick(View(), Qt::Key_Plus);
  EXPECT_NEAR(NumberIn(panel->EditX2) - NumberIn(panel->EditX1), 480, 1e-3);
  explorer->reset_view_action->trigger();  // Home
  EXPECT_EQ(panel->EditX1->text(), "-300");
  EXPECT_EQ(panel->EditX2->text(), "300");
  EXPECT_EQ(panel->EditY1->text(), "-200");
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 20);
  EXPECT_EQ(Picture(), start);
  EXPECT_EQ(explorer->reset_view_action->shortcut(), QKeySequence(Qt::Key_Home));
}

TEST_F(ExploreTest, AFaultingDragShowsOneErrorForTheWholeDrag) {
  panel->Construction();
  panel->EditX2->setText(panel->EditX1->text());  // a zero-wide window
  panel->SetY2();
  QTest::mousePress(View(), Qt::LeftButton, {}, {100, 100});
  for (int x = 110; x <= 200; x += 10) QTest::mouseMove(View(), {x, 100});
  EXPECT_TRUE(errors.empty());  // not while the button is down
  QTest::mouseRelease(View(), Qt::LeftButton, {}, {200, 100});
  EXPECT_EQ(errors, std::vector<QString>{kDivisionByZeroText});
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 330);  // 50 degrees back from 20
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
  explorer->Editor().Table("net")->item(1, 2)->setText("0.1");
  const QImage saved = Picture();
  chosen_file = dir.filePath("exercise.json");
  explorer->save_scene_action->trigger();
  ASSERT_TRUE(warnings.empty()) << warnings[0].toStdString();

  explorer->reset_view_action->trigger();
  explorer->Editor().findChild<QPushButton*>()->click();
  ASSERT_NE(Picture(), saved);
  explorer->open_scene_action->trigger();
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 359);  // 20 back, over 0: a turned angle kept
  EXPECT_EQ(panel->Data()[0].At(1, 0).z, 0.1);
  EXPECT_EQ(explorer->Editor().Table("net")->item(1, 2)->text(), "0.1");  // as it was typed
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

// Scene files and names from outside, as a hostile course site or a careless
// student gives them: each message shows the text as typed (a reader's
// check: every markup stays in it), shortened to 100 characters.
TEST_F(ExploreTest, HostileScenesAreNamedInShortPlainMessages) {
  QTemporaryDir dir;
  const QByteArray html =
      R"(<font size=7 color=red>Your scene is damaged.</font><a href="http://x.example/">the course site</a><img src="/a/local/file.png">)";
  const QByteArray bold = QByteArray("<b>").repeated(300000);  // 900 KB, under the limit
  const QByteArray scene = SceneJson(BuiltInScene(*program));
  // The first 50 and last 49 characters of a text, around "…".
  const auto shortened = [](const QByteArray& text) {
    return QString::fromUtf8(text.left(50)) + QChar(0x2026) + QString::fromUtf8(text.right(49));
  };
  const struct {
    const char* file_name;
    QByteArray json;
    QString problem;  // after the file's name and ": "
  } cases[] = {
      {"html.json", QByteArray(scene).replace("\"program\": \"fournet\"", "\"program\": \"" + QByteArray(html).replace('"', "\\\"") + "\""),
       "program: a scene of " + shortened(html) + ", not of fournet"},
      {"bold.json", QByteArray(scene).replace("\"program\": \"fournet\"", "\"program\": \"" + bold + "\""),
       "program: a scene of " + shortened(bold) + ", not of fournet"},
      {"key.json", QByteArray(scene).replace("\"program\"", "\"<a href=x>key</a>\": 1, \"program\""),
       "<a href=x>key</a>: not a key of a fournet scene"},
      {"<b>name<i>.json", "{", "not JSON: syntax error while parsing object key - unexpected end of input; "
                                "expected string literal at byte 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file_name);
    const QString path = dir.filePath(c.file_name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.json);
    file.close();
    warnings.clear();
    EXPECT_FALSE(explorer->OpenScene(path));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].toStdString(), (path + ": " + c.problem).toStdString());
    EXPECT_LT(warnings[0].size(), 300);
  }
  EXPECT_EQ(panel->Data()[0].points, program->module.BuiltInData()[0].points);
}

// The program's own warning box, not the test's: built at once for a scene
// of 900 KB of tags, its text plain and short.
TEST(ExploreBoxTest, TheOpenSceneBoxShowsAHugeSceneOfTagsAsPlainText) {
  QTemporaryDir dir;
  const ProgramRecord& fournet = *FindProgram("fournet");
  TControl_Panel panel(fournet);
  Explorer* explorer = new Explorer(panel, fournet);
  const QString path = dir.filePath("bold.json");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(SceneJson(BuiltInScene(fournet))
                 .replace("\"program\": \"fournet\"", "\"program\": \"" + QByteArray("<b>").repeated(300000) + "\""));
  file.close();
  Qt::TextFormat format = Qt::AutoText;
  QString shown;
  QList<Qt::TextFormat> label_formats;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    format = box->textFormat();
    shown = box->text();
    for (const QLabel* label : box->findChildren<QLabel*>())
      if (label->text() == shown) label_formats << label->textFormat();
    box->accept();
  });
  EXPECT_FALSE(explorer->OpenScene(path));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_TRUE(shown.startsWith(path + ": program: a scene of <b><b>")) << shown.toStdString();
  EXPECT_LT(shown.size(), 300);
  EXPECT_EQ(label_formats, QList<Qt::TextFormat>{Qt::PlainText});
}

// A tool tip over a cell shows a typed text as it is, markup and all.
TEST(PlainToolTipTest, ATextThatLooksLikeMarkupShowsAsTyped) {
  for (const QString text : {"-300", "<b>bold</b>", "<img src=\"/a/local/file.png\">", "a  <i>\n b",
                             "&amp; &lt;"}) {
    QTextDocument document;
    document.setHtml(PlainToolTip(text));
    const QString tip = PlainToolTip(text);
    EXPECT_EQ(Qt::mightBeRichText(tip) ? document.toPlainText() : tip, text) << text.toStdString();
  }
}

// A window edge of -0 keeps its sign through a scene.
TEST_F(ExploreTest, MinusZeroTypedIntoAnEdgeIsSavedAndReadBackAsTyped) {
  QTemporaryDir dir;
  const QString path = dir.filePath("zero.json");
  panel->EditX1->setText("-0");
  ASSERT_TRUE(explorer->SaveScene(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("\"x1\": -0, ")) << warnings.size();
  panel->EditX1->setText("5");
  ASSERT_TRUE(explorer->OpenScene(path));
  EXPECT_EQ(panel->EditX1->text(), "-0");
  EXPECT_TRUE(std::signbit(NumberIn(panel->EditX1)));
}

// A file whose name is not UTF-8, as a file dialog gives it (each byte Qt
// cannot read as U+FFFD): opened, saved over, and refused read-only as any.
TEST_F(ExploreTest, ASceneUnderANameThatIsNotUtf8OpensAndSaves) {
  ScratchFolder folder;
  const QByteArray path = folder.Path("a\xff.json");
  panel->SpinEditAlfa->SetValue(35);
  ASSERT_EQ(WriteSceneFile(path, SceneOfPanel(*panel)), std::nullopt);
  panel->SpinEditAlfa->SetValue(20);
  const QString shown = QFile::decodeName(path);
  ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
  ASSERT_TRUE(explorer->OpenScene(shown)) << (warnings.empty() ? "" : warnings[0].toStdString());
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 35);
  panel->SpinEditAlfa->SetValue(40);
  ASSERT_TRUE(explorer->SaveScene(shown));
  QString error;
  const std::optional<Scene> saved = ReadSceneFile(path, *program, &error);
  ASSERT_TRUE(saved) << error.toStdString();
  EXPECT_EQ(saved->view.alfa, 40);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path().toStdString()))
    names.push_back(entry.path().filename().native());
  EXPECT_EQ(names, std::vector<std::string>{"a\xff.json"});
}

// A FIFO chosen in a dialog is refused at once, to open, save or export.
TEST_F(ExploreTest, AFifoChosenInADialogIsRefusedWithoutWaiting) {
  QTemporaryDir dir;
  panel->Construction();
  const QImage before = Picture();
  chosen_file = dir.filePath("fifo.png");
  ASSERT_EQ(::mkfifo(QFile::encodeName(chosen_file).constData(), 0644), 0);
  explorer->open_scene_action->trigger();
  explorer->save_scene_action->trigger();
  explorer->export_picture_action->trigger();
  const QString kind = ": a FIFO, not a regular file";
  EXPECT_EQ(warnings, (std::vector<QString>{chosen_file + ": cannot be read" + kind,
                                            chosen_file + ": cannot be written" + kind,
                                            chosen_file + ": cannot be written" + kind}));
  EXPECT_EQ(Picture(), before);
}

// The first field a scene file cannot hold, in the order the file holds
// them; empty if none.
QString FirstNonFinite(const Scene& scene) {
  const double edges[] = {scene.view.x1, scene.view.x2, scene.view.y1};
  const char* const edge_names[] = {"view.x1", "view.x2", "view.y1"};
  for (int k = 0; k < 3; ++k)
    if (!std::isfinite(edges[k])) return edge_names[k] + QString(std::isnan(edges[k]) ? ": not a number" : ": infinite");
  for (const PointGrid& grid : scene.data)
    for (std::size_t k = 0; k < grid.points.size(); ++k) {
      const double xyz[] = {grid.points[k].x, grid.points[k].y, grid.points[k].z};
      for (int c = 0; c < 3; ++c)
        if (!std::isfinite(xyz[c]))
          return QString("%1[%2][%3][%4]: %5")
              .arg(QString::fromStdString(grid.name))
              .arg(k / std::size_t(grid.columns))
              .arg(k % std::size_t(grid.columns))
              .arg(c)
              .arg(std::isnan(xyz[c]) ? "not a number" : "infinite");
    }
  return {};
}

// Every state the panel and the editor reach with extreme values is saved
// as a scene that reopens to the same scene, bit for bit, or refused naming
// the first field it cannot hold, the file that was there left as it was.
TEST_F(ExploreTest, EveryExtremeStateSavesASceneThatReopensOrIsRefused) {
  const char* const kExtremeCells[] = {"1e308", "-1e308", "-1.7976931348623157e308", "4.9e-324", "1e999", "-0"};
  QTemporaryDir dir;
  const QString path = dir.filePath("s.json");
  const QByteArray old_scene = "the scene that was there\n";
  int saved = 0, refused = 0;
  for (const ProgramRecord& record : AllPrograms()) {
    Open(std::string(record.name).c_str());
    panel->Construction();
    DataEditor& editor = explorer->Editor();
    auto extreme_cells = [&] {
      int k = 0;
      for (const PointGrid& grid : program->module.BuiltInData()) {
        QTableWidget* table = editor.Table(QString::fromStdString(grid.name));
        for (int i = 0; i < table->rowCount(); ++i)
          for (int j = 0; j < table->columnCount(); ++j)
            table->item(i, j)->setText(kExtremeCells[k++ % std::size(kExtremeCells)]);
      }
    };
    auto edges = [&](const char* x1, const char* x2, const char* y1) {
      panel->EditX1->setText(x1);
      panel->EditX2->setText(x2);
      panel->EditY1->setText(y1);
    };
    auto resize = [&](int rows, int columns) {
      if (!editor.rows_edit) return;
      editor.rows_edit->setValue(rows);
      editor.columns_edit->setValue(columns);
    };
    const std::pair<const char*, std::function<void()>> states[] = {
        {"extreme cells", extreme_cells},
        {"extreme edges", [&] { edges("-1e308", "1.7976931348623157e308", "-1e308"); }},
        {"an edge beyond the largest number", [&] { edges("1e999", "300", "-200"); }},
        {"edges beyond it both ways", [&] { edges("-300", "1e400", "-1e400"); }},
        {"a net resized from extreme cells", [&] {
           edges("-300", "300", "-200");
           resize(9, 3);
         }},
        {"a net resized to the largest", [&] { resize(26, 26); }},
        {"a net resized back and to the smallest", [&] {
           resize(6, 6);
           resize(2, 2);
         }},
    };
    for (const auto& [name, make] : states) {
      SCOPED_TRACE(std::string(record.name) + ": " + name);
      make();
      {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old_scene);
      }
      warnings.clear();
      const Scene scene = SceneOfPanel(*panel);
      const QString fault = FirstNonFinite(scene);
      chosen_file = path;
      explorer->save_scene_action->trigger();
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      if (!fault.isEmpty()) {
        ++refused;
        EXPECT_EQ(warnings, std::vector<QString>{path + ": cannot be written: " + fault +
                                                 ", and a scene holds finite numbers only"});
        EXPECT_EQ(file.readAll(), old_scene);
        continue;
      }
      ++saved;
      EXPECT_TRUE(warnings.empty()) << warnings[0].toStdString();
      EXPECT_EQ(file.readAll(), SceneJson(scene));
      explorer->reset_view_action->trigger();
      explorer->open_scene_action->trigger();
      EXPECT_TRUE(warnings.empty()) << warnings[0].toStdString();
      const Scene reopened = SceneOfPanel(*panel);
      EXPECT_EQ(reopened.view.alfa, scene.view.alfa);
      EXPECT_EQ(reopened.view.beta, scene.view.beta);
      EXPECT_EQ(reopened.view.x1, scene.view.x1);
      EXPECT_EQ(reopened.view.x2, scene.view.x2);
      EXPECT_EQ(reopened.view.y1, scene.view.y1);
      EXPECT_EQ(reopened.weights, scene.weights);
      for (std::size_t k = 0; k < scene.data.size(); ++k)
        EXPECT_EQ(reopened.data[k].points, scene.data[k].points);  // equal values: -0 reads as 0
    }
  }
  // Both outcomes, for every program (anynet's resized nets add to both).
  EXPECT_GE(saved, 3 * int(AllPrograms().size()));
  EXPECT_GE(refused, 2 * int(AllPrograms().size()));
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST_F(ExploreTest, ASceneSavedWithTheJoinBrokenKeepsItAndSaysNothing) {
  QTemporaryDir dir;
  Open("netjoin");
  panel->Construction();
  explorer->seam_action->trigger();  // the seam window, its overlay shown with it
  explorer->Seam().BreakJoin->setChecked(true);
  const QImage broken = Picture();
  const QString path = dir.filePath("s.json");
  EXPECT_TRUE(explorer->SaveScene(path));
  EXPECT_TRUE(warnings.empty()) << warnings[0].toStdString();
  const QString rendered = dir.filePath("r.json");
  ASSERT_EQ(RunSurfshotHere({"netjoin", "--break-join", "--overlay", "seam", "--save-scene", QFile::encodeName(rendered)})
                .status,
            0);
  EXPECT_EQ(FileBytes(path), FileBytes(rendered));

  // A fresh program opens it to the broken join, its seam overlay ticked.
  Open("netjoin");
  panel->Construction();
  ASSERT_TRUE(explorer->OpenScene(path));
  EXPECT_TRUE(explorer->Additions().JoinBroken());
  EXPECT_TRUE(explorer->Additions().OverlayOn("seam"));
  EXPECT_EQ(Picture(), broken);
  explorer->Seam();  // made now, it shows the join as broken
  EXPECT_TRUE(explorer->Seam().BreakJoin->isChecked());
}

// netjoin with the normals, the safe palette, the probe on its second patch
// and the construction there, along v first, through a level.
Scene ShowingScene() {
  Scene scene = BuiltInScene(*FindProgram("netjoin"));
  scene.shows = {false, {"normals"}, Palette::kSafe, ProbeSpot{1, 0.25, 0.5}, Shading{},
                 SceneConstruction{ConstructOrder::kVFirst, 0}};  // the net alone: no labels
  return scene;
}

TEST_F(ExploreTest, ASceneShowsWhatItKeptAsTheRendererDrawsItAndSavesItAgain) {
  QTemporaryDir dir;
  const QString path = dir.filePath("shows.json"), again = dir.filePath("again.json");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SceneJson(ShowingScene()));
  }
  Open("netjoin");
  panel->Construction();
  ASSERT_TRUE(explorer->OpenScene(path));
  EXPECT_TRUE(warnings.empty());
  for (QAction* action : explorer->overlay_actions)
    EXPECT_EQ(action->isChecked(), action->text() == "Overlay: normals") << action->text().toStdString();
  EXPECT_TRUE(explorer->safe_palette_action->isChecked());
  EXPECT_TRUE(explorer->Probe().isVisible());
  ASSERT_TRUE(explorer->Additions().Probe());
  EXPECT_EQ(explorer->Additions().Probe()->patch, 1);
  EXPECT_EQ(explorer->Additions().Probe()->u, 0.25);
  EXPECT_TRUE(explorer->Additions().OverlayOn("construction"));
  EXPECT_EQ(explorer->Additions().Steps().Order(), ConstructOrder::kVFirst);
  const SurfshotRun run = RunSurfshotHere({"netjoin", "--scene", QFile::encodeName(path), "--png",
                                           QFile::encodeName(dir.filePath("r.png"))});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(Picture().convertToFormat(QImage::Format_RGB32),
            QImage(dir.filePath("r.png")).convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(explorer->SaveScene(again));
  EXPECT_EQ(FileBytes(again), FileBytes(path));
  // A scene that shows nothing more leaves the view as it is.
  const QString plain = dir.filePath("plain.json");
  ASSERT_FALSE(WriteSceneFile(QFile::encodeName(plain), BuiltInScene(*program)));
  ASSERT_TRUE(explorer->OpenScene(plain));
  EXPECT_TRUE(explorer->Additions().OverlayOn("normals"));
  EXPECT_TRUE(explorer->Probe().isVisible());
}

TEST_F(ExploreTest, TheTaskWindowChecksTheDataShownAndResetGoesBackToTheTasks) {
  QTemporaryDir dir;
  Scene scene = BuiltInScene(*program);
  scene.task = Task{"Raise P[1][2] to 200.", {NetCheck{"net", 1, 2, {{std::nullopt, std::nullopt, 200}, 1}}}};
  const QString path = dir.filePath("task.json");
  ASSERT_FALSE(WriteSceneFile(QFile::encodeName(path), scene));
  EXPECT_FALSE(explorer->task_action->isVisible());
  panel->Construction();
  ASSERT_TRUE(explorer->OpenScene(path));
  EXPECT_TRUE(explorer->task_action->isVisible());
  TaskWindow& task = explorer->Exercise();
  EXPECT_TRUE(task.isVisible());
  EXPECT_EQ(task.Text->text(), "Raise P[1][2] to 200.");
  task.Check->click();
  EXPECT_EQ(task.Verdicts->text(),
            "Not yet: 1 of 1 check fails.\nfailed: net[1][2] is 50 below the target: z 150, 200 asked within 1");
  explorer->Editor().Table("net")->item(1, 3 * 2 + 2)->setText("200.5");
  ASSERT_EQ(panel->Data()[0].At(1, 2).z, 200.5);
  task.Check->click();
  EXPECT_EQ(task.Verdicts->text(), "Passed: every check holds.\npassed: net[1][2] is 0.5 from the target, within 1");
  // Saved, the answer keeps its task: the renderer grades it.
  const QString answer = dir.filePath("answer.json");
  ASSERT_TRUE(explorer->SaveScene(answer));
  EXPECT_EQ(RunSurfshotHere({"--check", QFile::encodeName(answer)}).out, QFile::encodeName(answer) + ": passed\n");
  task.Reset->click();
  EXPECT_EQ(panel->Data()[0].At(1, 2).z, 150);
  EXPECT_EQ(task.Verdicts->text(), "");
  explorer->undo_action->trigger();  // Reset is a step of the history
  EXPECT_EQ(panel->Data()[0].At(1, 2).z, 200.5);
  // A scene without a task takes the task away.
  const QString plain = dir.filePath("plain.json");
  ASSERT_FALSE(WriteSceneFile(QFile::encodeName(plain), BuiltInScene(*program)));
  ASSERT_TRUE(explorer->OpenScene(plain));
  EXPECT_FALSE(task.isVisible());
  EXPECT_FALSE(explorer->task_action->isVisible());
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

namespace {

// The data editor open with its net table holding the keyboard, and the
// pointer over the view.
QTableWidget* EditorWithTheKeyboard(Explorer& explorer, QWidget& view) {
  DataEditor& editor = explorer.Editor();
  editor.show();
  QTableWidget* net = editor.Table("net");
  net->setFocus();
  net->setCurrentCell(0, 0);
  QEnterEvent enter(QPointF(250, 250), QPointF(250, 250), view.mapToGlobal(QPointF(250, 250)));
  QApplication::sendEvent(&view, &enter);
  return net;
}

}  // namespace

TEST_F(ExploreTest, TheArrowKeysAndSaveReachTheViewFromTheDataEditorWhileThePointerIsOverIt) {
  QTemporaryDir dir;
  chosen_file = dir.filePath("s.json");
  panel->Construction();
  QTableWidget* net = EditorWithTheKeyboard(*explorer, *View());
  QTest::keyClick(net, Qt::Key_Right);
  QTest::keyClick(net, Qt::Key_Down);
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 19);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 31);
  EXPECT_EQ(net->currentColumn(), 0);  // the table's cursor stayed
  EXPECT_EQ(net->currentRow(), 0);
  QTest::keyClick(net, Qt::Key_S, Qt::ControlModifier);
  QString error;
  const std::optional<Scene> saved = ReadSceneFile(chosen_file, *program, &error);
  ASSERT_TRUE(saved) << error.toStdString();
  EXPECT_EQ(saved->view.alfa, 19);
  // A cell being typed into keeps its letters but not Save, which it has no use for.
  net->editItem(net->item(0, 0));
  auto* cell = net->findChild<QLineEdit*>();
  ASSERT_TRUE(cell);
  QFile::remove(chosen_file);
  QTest::keyClick(cell, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(chosen_file));
  cell->setText("-15");
  QTest::keyClick(cell, Qt::Key_0);
  EXPECT_EQ(cell->text(), "-150");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ExploreTest, ThePointerAwayTheEditorsKeysStayItsOwn) {
  QTemporaryDir dir;
  chosen_file = dir.filePath("s.json");
  panel->Construction();
  QTableWidget* net = EditorWithTheKeyboard(*explorer, *View());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(View(), &leave);
  QTest::keyClick(net, Qt::Key_Right);
  QTest::keyClick(net, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 20);
  EXPECT_EQ(net->currentColumn(), 1);
  EXPECT_FALSE(QFile::exists(chosen_file));
}

// The square on the point the editor's cell names is for the student at the
// screen: the picture exported is the one without it, in every format.
TEST_F(ExploreTest, AnExportLeavesOutTheEditorsSelectionMark) {
  QTemporaryDir dir;
  panel->Construction();
  const QImage plain = Picture();
  QTableWidget* net = EditorWithTheKeyboard(*explorer, *View());
  net->setCurrentCell(1, 6);
  ASSERT_EQ(explorer->Additions().Picked(), (DataCell{0, 1, 2}));
  ASSERT_NE(Picture(), plain);  // the view shows the mark
  for (const char* format : {"png", "svg", "obj"}) {
    SCOPED_TRACE(format);
    const QString marked = dir.filePath(QString("marked.") + format);
    ASSERT_TRUE(explorer->ExportPicture(marked));
    explorer->Editor().hide();
    const QString unmarked = dir.filePath(QString("plain.") + format);
    ASSERT_TRUE(explorer->ExportPicture(unmarked));
    explorer->Editor().show();
    net->setCurrentCell(2, 6);
    net->setCurrentCell(1, 6);
    ASSERT_TRUE(explorer->Additions().Picked());
    QFile a(marked), b(unmarked);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray exported = a.readAll();
    EXPECT_EQ(exported, b.readAll());
    EXPECT_FALSE(exported.contains("picked"));
  }
  ASSERT_TRUE(explorer->ExportPicture(dir.filePath("p.png")));
  EXPECT_EQ(QImage(dir.filePath("p.png")).convertToFormat(QImage::Format_RGB32),
            plain.convertToFormat(QImage::Format_RGB32));
}
