// The panel model both faces drive: what typing, leaving, an arrow, Start,
// a turn and a typed window do to the fields, the picture and the faults.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Graph3d/FloatFault.h"
#include "Picture/NumberText.h"
#include "Picture/PanelModel.h"
#include "ProgramTable/ProgramTable.h"

namespace {

std::vector<std::uint8_t> BytesOf(const Raster& image) {
  const std::uint8_t* bytes = image.Bytes();
  return {bytes, bytes + std::size_t(image.Stride()) * std::size_t(image.Height())};
}

const ProgramRecord& Program(const char* name) { return *FindProgram(name); }

// One input to the model.
struct Act {
  enum Kind { kType, kLeave, kStep } kind;
  int field;
  std::string text = {};
  int steps = 0;
};
Act Type(int field, std::string text) { return {Act::kType, field, std::move(text)}; }
Act Leave(int field) { return {Act::kLeave, field}; }
Act Step(int field, int steps) { return {Act::kStep, field, {}, steps}; }

void Do(PanelModel& model, const Act& act) {
  switch (act.kind) {
    case Act::kType: model.Type(act.field, act.text); break;
    case Act::kLeave: model.Leave(act.field); break;
    case Act::kStep: model.Step(act.field, act.steps); break;
  }
}

struct FieldCase {
  const char* name;
  const char* program;
  std::vector<Act> acts;
  int field;          // the field looked at after the acts
  const char* text;   // its text then
  int value;          // a spin field's value then (its text's whole number, or its minimum)
  bool drew;          // whether the last act drew
};

// The angles run 1..89 by 5, the weights 0..500 by 10: worked out from the
// panel's design, not from the code.
const FieldCase kFieldCases[] = {
    {"ArrowUp", "fournet", {Step(kFieldAlfa, 1)}, kFieldAlfa, "25", 25, true},
    {"ArrowsStopAtTheTop", "fournet", {Step(kFieldAlfa, 20)}, kFieldAlfa, "89", 89, true},
    {"ArrowsStopAtTheBottom", "fournet", {Step(kFieldBeta, -20)}, kFieldBeta, "1", 1, true},
    {"AnArrowAtTheEndChangesNothing", "fournet", {Step(kFieldBeta, -20), Step(kFieldBeta, -1)}, kFieldBeta,
     "1", 1, false},
    {"TypedBeyondTheRangeIsPassedOn", "fournet", {Type(kFieldAlfa, "120")}, kFieldAlfa, "120", 120, true},
    {"LeavingPullsIntoTheRange", "fournet", {Type(kFieldAlfa, "120"), Leave(kFieldAlfa)}, kFieldAlfa, "89", 89,
     true},
    {"LeavingInRangeChangesNothing", "fournet", {Leave(kFieldAlfa)}, kFieldAlfa, "20", 20, false},
    {"NoNumberReadsAsTheMinimum", "fournet", {Type(kFieldBeta, "abc")}, kFieldBeta, "abc", 1, true},
    {"NoNumberLeftIsTheMinimum", "fournet", {Type(kFieldBeta, "abc"), Leave(kFieldBeta)}, kFieldBeta, "1", 1,
     true},
    {"AnArrowFromNoNumberStepsFromTheMinimum", "fournet", {Type(kFieldBeta, "x"), Step(kFieldBeta, 1)},
     kFieldBeta, "6", 6, true},
    {"NegativeLeftIsTheMinimum", "fournet", {Type(kFieldAlfa, "-5"), Leave(kFieldAlfa)}, kFieldAlfa, "1", 1,
     true},
    {"PageUpIsTenArrows", "fournet", {Step(kFieldAlfa, 10)}, kFieldAlfa, "70", 70, true},
    {"TheSameTextTypedDrawsNothing", "fournet", {Type(kFieldAlfa, "20")}, kFieldAlfa, "20", 20, false},
    {"WeightArrow", "massnet", {Step(WeightField(2, 1), 1)}, WeightField(2, 1), "110", 110, true},
    {"WeightArrowsStopAtNought", "massnet", {Step(WeightField(1, 1), -11)}, WeightField(1, 1), "0", 0, true},
    {"WeightArrowsStopAtFiveHundred", "massnet", {Step(WeightField(3, 3), 50)}, WeightField(3, 3), "500", 500,
     true},
    {"WeightLeftIntoRange", "massnet", {Type(WeightField(1, 2), "777"), Leave(WeightField(1, 2))},
     WeightField(1, 2), "500", 500, true},
    {"AWindowEditTypedDrawsNothing", "fournet", {Type(kFieldX1, "-50")}, kFieldX1, "-50", 0, false},
    {"TheTopEdgeIsNeverTyped", "fournet", {Type(kFieldY2, "7")}, kFieldY2, "406", 0, false},
    // Top edge = 505 x (x2 - x1) / 500 + y1, in two decimals.
    {"LeavingX1DerivesTheTopEdge", "anynet", {Leave(kFieldX1)}, kFieldY2, "408.00", 0, false},
    {"LeavingY1DerivesItToo", "edgeweave", {Leave(kFieldY1)}, kFieldY2, "1.02", 0, false},
    {"TheTypedEdgesGiveIt", "fournet", {Type(kFieldX2, "700"), Type(kFieldY1, "0"), Leave(kFieldX2)},
     kFieldY2, "1010.00", 0, false},
    {"AZeroWidthWindowGivesTheBottomEdge", "edgeweave", {Type(kFieldX2, "-1"), Leave(kFieldX2)}, kFieldY2,
     "-1.00", 0, false},
    {"LeavingASpinDerivesNoTopEdge", "anynet", {Leave(kFieldAlfa)}, kFieldY2, "406", 0, false},
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class FieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTest, TheFieldShowsWhatTheRulesGive) {
  const FieldCase& c = GetParam();
  PanelModel model(Program(c.program));
  model.Start();
  for (const Act& act : c.acts) Do(model, act);
  EXPECT_EQ(model.Text(c.field), c.text);
  if (IsSpinField(c.field)) {
    EXPECT_EQ(model.SpinValueOf(c.field), c.value);
  }
  EXPECT_EQ(model.Drew(), c.drew);
  EXPECT_TRUE(model.Faults().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldTest, testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelModelTest, AnAngleChangeDrawsAtTheTypedAngleWithTheWindowOfTheLastStart) {
  PanelModel model(Program("fournet"));
  model.Start();
  model.Type(kFieldX1, "-100");
  model.Type(kFieldAlfa, "120");
  EXPECT_EQ(model.View().alfa, 120);
  EXPECT_EQ(model.View().beta, 30);
  EXPECT_EQ(model.Shown().view.win_x1, -300);  // a typed edge is read at Start
  model.Leave(kFieldX1);                       // or once it is left
  model.Step(kFieldBeta, 1);
  EXPECT_EQ(model.Shown().view.win_x1, -100);
  EXPECT_EQ(model.Shown().view.win_y2, 204);  // 505 x 400 / 500 - 200
}

TEST(PanelModelTest, AProgramThatRereadsTakesTheWindowAtEveryChange) {
  PanelModel model(Program("massnet"));
  model.Start();
  model.Type(kFieldX1, "-600");
  model.Step(WeightField(0, 0), 1);
  EXPECT_EQ(model.Shown().view.win_x1, -600);
  EXPECT_EQ(model.State().weights[0][0], 110);
}

TEST(PanelModelTest, StartDrawsWithTheImagesTopEdgeWhateverTheViewsSize) {
  // A view widened to 1000 x 505: leaving an edit derives the top edge from
  // it (505 x 800 / 1000 - 400 = 4), the picture from the image's own shape.
  PanelModel model(Program("anynet"), [] { return PanelModel::Surroundings{1000, 505, true}; });
  model.Leave(kFieldX1);
  EXPECT_EQ(model.Text(kFieldY2), "4.00");
  model.Start();
  EXPECT_EQ(model.Shown().view.win_y2, 408);
}

// Start with bad texts: the error boxes' texts, in the order met, and the
// program goes on.
struct StartCase {
  const char* name;
  const char* program;
  std::vector<Act> acts;  // before Start
  std::vector<std::string> faults;
};
const StartCase kStartCases[] = {
    {"Good", "fournet", {}, {}},
    {"ZeroWidthWindow", "edgeweave", {Type(kFieldX2, "-1")}, {kDivisionByZeroText}},
    {"NoNumberIsZero", "fournet", {Type(kFieldX1, "abc"), Type(kFieldX2, "0")}, {kDivisionByZeroText}},
    {"DigitsReadSoFar", "fournet", {Type(kFieldX1, "300abc")}, {kDivisionByZeroText}},
    {"SignAndBlanks", "fournet", {Type(kFieldX1, " +3e2")}, {kDivisionByZeroText}},
    {"ZeroAngle", "fournet", {Type(kFieldBeta, "0")}, {kDivisionByZeroText}},
    {"ZeroDenominator", "massnet", {Type(WeightField(0, 0), "0")}, {kDivisionByZeroText}},
    {"PixelBeyondThirtyTwoBits", "fournet", {Type(kFieldX1, "1e12"), Type(kFieldX2, "1000000000600")},
     {kInvalidOperationText}},
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartTest, StartReportsTheFaultsMetAndAGoodStartDrawsAgain) {
  const StartCase& c = GetParam();
  PanelModel model(Program(c.program));
  model.Start();
  ASSERT_TRUE(model.Faults().empty());
  const Picture good = model.Shown();
  for (const Act& act : c.acts) Do(model, act);
  model.Start();
  std::vector<std::string> texts;
  for (const PanelModel::Fault& fault : model.Faults()) {
    texts.push_back(fault.text);
    EXPECT_FALSE(fault.advice.empty());
  }
  EXPECT_EQ(texts, c.faults);
  EXPECT_TRUE(model.Drew());
  model.SetTexts(StartInput(Program(c.program)));
  model.Start();
  EXPECT_TRUE(model.Faults().empty());
  EXPECT_EQ(BytesOf(model.Shown().image), BytesOf(good.image));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartTest, testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelModelTest, BeforeStartAnAngleChangeMeetsTheZeroWidthWindow) {
  PanelModel model(Program("fournet"));
  model.Step(kFieldAlfa, 1);
  ASSERT_EQ(model.Faults().size(), 1u);
  EXPECT_EQ(model.Faults()[0].text, kDivisionByZeroText);
  model.Leave(kFieldX1);  // the next action begins without it
  EXPECT_TRUE(model.Faults().empty());
}

TEST(PanelModelTest, DeferredFaultsKeepTheFirstUntilTheNextActionAfterwards) {
  PanelModel model(Program("fournet"));
  model.Start();
  model.DeferFaults(true);
  model.Type(kFieldBeta, "0");
  model.Type(kFieldBeta, "00");
  model.Type(kFieldBeta, "30");
  model.DeferFaults(false);
  ASSERT_EQ(model.Faults().size(), 1u);
  EXPECT_EQ(model.Faults()[0].text, kDivisionByZeroText);
  model.Step(kFieldAlfa, 1);
  EXPECT_TRUE(model.Faults().empty());
}

TEST(PanelModelTest, ATurnSetsBothAnglesAndDrawsOnceOnlyIfOneChanged) {
  PanelModel model(Program("fournet"));
  model.Start();
  model.TurnTo(300, 95);
  EXPECT_EQ(model.Text(kFieldAlfa), "300");  // all the way round, as typed
  EXPECT_EQ(model.Text(kFieldBeta), "89");
  EXPECT_TRUE(model.Drew());
  EXPECT_EQ(model.View().alfa, 300);
  model.TurnTo(300, 89);
  EXPECT_FALSE(model.Drew());
}

TEST(PanelModelTest, ResetViewBringsBackTheStartingAnglesAndWindow) {
  PanelModel model(Program("fournet"));
  model.Start();
  model.TurnTo(300, 60);
  model.ShowWindow(-1, 1, -1, false);
  model.ResetView();
  EXPECT_EQ(model.Input().alfa, "20");
  EXPECT_EQ(model.Input().beta, "30");
  EXPECT_EQ(model.Input().x1, "-300");
  EXPECT_EQ(model.Input().x2, "300");
  EXPECT_EQ(model.Input().y1, "-200");
  EXPECT_EQ(model.Input().y2, "406.00");
  EXPECT_TRUE(model.Drew());
}

struct WindowCase {
  const char* name;
  double x1, x2, y1;
  bool outward;
  unsigned widest;  // the most characters the edits show whole
  const char *x1_text, *x2_text, *y1_text;
};
const WindowCase kWindowCases[] = {
    {"SixDigits", -1.2345678, 2.5, -3, false, 99, "-1.23457", "2.5", "-3"},
    {"OutwardHoldsTheWindow", 0.1234564, 0.1234561 + 1e-3, -0.1234564, true, 99, "0.123456", "0.124457",
     "-0.123457"},
    {"AsManyDigitsAsTheEditShows", -1.23456, 2.5, 1e-7, false, 4, "-1.2", "2.5", "1e-7"},
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class WindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowTest, TheEdgesAreTypedInTheDigitsShown) {
  const WindowCase& c = GetParam();
  PanelModel model(Program("fournet"));
  model.Start();
  ASSERT_TRUE(model.ShowWindow(c.x1, c.x2, c.y1, c.outward,
                               [&](int, const std::string& text) { return text.size() <= c.widest; }));
  EXPECT_EQ(model.Text(kFieldX1), c.x1_text);
  EXPECT_EQ(model.Text(kFieldX2), c.x2_text);
  EXPECT_EQ(model.Text(kFieldY1), c.y1_text);
  EXPECT_TRUE(model.Drew());
  EXPECT_EQ(model.Shown().view.win_x1, TextToFloat(c.x1_text));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowTest, testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelModelTest, EdgesTheEditsCannotShowApartChangeNothing) {
  PanelModel model(Program("fournet"));
  model.Start();
  EXPECT_FALSE(model.ShowWindow(1.0000001, 1.0000002, 0, false));
  EXPECT_EQ(model.Text(kFieldX1), "-300");
  EXPECT_FALSE(model.Drew());
}

TEST(PanelModelTest, TheFieldsAreNamedAndLimitedForBothFaces) {
  EXPECT_EQ(FieldName(kFieldX2), "x2");
  EXPECT_EQ(FieldName(kFieldBeta), "Vertical angle");
  EXPECT_EQ(FieldName(WeightField(2, 3)), "m23");
  const SpinLimits angle = FieldLimits(kFieldAlfa), weight = FieldLimits(WeightField(3, 3));
  EXPECT_EQ(angle.min, 1);
  EXPECT_EQ(angle.max, 89);
  EXPECT_EQ(angle.increment, 5);
  EXPECT_EQ(weight.min, 0);
  EXPECT_EQ(weight.max, 500);
  EXPECT_EQ(weight.increment, 10);
}

}  // namespace
