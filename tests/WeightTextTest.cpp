// Weight texts out of the spin edit's range or no whole number at all, typed
// into massnet's weight spin edits and given as the renderer's --weight.
//
// While a text stands, the spin edit passes on the number it shows, in range
// or not (the picture follows every keystroke); a text that is no whole
// number within 32 bits passes on the minimum, 0. Leaving the edit pulls the
// text into 0..500. A weight that makes the denominator vanish where the mesh
// is evaluated is reported as a division by zero, and the net drawn before it
// stays. The renderer types --weight's text into the same spin edit.
#include <QApplication>
#include <QFocusEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "Graph3d/FloatFault.h"
#include "Graph3d/ScreenImage.h"
#include "SurfshotRun.h"
#include "ProgramTable/ProgramTable.h"
#include "tools/Surfshot.h"

namespace {

struct WeightTextCase {
  const char* name;
  int row, column;
  const char* text;
  int value;          // what the spin edit passes on while the text stands
  const char* fault;  // the report, empty for none
  const char* left;   // the text once the edit is left
};

const WeightTextCase kWeightTextCases[] = {
    {"InnerNegative", 1, 1, "-50", -50, "", "0"},
    {"InnerFarNegative", 1, 1, "-1000", -1000, "", "0"},
    {"InnerOverTheMaximum", 1, 1, "501", 501, "", "500"},
    {"InnerFarOverTheMaximum", 1, 1, "100000", 100000, "", "500"},
    {"InnerLargestWholeNumber", 1, 1, "2147483647", 2147483647, "", "500"},
    {"InnerSmallestWholeNumber", 1, 1, "-2147483648", -2147483647 - 1, "", "0"},
    {"InnerBeyondThirtyTwoBits", 1, 1, "2147483648", 0, "", "0"},
    {"InnerLetters", 1, 1, "abc", 0, "", "0"},
    {"InnerEmpty", 1, 1, "", 0, "", "0"},
    {"InnerNumberThenLetters", 1, 1, "12abc", 0, "", "0"},
    {"InnerExponent", 1, 1, "1e3", 0, "", "0"},
    {"InnerLeadingBlankAndPlus", 1, 1, " +300", 300, "", "300"},
    {"CornerNegative", 0, 0, "-50", -50, "", "0"},
    {"CornerOverTheMaximum", 0, 0, "600", 600, "", "500"},
    {"CornerLetters", 0, 0, "abc", 0, kDivisionByZeroText, "0"},
    {"CornerBeyondThirtyTwoBits", 0, 0, "-2147483649", 0, kDivisionByZeroText, "0"},
};

void PrintTo(const WeightTextCase& c, std::ostream* out) { *out << c.name; }

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

class WeightTextTest : public testing::TestWithParam<WeightTextCase> {};

TEST_P(WeightTextTest, TypedTextPassesOnAndLeavingPullsItIntoRange) {
  const WeightTextCase& c = GetParam();
  const ProgramRecord& massnet = *FindProgram("massnet");
  TControl_Panel panel(massnet);
  std::vector<QString> reports;
  panel.SetErrorReporter([&reports](const QString& text) { reports.push_back(text); });
  panel.Construction();
  TSpinEdit& spin = *panel.SpinEditM[c.row][c.column];

  spin.SetText(c.text);
  EXPECT_EQ(spin.Value(), c.value);
  EXPECT_EQ(reports, *c.fault ? std::vector<QString>{c.fault} : std::vector<QString>{});
  const QImage typed = Rgb32(RasterImage(panel.Shown().image));

  // The renderer, given the same text, draws the same picture.
  QTemporaryDir folder;
  const QByteArray png = QFile::encodeName(folder.filePath("m.png"));
  const QByteArray weight = QByteArray::number(c.row * 10 + c.column).rightJustified(2, '0') + "=" + c.text;
  const SurfshotRun run = RunSurfshotHere({"massnet", "--weight", weight, "--png", png});
  EXPECT_EQ(run.status, *c.fault ? kSurfshotFault : kSurfshotDone);
  EXPECT_EQ(run.err, *c.fault ? "surfshot: massnet: " + QByteArray(c.fault) + "\n" : "");
  EXPECT_EQ(Rgb32(QImage(QString::fromLocal8Bit(png))), typed);

  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&spin, &leave);
  EXPECT_EQ(spin.text(), c.left);
}

INSTANTIATE_TEST_SUITE_P(Texts, WeightTextTest, testing::ValuesIn(kWeightTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
