#include "ControlPanel/ControlPanel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "StartData.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Graph3d/FloatFault.h"
#include "RasterHelpers.h"
#include "surfaces/Fournet.h"
#include "surfaces/Massnet.h"
#include "ProgramTable/ProgramTable.h"
#include "Export/Snapshot.h"
#include "surfaces/PictureOpening.h"

namespace {

// Sends the focus event straight to the widget, so the edit need not have real focus and its
// reaction is over when this returns.
void LeaveEdit(QWidget* edit) {
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &leave);
}

// An offscreen panel of the named program's settings, drawing fournet's
// surface, with the error box and Exit intercepted.
class PanelTest : public testing::Test {
 protected:
  void Open(const char* program = "fournet") {
    // The old panel was built from *record, so it goes before the record is replaced.
    panel.reset();
    const ProgramRecord& settings_of = *FindProgram(program);
    // Only the settings vary between programs. The drawing module is fournet's throughout, so a
    // test of window fields needs no other surface.
    record = std::make_unique<ProgramRecord>(
        ProgramRecord{settings_of.name, settings_of.settings, fournet::kModule});
    panel = std::make_unique<TControl_Panel>(*record);
    panel->SetErrorReporter([this](const QString& text) { errors.push_back(text); });
    panel->SetExitAction([this] { ++exits; });
  }
  void SetUp() override { Open(); }

  // Declared before the panel, so it is destroyed after it.
  std::unique_ptr<ProgramRecord> record;
  std::unique_ptr<TControl_Panel> panel;
  std::vector<QString> errors;
  int exits = 0;
};

TEST_F(PanelTest, ControlsStandWhereTheFormPutsThem) {
  EXPECT_EQ(panel->Start_Button->geometry(), QRect(197, 85, 39, 20));
  EXPECT_EQ(panel->Start_Button->text(), "Start");
  EXPECT_EQ(panel->Exit_Button->geometry(), QRect(242, 85, 40, 20));
  EXPECT_EQ(panel->EditX1->geometry(), QRect(193, 33, 40, 21));
  EXPECT_EQ(panel->EditX2->geometry(), QRect(239, 33, 39, 21));
  EXPECT_EQ(panel->EditY1->geometry(), QRect(193, 59, 40, 21));
  EXPECT_EQ(panel->EditY2->geometry(), QRect(239, 59, 39, 21));
  EXPECT_FALSE(panel->EditY2->isEnabled());
  EXPECT_EQ(panel->SpinEditAlfa->geometry(), QRect(104, 32, 49, 22));
  EXPECT_EQ(panel->SpinEditBeta->geometry(), QRect(104, 56, 49, 22));
  std::vector<std::pair<QString, QRect>> labels;
  for (const QLabel* label : panel->findChildren<QLabel*>()) labels.emplace_back(label->text(), label->geometry());
  EXPECT_EQ(labels, (std::vector<std::pair<QString, QRect>>{
                        {"Axonometry", {7, 7, 75, 20}},
                        {"Horizont. angle", {7, 33, 93, 20}},
                        {"Vertical angle", {7, 59, 86, 20}},
                        {"Scale", {167, 7, 39, 20}},
                        {"x =", {167, 33, 20, 20}},
                        {"y =", {167, 59, 21, 20}}}));
  EXPECT_EQ(panel->Start_Button->nextInFocusChain(), panel->EditX1);
  EXPECT_EQ(panel->EditY2->nextInFocusChain(), panel->Exit_Button);
  EXPECT_EQ(panel->Exit_Button->nextInFocusChain(), panel->SpinEditAlfa);
}

// The labels share the largest size, up to the design's 15 pixels, at which
// each text fits its design width in this platform's substitute font; the
// panel's other controls keep the 10-pixel font.
TEST_F(PanelTest, LabelsTakeTheLargestSizeThatFits) {
  Open("massnet");
  EXPECT_EQ(panel->font().family(), "MS Sans Serif");
  EXPECT_EQ(panel->font().pixelSize(), 10);
  EXPECT_EQ(panel->EditX1->font(), panel->font());
  const auto labels = panel->findChildren<QLabel*>();
  const auto designed = std::find_if(labels.begin(), labels.end(),
                                     [](const QLabel* label) { return label->text() == "Scale"; });
  ASSERT_NE(designed, labels.end());
  const QFont label_font = (*designed)->font();
  const int size = label_font.pixelSize();
  ASSERT_LE(size, 15);
  auto all_fit = [&](int pixels) {
    QFont font = label_font;
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    bool fit = true;
    for (const QLabel* label : labels)
      if (label->font() == label_font)
        fit = fit && metrics.horizontalAdvance(label->text()) <= label->width();
    return fit;
  };
  EXPECT_TRUE(all_fit(size));
  if (size < 15) {
    EXPECT_FALSE(all_fit(size + 1));
  }
  int sharing = 0;
  for (const QLabel* label : labels) sharing += label->font() == label_font;
  EXPECT_EQ(sharing, 6);
}

TEST_F(PanelTest, EveryProgramsSettingsReachTheWindows) {
  for (const ProgramRecord& program : AllPrograms()) {
    SCOPED_TRACE(std::string(program.name));
    // The temporary string lives to the end of the whole call, so the pointer is valid while Open
    // uses it.
    Open(std::string(program.name).c_str());
    const PanelSettings& settings = program.settings;
    EXPECT_EQ(panel->windowTitle().toStdString(), settings.panel_caption);
    EXPECT_EQ(panel->Draw3D().windowTitle().toStdString(), settings.view_caption);
    EXPECT_EQ(panel->EditX1->text().toStdString(), settings.edit_x1);
    EXPECT_EQ(panel->EditX2->text().toStdString(), settings.edit_x2);
    EXPECT_EQ(panel->EditY1->text().toStdString(), settings.edit_y1);
    EXPECT_EQ(panel->EditY2->text().toStdString(), settings.edit_y2);
    EXPECT_EQ(panel->SpinEditAlfa->Value(), settings.alfa);
    EXPECT_EQ(panel->SpinEditBeta->Value(), settings.beta);
  }
  EXPECT_EQ(FindProgram("massnet")->settings.panel_caption,
            "Beziere Raional Surface - Control Panel");
}

TEST_F(PanelTest, StartUpShowsAWhiteViewAndZeroState) {
  EXPECT_EQ(panel->Draw3D().size(), QSize(500, 505));
  const QImage view = panel->Draw3D().grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(view.size(), QSize(500, 505));
  int inked = 0;
  for (int y = 0; y < view.height(); ++y)
    for (int x = 0; x < view.width(); ++x) inked += view.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_EQ(inked, 0);
  EXPECT_EQ(panel->View().x1, 0);
  EXPECT_EQ(panel->Alfa, 0);
  for (const PointGrid& grid : panel->State().data)
    for (const TPoint3D& point : grid.points) EXPECT_EQ(point, (TPoint3D{}));
}

struct SetY2Case {
  const char* program;
  const char* want;
};

TEST_F(PanelTest, LeavingAWindowEditShowsTheTopEdge) {
  // The top edge keeps the scale equal in both directions: height * (x2 - x1) / width + y1. For
  // anynet that is 505 * 800 / 500 - 400 = 408, for fournet 505 * 600 / 500 - 200 = 406.
  for (const SetY2Case& c : {SetY2Case{"anynet", "408.00"}, SetY2Case{"edgeweave", "1.02"},
                             SetY2Case{"fournet", "406.00"}}) {
    Open(c.program);
    LeaveEdit(panel->EditX1);
    EXPECT_EQ(panel->EditY2->text(), c.want) << c.program;
  }
  Open("anynet");
  // No field is left this time, so the top edge must come from Construction itself.
  panel->Construction();
  EXPECT_EQ(panel->Shown().view.win_y2, 408);  // Start recomputes it either way
  EXPECT_TRUE(errors.empty());
}

TEST_F(PanelTest, SetY2UsesTheResizedClientWhileDrawingKeepsTheImage) {
  Open("anynet");
  panel->Draw3D().resize(600, 505);
  LeaveEdit(panel->EditX2);
  EXPECT_EQ(panel->EditY2->text(), "273.33");  // 505 * 800 / 600 - 400
  panel->Construction();
  // The drawing takes its size from the image, still 500 wide, so it gets 408 while the field
  // showed a value for a client 600 wide.
  EXPECT_EQ(panel->Shown().view.win_y2, 408);
  EXPECT_EQ(panel->Shown().image.Width(), 500);
}

TEST_F(PanelTest, EqualEdgesGiveEqualTopThenStartReportsDivisionByZero) {
  panel->EditX2->setText("-300");
  LeaveEdit(panel->EditX2);
  // A window of zero width adds nothing to y1 = -200. Leaving the field does not divide by that
  // width, so the fault comes only at Start.
  EXPECT_EQ(panel->EditY2->text(), "-200.00");
  EXPECT_TRUE(errors.empty());
  panel->Construction();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], kDivisionByZeroText);
  EXPECT_EQ(CountInked(panel->Shown().image), 0);

  panel->EditX2->setText("300");
  panel->Construction();
  // The list was not cleared: still one entry means the second Start added none.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_GT(CountInked(panel->Shown().image), 5000);
}

TEST_F(PanelTest, SpinArrowsStepByFiveAndStopAtTheEnds) {
  // A spin change redraws with the window last read, which is zero before the first Start, so
  // Start comes first.
  panel->Construction();
  const auto first = Bytes(panel->Shown().image);
  panel->SpinEditAlfa->stepBy(1);
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 25);
  EXPECT_EQ(panel->Alfa, 25);
  EXPECT_NE(Bytes(panel->Shown().image), first);
  panel->SpinEditAlfa->SetValue(86);
  // 86 + 5 would be 91, and the step stops at 89. Ten steps down below would likewise pass the
  // lower end and stop at 1.
  panel->SpinEditAlfa->stepBy(1);
  EXPECT_EQ(panel->SpinEditAlfa->Value(), 89);
  panel->SpinEditBeta->stepBy(-10);
  EXPECT_EQ(panel->SpinEditBeta->Value(), 1);
  EXPECT_EQ(panel->Beta, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(PanelTest, TypedAnglesPassUnchangedAndArePulledBackOnLeaving) {
  panel->Construction();
  TSpinEdit* spin = panel->SpinEditAlfa;
  spin->selectAll();
  // With the old text selected, the first key replaces it. The angle then runs through 1, 12 and
  // 120, none of them zero, so no redraw faults.
  QTest::keyClicks(spin, "120");
  EXPECT_EQ(panel->Alfa, 120);  // each keystroke redraws with the typed value
  LeaveEdit(spin);
  EXPECT_EQ(spin->text(), "89");
  EXPECT_EQ(panel->Alfa, 89);

  spin->selectAll();
  QTest::keyClicks(spin, "ab");
  // Text that is not a number reads as the minimum, 1. An empty field reads the same, but shows it
  // only once the field is left.
  EXPECT_EQ(spin->Value(), 1);
  EXPECT_EQ(panel->Alfa, 1);
  spin->SetText("");
  EXPECT_EQ(panel->Alfa, 1);
  LeaveEdit(spin);
  EXPECT_EQ(spin->text(), "1");
  EXPECT_TRUE(errors.empty());
}

TEST_F(PanelTest, TypedZeroAngleIsReportedAndTheProgramGoesOn) {
  panel->Construction();
  const auto good = Bytes(panel->Shown().image);
  // Zero is a number, so it passes as typed, like 120 above, and reaches the projection instead of
  // being raised to 1.
  panel->SpinEditAlfa->SetText("0");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], kDivisionByZeroText);
  EXPECT_EQ(CountInked(panel->Shown().image), 0);  // cleared, then stopped at the opening
  panel->SpinEditAlfa->SetText("20");
  EXPECT_EQ(Bytes(panel->Shown().image), good);
}

TEST_F(PanelTest, SpinChangeBeforeStartMeetsTheZeroWindow) {
  // The new angle is valid; the fault comes from the window, whose edges are all still zero.
  panel->SpinEditBeta->stepBy(1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], kDivisionByZeroText);
}

TEST_F(PanelTest, PixelBeyondThirtyTwoBitsIsAnInvalidOperation) {
  // 500 pixels over 0.0000464 units give about 10.8 million per unit, so a distance of 200 units
  // is already some 2.155e9 pixels, above the 32-bit limit of 2147483647.
  panel->EditX1->setText("-0.0000232");  // about 10^7 pixels per unit
  panel->EditX2->setText("0.0000232");
  panel->EditY1->setText("-0.0000232");
  panel->Construction();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], kInvalidOperationText);
}

// A module that draws two lines and then meets a point far outside 32 bits.
namespace faulting {
// Each segment has a purpose: red and blue must survive the fault, the third causes it, and green
// would show that drawing went on after it.
void DrawSurface(TDraw3D& view, const SurfaceState&, double Alfa, double Beta) {
  OpenPicture(view, Alfa, Beta);
  view.PenSegment({0, 0, 0}, {0, 0, 100}, 200, 0, 0);
  view.DrawSegment({0, 0, 0}, {0, 100, 0}, 0, 0, 200);
  view.DrawSegment({0, 0, 0}, {1e300, 0, 0}, 0, 0, 200);
  view.DrawSegment({0, 0, 0}, {100, 0, 0}, 0, 180, 0);
}
constexpr SurfaceModule kModule{.BuiltInData = NoData, .DrawSurface = DrawSurface};
}  // namespace faulting

TEST(PanelFaultTest, FaultKeepsWhatWasDrawnAndTheNextStartDrawsAfresh) {
  const ProgramRecord record{"faulting", FindProgram("fournet")->settings, faulting::kModule};
  TControl_Panel panel(record);
  std::vector<QString> errors;
  panel.SetErrorReporter([&errors](const QString& text) { errors.push_back(text); });
  panel.Construction();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], kInvalidOperationText);
  const Raster& image = panel.Shown().image;
  int red = 0, blue = 0, green = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      red += image.Pixel(x, y) == Rgb{200, 0, 0};
      blue += image.Pixel(x, y) == Rgb{0, 0, 200};
      green += image.Pixel(x, y) == Rgb{0, 180, 0};
    }
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 50);
  EXPECT_EQ(green, 0);  // never reached

  // image refers to the panel's own raster, which the next Start draws over, so the bytes are
  // taken now.
  const auto partial = Bytes(image);
  panel.Construction();
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(Bytes(image), partial);  // cleared and drawn again up to the same fault
}

TEST_F(PanelTest, ClosingTheViewOnlyHidesItAndStartStillDraws) {
  panel->show();
  // Closing must not destroy the widget, since the panel goes on using it for the next picture.
  panel->Draw3D().close();
  EXPECT_FALSE(panel->Draw3D().isVisible());
  panel->Construction();
  EXPECT_GT(CountInked(panel->Shown().image), 5000);
  EXPECT_TRUE(panel->isVisible());
}

TEST_F(PanelTest, ExitHidesTheViewAndEnds) {
  EXPECT_TRUE(panel->Draw3D().isVisible());
  panel->Exit_Button->click();
  EXPECT_FALSE(panel->Draw3D().isVisible());
  // The replaced exit action only counts, so the test process keeps running.
  EXPECT_EQ(exits, 1);
}

// massnet's panel: the weight grid, and every spin change re-reading everything.
class MassnetPanelTest : public testing::Test {
 protected:
  // Unlike PanelTest, this uses the program's own record, so massnet's module does the drawing.
  MassnetPanelTest() : panel(*FindProgram("massnet")) {
    panel.SetErrorReporter([this](const QString& text) { errors.push_back(text); });
  }
  TControl_Panel panel;
  std::vector<QString> errors;
};

TEST_F(MassnetPanelTest, WeightGridStandsWhereTheFormPutsIt) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const TSpinEdit* spin = panel.SpinEditM[i][j];
      ASSERT_NE(spin, nullptr);
      EXPECT_EQ(spin->objectName(), QString("SpinEditM%1%2").arg(i).arg(j));
      EXPECT_EQ(spin->geometry(), QRect(40 + 48 * j, 136 + 24 * i, 41, 22));
      EXPECT_EQ(spin->Value(), 100);
      EXPECT_EQ(spin->MinValue(), 0);
      EXPECT_EQ(spin->MaxValue(), 500);
    }
  // The mark and the row numbers take their own size; the header is widened
  // where the platform's font needs more than the design's width.
  std::map<QString, QRect> label_places;
  for (const QLabel* label : panel.findChildren<QLabel*>()) label_places[label->text()] = label->geometry();
  EXPECT_EQ(label_places["m"].topLeft(), QPoint(24, 112));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(label_places[QString::number(i)].topLeft(), QPoint(24, 140 + 24 * i));
  const QRect header = label_places["0             1              2               3"];
  EXPECT_EQ(header.topLeft(), QPoint(56, 115));
  EXPECT_EQ(header.height(), 17);
  EXPECT_GE(header.width(), 154);
  panel.SpinEditM[2][3]->stepBy(1);
  EXPECT_EQ(panel.SpinEditM[2][3]->Value(), 110);
  TControl_Panel other(*FindProgram("fournet"));
  EXPECT_EQ(other.SpinEditM[0][0], nullptr);
}

TEST_F(MassnetPanelTest, ChangingAWeightRedrawsWithTheNewWeight) {
  panel.Construction();
  const auto plain = Bytes(panel.Shown().image);
  panel.SpinEditM[1][1]->SetValue(500);
  EXPECT_NE(Bytes(panel.Shown().image), plain);
  // The snapshot path gets the same weight as text and must give the same picture as the live
  // panel.
  SnapshotInput heavy;
  heavy.weights.push_back({1, 1, "500"});
  const QImage expected = TakeSnapshot(*FindProgram("massnet"), heavy).image;
  EXPECT_EQ(RasterImage(panel.Shown().image), expected);
  panel.SpinEditM[1][1]->SetValue(100);
  EXPECT_EQ(Bytes(panel.Shown().image), plain);
  EXPECT_TRUE(errors.empty());
}

TEST_F(MassnetPanelTest, ZeroDenominatorKeepsTheNetAndTheNextChangeRedraws) {
  panel.Construction();
  const auto plain = Bytes(panel.Shown().image);
  for (const char* text : {"0", ""}) {  // an emptied text reads as the minimum, 0
    SCOPED_TRACE(text);
    errors.clear();
    // At the corner u = v = 0 of a rational Bezier patch the denominator is this one weight, so a
    // zero here is enough to make it vanish.
    panel.SpinEditM[0][0]->SetText(text);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], kDivisionByZeroText);
    const Raster& image = panel.Shown().image;
    int net = 0, surface = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        // Red and green belong to the net and blue to the surface. The net is drawn before the
        // surface is evaluated and stays; no part of the surface appears.
        net += image.Pixel(x, y) == Rgb{200, 0, 0} || image.Pixel(x, y) == Rgb{0, 180, 0};
        surface += image.Pixel(x, y) == Rgb{0, 0, 200};
      }
    EXPECT_GT(net, 500);
    EXPECT_EQ(surface, 0);
  }
  errors.clear();
  panel.SpinEditM[0][0]->SetText("100");
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Bytes(panel.Shown().image), plain);
}

TEST_F(MassnetPanelTest, AWeightChangeAppliesATypedWindowEdit) {
  panel.Construction();
  panel.EditX1->setText("-600");  // typed, focus not yet left
  panel.SpinEditM[3][3]->stepBy(1);
  // The weight change alone made the panel read the window field, without Start and without the
  // focus leaving.
  EXPECT_EQ(panel.View().x1, -600);
  panel.SpinEditAlfa->stepBy(1);  // angles too re-read everything here
  EXPECT_EQ(panel.Alfa, 25);
}

TEST_F(MassnetPanelTest, EqualWeightsDrawTheSamePicture) {
  panel.Construction();
  const auto plain = Bytes(panel.Shown().image);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) panel.SpinEditM[i][j]->SetValue(500);
  EXPECT_EQ(Bytes(panel.Shown().image), plain);
}

TEST(PanelExitTest, ExitEndsTheEventLoopWithCodeZero) {
  TControl_Panel panel(*FindProgram("fournet"));
  panel.show();
  // The click waits in the queue until exec runs the loop. The exit action is the panel's own
  // here, and it has to end that loop.
  QTimer::singleShot(0, &panel, [&panel] { panel.Exit_Button->click(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(panel.Draw3D().isVisible());
}

// One way to make a fault from the panel. The cause must raise exactly one error, and as a plain
// function pointer it takes only lambdas without captures.
struct FaultClassCase {
  const char* name;
  const char* program;
  void (*cause)(TControl_Panel& panel);  // after a good Start
  const char* want;
  bool keeps_net;  // whether the net drawn before the fault stays
};

const FaultClassCase kFaultClasses[] = {
    {"ZeroWidthWindow", "fournet",
     [](TControl_Panel& p) {
       p.EditX2->setText(p.EditX1->text());
       p.Construction();
     },
     kDivisionByZeroText, false},
    {"TypedZeroAngle", "fournet", [](TControl_Panel& p) { p.SpinEditBeta->SetText("0"); },
     kDivisionByZeroText, false},
    {"PixelBeyondThirtyTwoBits", "fournet",
     [](TControl_Panel& p) {
       p.EditX1->setText("1e12");  // the origin lies 10^12 units left of the window
       // The window is 600 units wide, or 500 / 600 pixels per unit, so the origin falls about
       // 8.3e11 pixels to the left.
       p.EditX2->setText("1000000000600");
       p.Construction();
     },
     kInvalidOperationText, false},
    {"ZeroDenominator", "massnet", [](TControl_Panel& p) { p.SpinEditM[0][0]->SetValue(0); },
     kDivisionByZeroText, true},
};

void PrintTo(const FaultClassCase& c, std::ostream* out) { *out << c.name; }

class FaultClassTest : public testing::TestWithParam<FaultClassCase> {};

TEST_P(FaultClassTest, ErrorBoxThenAGoodStartDrawsTheWholePicture) {
  const FaultClassCase& c = GetParam();
  const ProgramRecord& program = *FindProgram(c.program);
  TControl_Panel panel(program);
  std::vector<QString> errors;
  panel.SetErrorReporter([&errors](const QString& text) { errors.push_back(text); });
  panel.Construction();
  c.cause(panel);
  // Comparing whole lists also rules out a second report for the same fault.
  EXPECT_EQ(errors, std::vector<QString>{c.want});
  int net = 0;
  const Raster& image = panel.Shown().image;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      net += image.Pixel(x, y) == Rgb{200, 0, 0} || image.Pixel(x, y) == Rgb{0, 180, 0};
  EXPECT_EQ(net > 0, c.keeps_net);

  // Good values again, then Start: the full, correct picture.
  const PanelSettings& s = program.settings;
  // The length is passed along with the pointer, so no terminating zero is relied on.
  panel.EditX1->setText(QString::fromUtf8(s.edit_x1.data(), s.edit_x1.size()));
  panel.EditX2->setText(QString::fromUtf8(s.edit_x2.data(), s.edit_x2.size()));
  {
    // Typed back without redrawing on each: Start takes them all.
    const QSignalBlocker beta(panel.SpinEditBeta);
    panel.SpinEditBeta->SetValue(s.beta);
    // Null for programs without a weight grid, which skip this step.
    if (TSpinEdit* weight = panel.SpinEditM[0][0]) {
      const QSignalBlocker block(weight);
      weight->SetValue(100);
    }
  }
  errors.clear();
  panel.Construction();
  EXPECT_TRUE(errors.empty());
  // image still refers to the panel's raster, now redrawn, and is compared with a snapshot that
  // never met the fault.
  EXPECT_EQ(RasterImage(image), TakeSnapshot(program, {}).image);
}

INSTANTIATE_TEST_SUITE_P(Classes, FaultClassTest, testing::ValuesIn(kFaultClasses),
                         [](const auto& info) { return std::string(info.param.name); });

// Every other fault test replaces the reporter: this one checks the box
// itself, the standard critical one with the fault's text.
TEST(PanelErrorBoxTest, FaultShowsTheStandardErrorBox) {
  TControl_Panel panel(*FindProgram("fournet"));
  panel.EditX2->setText("-300");
  QString shown;
  // Queued before Construction because the modal box blocks there: its own event loop runs this,
  // and accept lets Construction return.
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Without a box, shown stays empty and the comparison below fails.
    if (!box) return;
    shown = box->text();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->accept();
  });
  panel.Construction();
  EXPECT_EQ(shown, kDivisionByZeroText);
  panel.EditX2->setText("300");
  panel.Construction();
  EXPECT_GT(CountInked(panel.Shown().image), 5000);
}

// The panel's font stands in for the application's only while the controls
// are built: afterwards the application's font, and a font a desktop theme
// gives one class, are what they were, and the error box's text takes the
// application's font.
TEST(PanelFontTest, BuildingThePanelLeavesTheApplicationsFontsAsTheyWere) {
  const QFont application_font = QApplication::font();
  QFont menu_font("Serif");
  menu_font.setPixelSize(17);
  QApplication::setFont(menu_font, "QMenu");
  {
    TControl_Panel panel(*FindProgram("massnet"));
    EXPECT_EQ(QApplication::font(), application_font);
    EXPECT_EQ(QApplication::font("QMenu"), menu_font);
    EXPECT_EQ(panel.EditX1->font(), panel.font());
    QMessageBox box(QMessageBox::Critical, "", "text", QMessageBox::Ok, &panel);
    EXPECT_EQ(box.font(), application_font);
  }
  QApplication::setFont(application_font, "QMenu");
}

}  // namespace
