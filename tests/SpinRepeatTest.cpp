// An error box never leaves a spin edit repeating: one click on an arrow into
// a redraw that faults makes one step and one report, and a held arrow stops
// at the first step that faults.
#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionSpinBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "StartData.h"

#include <string>
#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "Graph3d/FloatFault.h"
#include "ProgramTable/ProgramTable.h"
#include "surfaces/PictureOpening.h"

namespace {

// Arrows that repeat at once: whatever event loop the error box runs, the
// arrow's repeat would run in it, with no time to wait for.
class NoRepeatDelay : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_SpinBox_ClickAutoRepeatThreshold || hint == SH_SpinBox_ClickAutoRepeatRate)
      return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Counts the timer events a widget receives: a repeat that goes on ticking,
// even without stepping, shows here.
class TimerEventCount : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Timer;
    return false;
  }
};

QPoint ArrowCentre(const TSpinEdit& spin, QStyle::SubControl arrow) {
  QStyleOptionSpinBox option;
  option.initFrom(&spin);
  option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                       QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.buttonSymbols = spin.buttonSymbols();
  option.frame = spin.hasFrame();
  return spin.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &spin).center();
}

struct ArrowCase {
  const char* name;
  const char* program;
  TSpinEdit* (*spin)(TControl_Panel& panel);
  QStyle::SubControl arrow;
  int want;  // the value after one step
};

const ArrowCase kArrowCases[] = {
    {"AlfaUp", "fournet", [](TControl_Panel& p) { return p.SpinEditAlfa; }, QStyle::SC_SpinBoxUp, 25},
    {"BetaDown", "fournet", [](TControl_Panel& p) { return p.SpinEditBeta; }, QStyle::SC_SpinBoxDown,
     25},
    {"WeightUp", "massnet", [](TControl_Panel& p) { return p.SpinEditM[1][1]; },
     QStyle::SC_SpinBoxUp, 110},
    {"WeightDown", "massnet", [](TControl_Panel& p) { return p.SpinEditM[0][0]; },
     QStyle::SC_SpinBoxDown, 90},
};

void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class SpinRepeatTest : public testing::TestWithParam<ArrowCase> {};

TEST_P(SpinRepeatTest, OneClickIntoAFaultIsOneStepAndOneReport) {
  const ArrowCase& c = GetParam();
  NoRepeatDelay style;
  const ProgramRecord& program = *FindProgram(c.program);
  TControl_Panel panel(program);
  panel.show();
  panel.Construction();
  // Equal edges: every redraw from now on is a division by zero.
  panel.EditX2->setText(panel.EditX1->text());
  std::vector<QString> reports;
  panel.SetErrorReporter([&reports](const QString& text) {
    reports.push_back(text);
    // What the modal box's own event loop would deliver while it is open.
    for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
  });
  panel.Construction();
  ASSERT_EQ(reports.size(), 1u);
  reports.clear();

  TSpinEdit& spin = *c.spin(panel);
  spin.setStyle(&style);
  TimerEventCount timer_events;
  spin.installEventFilter(&timer_events);
  QTest::mousePress(&spin, Qt::LeftButton, Qt::NoModifier, ArrowCentre(spin, c.arrow));
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(spin.Value(), c.want);
  EXPECT_FALSE(spin.ArrowHeld());
  // The button is still down, its release gone to the box: nothing repeats.
  for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(spin.Value(), c.want);
  EXPECT_EQ(timer_events.count, 0);
  QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Arrows, SpinRepeatTest, testing::ValuesIn(kArrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A surface whose every picture from a horizontal angle of 30 on overflows.
namespace faults_from_thirty_degrees {
void DrawSurface(TDraw3D& view, const SurfaceState&, double Alfa, double Beta) {
  OpenPicture(view, Alfa, Beta);
  if (Alfa >= 30) throw FloatFault(kOverflowText);
}
constexpr SurfaceModule kModule{.BuiltInData = NoData, .DrawSurface = DrawSurface};
}  // namespace faults_from_thirty_degrees

TEST(SpinRepeatFaultTest, AHeldArrowStopsAtTheFirstStepThatFaults) {
  NoRepeatDelay style;
  const ProgramRecord record{"faulting", FindProgram("fournet")->settings,
                            faults_from_thirty_degrees::kModule};
  TControl_Panel panel(record);
  panel.show();
  panel.Construction();
  std::vector<QString> reports;
  panel.SetErrorReporter([&reports](const QString& text) {
    reports.push_back(text);
    for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
  });
  TSpinEdit& spin = *panel.SpinEditAlfa;
  spin.setStyle(&style);
  TimerEventCount timer_events;
  spin.installEventFilter(&timer_events);

  QTest::mousePress(&spin, Qt::LeftButton, Qt::NoModifier, ArrowCentre(spin, QStyle::SC_SpinBoxUp));
  EXPECT_EQ(spin.Value(), 25);  // no fault yet: the arrow repeats
  EXPECT_TRUE(spin.ArrowHeld());
  for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(reports, std::vector<QString>{kOverflowText});
  EXPECT_EQ(spin.Value(), 30);
  EXPECT_FALSE(spin.ArrowHeld());
  EXPECT_EQ(timer_events.count, 1);  // the repeat's first tick, and none after it
  QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
}

}  // namespace
