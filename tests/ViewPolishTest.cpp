// Turning all the way round, Fit and the bounded zoom, the arrow keys over
// the view, the error boxes' advice and the windows' menus, driven offscreen
// as a user would.
#include <QAction>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "Explore/DataEditor.h"
#include "Explore/Explorer.h"
#include "Explore/ReadableCells.h"
#include "Explore/WindowPlaces.h"
#include "Export/Snapshot.h"
#include "Graph3d/FloatFault.h"
#include "Graph3d/ViewImageSize.h"
#include "Help/HelpKey.h"
#include "Help/HelpWindow.h"
#include "Picture/FitWindow.h"
#include "Picture/NumberText.h"
#include "Probe/ViewAdditions.h"
#include "ProgramTable/PanelLimits.h"
#include "RasterHelpers.h"
#include "SurfshotRun.h"

namespace {

double NumberIn(const QLineEdit* edit) { return TextToFloat(edit->text().toStdString()); }

struct Fault {
  QString text, advice;
};

class ViewPolishTest : public testing::Test {
 protected:
  void Open(const char* name) {
    program = FindProgram(name);
    panel = std::make_unique<TControl_Panel>(*program);
    panel->SetFaultReporter(
        [this](const QString& text, const QString& advice) { faults.push_back({text, advice}); });
    explorer = new Explorer(*panel, *program);
  }
  void SetUp() override { Open("fournet"); }

  QWidget* View() { return &panel->Draw3D(); }
  QImage Picture() { return RasterImage(panel->Shown().image).copy(); }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(View(), Qt::LeftButton, {}, from);
    QTest::mouseMove(View(), (from + to) / 2);
    QTest::mouseMove(View(), to);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, to);
  }
  void Wheel(int delta) {
    const QPoint at(250, 250);
    QWheelEvent wheel(at, View()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(View(), &wheel);
  }
  double Width() { return NumberIn(panel->EditX2) - NumberIn(panel->EditX1); }

  const ProgramRecord* program = nullptr;
  std::unique_ptr<TControl_Panel> panel;
  Explorer* explorer = nullptr;
  std::vector<Fault> faults;
};

// Turned by hand beyond the spin edit's range, the picture is the renderer's
// at that angle, as its command line draws it.
TEST_F(ViewPolishTest, TurnedRoundThePictureIsTheRenderersAtThatAngle) {
  QTemporaryDir dir;
  panel->Construction();
  struct Turn {
    int dx;  // pixels from the start angle 20, half a degree each
    const char* alfa;
  };
  for (const Turn turn : {Turn{-230, "135"}, Turn{-360, "200"}, Turn{160, "300"}, Turn{42, "359"}}) {
    panel->ResetView();
    Drag({250, 250}, {250 + turn.dx, 250});
    ASSERT_EQ(panel->SpinEditAlfa->text(), turn.alfa);  // shown as a typed angle is
    const QString png = dir.filePath(QString("a%1.png").arg(turn.alfa));
    ASSERT_EQ(RunSurfshotHere({"fournet", "--alfa", turn.alfa, "--png", png.toUtf8()}).status, 0);
    EXPECT_EQ(Picture(), QImage(png).convertToFormat(Picture().format())) << turn.alfa;
  }
  EXPECT_TRUE(faults.empty());
}

// The spin edit's own arrows keep their range: from a turned angle beyond
// it, either arrow brings the angle back to its end, 89.
TEST_F(ViewPolishTest, TheSpinArrowsFromATurnedAngleGoBackTo89) {
  panel->Construction();
  panel->TurnTo(200, 30);
  panel->SpinEditAlfa->stepBy(1);
  EXPECT_EQ(panel->SpinEditAlfa->text(), "89");
  panel->TurnTo(200, 30);
  panel->SpinEditAlfa->stepBy(-1);
  EXPECT_EQ(panel->SpinEditAlfa->text(), "89");
  EXPECT_EQ(panel->Alfa, 89);
}

TEST_F(ViewPolishTest, ArrowKeysReachTheViewWhileThePointerIsOverIt) {
  panel->Construction();
  panel->EditX1->setFocus();
  QEnterEvent enter(QPointF(100, 100), QPointF(100, 100), View()->mapToGlobal(QPointF(100, 100)));
  QApplication::sendEvent(View(), &enter);
  QTest::keyClick(panel->EditX1, Qt::Key_Right);
  QTest::keyClick(panel->EditX1, Qt::Key_Down);
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 19);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 31);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(View(), &leave);
  panel->EditX1->setCursorPosition(0);
  QTest::keyClick(panel->EditX1, Qt::Key_Right);  // the edit's own again
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 19);
  EXPECT_EQ(panel->EditX1->cursorPosition(), 1);
}

// The view's other keys reach it the same way, after a Start clicked with
// the mouse (the keyboard on the button), but a box that takes text keeps
// the letters typed into it.
TEST_F(ViewPolishTest, TheViewsKeysReachItWhileThePointerIsOverItUnlessABoxTakesThem) {
  panel->Construction();
  panel->Start_Button->setFocus();
  QEnterEvent enter(QPointF(250, 250), QPointF(250, 250), View()->mapToGlobal(QPointF(250, 250)));
  QApplication::sendEvent(View(), &enter);
  const std::optional<WindowEdges> fitted = FittedWindow(panel->Shown());
  ASSERT_TRUE(fitted);
  QTest::keyClick(panel->Start_Button, Qt::Key_F);
  EXPECT_LE(NumberIn(panel->EditX1), fitted->x1);  // rounded outward
  EXPECT_GE(NumberIn(panel->EditX2), fitted->x2);
  EXPECT_LT(Width(), 600);
  QTest::keyClick(panel->Start_Button, Qt::Key_Home);
  EXPECT_EQ(Width(), 600);
  QTest::keyClick(panel->Start_Button, Qt::Key_Plus);
  EXPECT_NEAR(Width(), 480, 0.2);  // one step of 0.8, to the edits' digits
  QTest::keyClick(panel->Start_Button, Qt::Key_Minus);
  EXPECT_NEAR(Width(), 600, 0.2);
  panel->EditX1->setFocus();
  panel->EditX1->setText("-30");
  panel->EditX1->setCursorPosition(3);
  QTest::keyClick(panel->EditX1, Qt::Key_0);
  QTest::keyClick(panel->EditX1, Qt::Key_Minus);
  EXPECT_EQ(panel->EditX1->text(), "-300-");  // typed, not a zoom
  panel->Start_Button->setFocus();
  QTest::keyClick(panel->Start_Button, Qt::Key_Plus);
  ASSERT_NEAR(Width(), 480, 0.2);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(View(), &leave);
  QTest::keyClick(panel->Start_Button, Qt::Key_Home);
  EXPECT_NEAR(Width(), 480, 0.2);  // the pointer elsewhere: the view's keys stay its own
  EXPECT_TRUE(faults.empty());
}

// The marks and arrows drawn in proportion to the window (net points'
// marks, normals, the picked point's square) are fitted at their size in the
// fitted window: Fit again changes nothing, and zooming out stops 1,000
// times from that fit however far the marks grew.
TEST_F(ViewPolishTest, MarksSizedToTheWindowNeitherMoveTheFitNorLiftTheZoomLimit) {
  struct Marks {
    const char* program;
    const char* overlay;  // or none
    bool picked;          // the first net point's square
  };
  for (const Marks marks : {Marks{"fournet", "normals", false}, Marks{"fournet", "net-points", false},
                            Marks{"cornerweave", "net-points", false}, Marks{"anynet", nullptr, true},
                            Marks{"netjoin", "normals", true}}) {
    SCOPED_TRACE(std::string(marks.program) + (marks.overlay ? marks.overlay : "") +
                 (marks.picked ? " picked" : ""));
    Open(marks.program);
    panel->Construction();
    if (marks.overlay) {
      ASSERT_TRUE(explorer->Additions().SetOverlay(marks.overlay, true));
    }
    if (marks.picked) explorer->Additions().SetPicked(DataCell{0, 0, 0});
    explorer->fit_action->trigger();
    const QString fitted[] = {panel->EditX1->text(), panel->EditX2->text(), panel->EditY1->text()};
    const double fitted_width = Width();
    explorer->fit_action->trigger();
    EXPECT_EQ(panel->EditX1->text(), fitted[0]);
    EXPECT_EQ(panel->EditX2->text(), fitted[1]);
    EXPECT_EQ(panel->EditY1->text(), fitted[2]);
    // The limit is the unrounded fit's; the edits round the fit outward, by
    // at most a unit of each edge's last digit.
    for (int notch = 0; notch < 80; ++notch) Wheel(-120);  // 1.25^80: 57 million
    EXPECT_NEAR(Width(), fitted_width * kZoomRangeAroundFit, fitted_width * kZoomRangeAroundFit * 0.03);
    EXPECT_TRUE(faults.empty());
  }
}

// The room the edit shows text in, as ShowWindow measures it independently.
bool ShownWhole(const QLineEdit* edit) {
  const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
  return QFontMetrics(edit->font()).horizontalAdvance(edit->text()) <= edit->width() - 2 * frame - 4;
}

TEST_F(ViewPolishTest, FitShowsTheWholePictureAndTheEditsAreTheTruth) {
  panel->Construction();
  panel->TurnTo(45, 40);
  explorer->fit_action->trigger();
  EXPECT_EQ(explorer->fit_action->shortcut(), QKeySequence(Qt::Key_F));
  const PictureView& view = panel->Shown().view;
  // Drawn from exactly the numbers the edits show, each shown whole.
  EXPECT_EQ(view.win_x1, NumberIn(panel->EditX1));
  EXPECT_EQ(view.win_x2, NumberIn(panel->EditX2));
  EXPECT_EQ(view.win_y1, NumberIn(panel->EditY1));
  for (const QLineEdit* edit : {panel->EditX1, panel->EditX2, panel->EditY1})
    EXPECT_TRUE(ShownWhole(edit)) << edit->text().toStdString();
  // The derived top edge keeps its two decimals; where that is wider than
  // its box, the box shows the text from its first digit.
  EXPECT_EQ(panel->EditY2->cursorPosition(), 0) << panel->EditY2->text().toStdString();
  // Every drawn point's pixel lies inside the image, the margin kept but for
  // the edits' rounding (outward, so never less).
  const double a = 45 * M_PI / 180, b = 40 * M_PI / 180;
  const double margin_x = kFitMargin / (1 + 2 * kFitMargin) * kViewImageWidth;
  const double margin_y = kFitMargin / (1 + 2 * kFitMargin) * kViewImageHeight;
  const double y2 = (view.win_x2 - view.win_x1) * 505 / 500 + view.win_y1;
  for (const DrawCall& call : panel->Shown().calls)
    for (const TPoint3D& p : call.points) {
      const double u = -std::sin(a) * p.x + std::cos(a) * p.y;
      const double v = -std::cos(a) * std::sin(b) * p.x - std::sin(a) * std::sin(b) * p.y + std::cos(b) * p.z;
      const double px = (u - view.win_x1) / (view.win_x2 - view.win_x1) * 500;
      const double py = (y2 - v) / (y2 - view.win_y1) * 505;
      ASSERT_GE(px, margin_x - 1e-6);
      ASSERT_LE(px, 500 - margin_x + 1e-6);
      ASSERT_GE(py, margin_y * 0.9);  // the top edge derived from rounded edges
      ASSERT_LE(py, 505 - margin_y * 0.9);
    }
  EXPECT_TRUE(faults.empty());
}

TEST_F(ViewPolishTest, ZoomStopsAThousandTimesFromTheFittedWindow) {
  panel->Construction();
  const std::optional<WindowEdges> fitted = FittedWindow(panel->Shown());
  ASSERT_TRUE(fitted);
  const double fitted_width = fitted->x2 - fitted->x1;
  for (int notch = 0; notch < 60; ++notch) Wheel(120);  // 0.8^60: 1/650000
  EXPECT_NEAR(Width(), fitted_width / kZoomRangeAroundFit, fitted_width / kZoomRangeAroundFit * 0.01);
  for (int notch = 0; notch < 120; ++notch) Wheel(-120);
  EXPECT_NEAR(Width(), fitted_width * kZoomRangeAroundFit, fitted_width * kZoomRangeAroundFit * 0.01);
  for (const QLineEdit* edit : {panel->EditX1, panel->EditX2, panel->EditY1})
    EXPECT_TRUE(ShownWhole(edit)) << edit->text().toStdString();
  EXPECT_EQ(panel->Shown().view.win_x1, NumberIn(panel->EditX1));
  EXPECT_TRUE(faults.empty());
}

struct AdviceCase {
  const char* name;
  const char* program;
  bool start;
  void (*cause)(TControl_Panel& panel);
  const char* text;
  const char* advice_holds;
};

const AdviceCase kAdvice[] = {
    {"SpinBeforeStart", "fournet", false, [](TControl_Panel& p) { p.SpinEditBeta->stepBy(1); },
     kDivisionByZeroText, "press Start first"},
    {"EqualEdges", "fournet", true,
     [](TControl_Panel& p) {
       p.EditX2->setText(p.EditX1->text());
       p.Construction();
     },
     kDivisionByZeroText, "(x1 = x2 = -300): make x2 larger than x1"},
    {"TypedZeroAngle", "fournet", true, [](TControl_Panel& p) { p.SpinEditAlfa->SetText("0"); },
     kDivisionByZeroText, "An angle of 0"},
    {"ZeroCornerWeight", "massnet", true, [](TControl_Panel& p) { p.SpinEditM[0][0]->SetValue(0); },
     kDivisionByZeroText, "The weight m00 at a corner is 0"},
    // massnet reads the whole panel on every change: before Start its window
    // is the panel's, and the weight is the cause.
    {"ZeroCornerWeightBeforeStart", "massnet", false,
     [](TControl_Panel& p) { p.SpinEditM[0][0]->SetValue(0); }, kDivisionByZeroText,
     "The weight m00 at a corner is 0"},
    {"EqualEdgesLeftBeforeStart", "fournet", false,
     [](TControl_Panel& p) {
       p.EditX1->setText("5");
       p.EditX2->setText("5");
       p.SetY2();
       p.SpinEditBeta->stepBy(1);
     },
     kDivisionByZeroText, "(x1 = x2 = 5): make x2 larger than x1"},
    {"HugeCell", "fournet", true,
     [](TControl_Panel& p) {
       SurfaceData data = p.Data();
       data[0].points[5].x = 1e308;
       p.SetData(data);
       p.Construction();
     },
     kInvalidOperationText, "too large to compute with (such as 1e308): type a smaller one"},
    {"TinyWindow", "fournet", true,
     [](TControl_Panel& p) {
       p.EditX1->setText("-0.0000232");
       p.EditX2->setText("0.0000232");
       p.EditY1->setText("-0.0000232");
       p.Construction();
     },
     kInvalidOperationText, "press F in the view to fit it"},
    {"HugeEdges", "fournet", true,
     [](TControl_Panel& p) {
       p.EditX1->setText("-1e308");
       p.EditX2->setText("1e308");
       p.Construction();
     },
     kOverflowText, "A window edge is too large"},
    // The view window closed: its F key reaches nothing, so the advice says
    // how to bring it back.
    {"HugeEdgesWithTheViewClosed", "fournet", true,
     [](TControl_Panel& p) {
       p.Draw3D().close();
       p.EditX1->setText("-1e308");
       p.EditX2->setText("1e308");
       p.Construction();
     },
     kOverflowText, "show the view window again (the right button on the panel's ground: Show view window) "
                    "and press F there"},
};

TEST_F(ViewPolishTest, EveryFaultBoxSaysWhatCausedItAndHowToGoOn) {
  for (const AdviceCase& c : kAdvice) {
    SCOPED_TRACE(c.name);
    Open(c.program);
    if (c.start) panel->Construction();
    faults.clear();
    c.cause(*panel);
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].text, c.text);
    EXPECT_TRUE(faults[0].advice.contains(c.advice_holds)) << faults[0].advice.toStdString();
  }
}

// The standard box keeps the fault's text as its text; the advice is the
// informative line beneath.
TEST_F(ViewPolishTest, TheBoxShowsTheTextAndTheAdviceBeneath) {
  panel = std::make_unique<TControl_Panel>(*program);
  QString text, informative;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    informative = box->informativeText();
    box->close();
  });
  panel->SpinEditBeta->stepBy(1);  // before Start: the zero window
  EXPECT_EQ(text, kDivisionByZeroText);
  EXPECT_TRUE(informative.contains("press Start first")) << informative.toStdString();
}

// The data editor shows six digits, noise beside the table's largest as 0,
// in columns as wide as what they show; the cell keeps the exact text.
TEST_F(ViewPolishTest, TheDataEditorShowsReadableNumbersInColumnsThatFitThem) {
  Open("anynet");
  SurfaceData data = panel->Data();
  data[0].points[0].x = -194.44444444444446;
  data[0].points[1].x = -2.131628207e-14;
  ASSERT_TRUE(panel->SetData(data));
  explorer->Editor().Refresh();
  QTableWidget* table = explorer->Editor().Table("net");
  const auto* cells = dynamic_cast<const ReadableCells*>(table->itemDelegate());
  ASSERT_TRUE(cells);
  EXPECT_EQ(table->item(0, 0)->text(), "-194.44444444444446");  // the data, exact
  EXPECT_EQ(cells->ShownText(table->item(0, 0)->text()), "-194.444");
  EXPECT_EQ(cells->ShownText(table->item(0, 3)->text()), "0");
  const QFontMetrics metrics(table->font());
  for (int column = 0; column < table->columnCount(); ++column) {
    int widest = 0;
    for (int row = 0; row < table->rowCount(); ++row)
      widest = std::max(widest, metrics.horizontalAdvance(cells->ShownText(table->item(row, column)->text())));
    EXPECT_GE(table->columnWidth(column), widest) << column;
  }
  EXPECT_LT(table->columnWidth(0), metrics.horizontalAdvance("-194.44444444444446"));
}

// A number typed into a cell fits its column as soon as it is taken, as
// the numbers the editor was filled with do.
TEST_F(ViewPolishTest, ATypedNumberFitsItsColumnAtOnce) {
  panel->Construction();
  QTableWidget* table = explorer->Editor().Table("net");
  explorer->Editor().show();
  const auto* cells = dynamic_cast<const ReadableCells*>(table->itemDelegate());
  ASSERT_TRUE(cells);
  const QFontMetrics metrics(table->font());
  struct Typed {
    int column;
    const char* text, *shown;
  };
  for (const Typed typed : {Typed{5, "0.000123456789", "0.000123457"}, Typed{0, "-123456.789", "-123457"},
                            Typed{7, "-98765.4321", "-98765.4"}}) {
    SCOPED_TRACE(typed.text);
    table->item(1, typed.column)->setText(typed.text);
    ASSERT_EQ(cells->ShownText(typed.text), typed.shown);
    EXPECT_GE(table->columnWidth(typed.column), metrics.horizontalAdvance(typed.shown));
  }
  EXPECT_TRUE(faults.empty());
}

TEST_F(ViewPolishTest, AClosedViewIsShownAgainFromThePanelsMenuAndFromHelp) {
  panel->show();
  View()->close();
  ASSERT_FALSE(View()->isVisible());
  EXPECT_EQ(panel->contextMenuPolicy(), Qt::ActionsContextMenu);
  ASSERT_TRUE(panel->actions().contains(explorer->show_view_action));
  explorer->show_view_action->trigger();
  EXPECT_TRUE(View()->isVisible());

  View()->close();
  const auto open_help = AddHelpKey(program->name, {panel.get(), View()}, [this](const QString& link) {
    if (link == kShowViewLink) ShowViewWindow(*panel);
  });
  open_help();
  HelpWindow* help = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == "HelpWindow" && window->isVisible()) help = static_cast<HelpWindow*>(window);
  ASSERT_TRUE(help);
  // The help text holds the link, and following it shows the view.
  EXPECT_TRUE(help->Markdown().contains("(program:show-view)"));
  emit help->anchorClicked(QUrl("program:show-view"));
  EXPECT_TRUE(View()->isVisible());
  help->close();
}

TEST_F(ViewPolishTest, TidyPutsThePanelBesideTheView) {
  panel->show();
  panel->move(300, 300);  // over the view
  explorer->tidy_view_action->trigger();
  const TidyPlaces want =
      TidyPlacesFor(View()->frameGeometry(), panel->frameGeometry().size(), View()->screen()->availableGeometry());
  EXPECT_EQ(panel->frameGeometry().topLeft(), want.panel);
  EXPECT_EQ(panel->frameGeometry().top(), View()->frameGeometry().top());
  EXPECT_TRUE(panel->actions().contains(explorer->tidy_panel_action));
  EXPECT_TRUE(View()->actions().contains(explorer->tidy_view_action));
}

struct TidyCase {
  const char* name;
  QRect view;
  QSize panel;
  QRect screen;
  QPoint want_view, want_panel;
};

const TidyCase kTidy[] = {
    {"RightOfTheView", {10, 150, 500, 532}, {304, 140}, {0, 0, 1280, 1024}, {10, 150}, {518, 150}},
    {"LeftWhenTheRightIsFull", {700, 150, 500, 532}, {304, 140}, {0, 0, 1280, 1024}, {700, 150}, {388, 150}},
    {"ViewMovesToMakeRoom", {300, 150, 500, 532}, {304, 140}, {0, 0, 900, 700}, {0, 150}, {508, 150}},
    {"TooNarrowForBoth", {10, 150, 500, 532}, {304, 140}, {0, 0, 800, 600}, {10, 150}, {518, 150}},
    {"ScreenAwayFromTheOrigin", {1300, 50, 500, 532}, {304, 140}, {1280, 0, 1920, 1080}, {1300, 50}, {1808, 50}},
};

TEST(TidyPlacesTest, ThePanelGoesBesideTheViewWhereItFits) {
  for (const TidyCase& c : kTidy) {
    const TidyPlaces got = TidyPlacesFor(c.view, c.panel, c.screen);
    EXPECT_EQ(got.view, c.want_view) << c.name;
    EXPECT_EQ(got.panel, c.want_panel) << c.name;
  }
}

}  // namespace

namespace {

// massnet's weight labels and the net points' names, as the view paints
// them (its 11-pixel sans-serif font, measured here): none over another.
TEST(PictureLabelTest, NoLabelCoversAnother) {
  const ProgramRecord& program = *FindProgram("massnet");
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  const QFontMetrics metrics(font);
  for (const auto& [alfa, beta] : {std::pair(20, 30), std::pair(45, 40), std::pair(80, 10), std::pair(200, 70)}) {
    SnapshotInput input;
    input.alfa = QString::number(alfa);
    input.beta = QString::number(beta);
    input.overlays = {"ghost", "net-points"};
    const Snapshot snapshot = TakeSnapshot(program, input);
    ASSERT_EQ(snapshot.labels.size(), 32u);
    std::vector<QRect> boxes;
    for (const PictureLabel& label : snapshot.labels)
      boxes.push_back(metrics.boundingRect(QString::fromStdString(label.text)).translated(label.at.x, label.at.y));
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b)
        EXPECT_FALSE(boxes[a].intersects(boxes[b]))
            << alfa << "/" << beta << ": " << snapshot.labels[a].text << " and " << snapshot.labels[b].text;
  }
}

}  // namespace

namespace {

// Far from the origin the narrow edits run out of digits before the zoom
// limit: the zoom stops where they could no longer show two edges.
TEST(ZoomDigitsTest, ZoomStopsWhereTheEditsCannotShowTwoEdges) {
  const ProgramRecord& program = *FindProgram("fournet");
  TControl_Panel panel(program);
  std::vector<QString> errors;
  panel.SetErrorReporter([&errors](const QString& text) { errors.push_back(text); });
  panel.Construction();
  EXPECT_FALSE(panel.ShowWindow(1234.01, 1234.02, 0));  // the narrow edits show 1234 for both
  EXPECT_EQ(panel.EditX1->text(), "-300");
  EXPECT_TRUE(panel.ShowWindow(1234, 1236, 0));
  EXPECT_LT(NumberIn(panel.EditX1), NumberIn(panel.EditX2));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
