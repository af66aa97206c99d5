// The undo history both faces use, as values: each rule a row of one table
// of changes, undos and redos against the state and the step names it must
// leave; the limit of steps; a step putting back only what it changed.
#include "Picture/UndoHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramTable/PanelLimits.h"

namespace {

// A face whose state is told apart by one point's x and the horizontal
// angle's text.
struct Face {
  HistoryState state = StateOf(0);
  int data_puts = 0, input_puts = 0;
  EditHistory history{[this] { return state; }, [this](const EditHistory::Restored& restored) {
                        if (restored.data) state.data = *restored.data, ++data_puts;
                        if (restored.input) state.input = *restored.input, ++input_puts;
                      }};

  static HistoryState StateOf(double x) {
    HistoryState state;
    state.data.push_back({"net", 1, 1, {{x, 0, 0}}});
    state.input.alfa = "20";
    return state;
  }
  double X() const { return state.data[0].points[0].x; }
  void SetX(double x) { state.data[0].points[0].x = x; }
};

// One thing a face does: a change recorded (x to `x`), one made in parts
// (Begin, Move, End), one made already (Made, from x `from`), the control
// left, an undo or a redo.
struct Op {
  enum Kind { kRecord, kBegin, kMove, kEnd, kMade, kSettle, kUndo, kRedo } kind;
  double x = 0;
  const char* what = "";
  int control = -1;
  double from = 0;
};
Op Record(double x, const char* what, int control = -1) { return {Op::kRecord, x, what, control}; }
Op Made(double from, double x, const char* what, int control = -1) {
  return {Op::kMade, x, what, control, from};
}
Op Move(double x) { return {Op::kMove, x}; }
const Op kBegin{Op::kBegin}, kSettle{Op::kSettle}, kUndo{Op::kUndo}, kRedo{Op::kRedo};
Op End(const char* what) { return {Op::kEnd, 0, what}; }

void Apply(Face& face, const Op& op) {
  switch (op.kind) {
    case Op::kRecord: face.history.Record(op.what, [&] { face.SetX(op.x); }, op.control); break;
    case Op::kBegin: face.history.Begin(); break;
    case Op::kMove: face.SetX(op.x); break;
    case Op::kEnd: face.history.End(op.what); break;
    case Op::kMade: {
      HistoryState before = face.state;
      before.data[0].points[0].x = op.from;
      face.SetX(op.x);
      face.history.Made(op.what, before, op.control);
      break;
    }
    case Op::kSettle: face.history.Settle(); break;
    case Op::kUndo: face.history.Undo(); break;
    case Op::kRedo: face.history.Redo(); break;
  }
}

struct Rule {
  const char* rule;
  std::vector<Op> ops;
  double x;  // after them
  const char* undo_name;  // "" where there is nothing to undo
  const char* redo_name;
};

const Rule kRules[] = {
    {"nothing to undo at first", {kUndo, kRedo}, 0, "", ""},
    {"undone in order", {Record(1, "cell edit"), Record(2, "drag"), kUndo}, 1, "cell edit", "drag"},
    {"undone to the start", {Record(1, "cell edit"), Record(2, "drag"), kUndo, kUndo}, 0, "", "cell edit"},
    {"redone in order", {Record(1, "a"), Record(2, "b"), kUndo, kUndo, kRedo, kRedo}, 2, "b", ""},
    {"a change of nothing is no step", {Record(1, "a"), Record(1, "b")}, 1, "a", ""},
    {"a new step drops those undone", {Record(1, "a"), Record(2, "b"), kUndo, Record(5, "c"), kUndo}, 1, "a", "c"},
    {"one control's changes in a row are one step",
     {Record(1, "a"), Record(2, "cell edit", 7), Record(3, "cell edit", 7), kUndo}, 1, "a", "cell edit"},
    {"another control's change is a step of its own",
     {Record(2, "cell edit", 7), Record(3, "cell edit", 8), kUndo}, 2, "cell edit", "cell edit"},
    {"a change without a control is a step of its own", {Record(2, "a"), Record(3, "a"), kUndo}, 2, "a", "a"},
    {"typed back to where it began is no step",
     {Record(1, "a"), Record(2, "cell edit", 8), Record(1, "cell edit", 8)}, 1, "a", ""},
    {"once settled, the control's next change is a step of its own",
     {Record(6, "c", 7), kSettle, Record(7, "c", 7), kUndo}, 6, "c", "c"},
    {"after an undo too", {Record(6, "c", 7), kSettle, Record(7, "c", 7), kUndo, Record(8, "c", 7), kUndo}, 6, "c", "c"},
    {"after a redo too",
     {Record(6, "c", 7), kSettle, Record(7, "c", 7), kUndo, kRedo, Record(8, "c", 7), kUndo}, 7, "c", "c"},
    {"a step typed back leaves the one below it settled",
     {Record(1, "c", 7), kSettle, Record(2, "c", 7), Record(1, "c", 7), Record(5, "c", 7), kUndo}, 1, "c", "c"},
    {"a drag is one step", {kBegin, Move(1), Move(2), End("drag")}, 2, "drag", ""},
    {"a drag undone at once", {kBegin, Move(1), Move(2), End("drag"), kUndo}, 0, "", "drag"},
    {"a change recorded within a drag is part of it",
     {kBegin, Record(1, "cell edit"), Move(2), End("drag"), kUndo}, 0, "", "drag"},
    {"no undo or redo while a drag is under way",
     {Record(1, "a"), kBegin, Move(2), kUndo, kRedo, End("drag")}, 2, "drag", ""},
    {"a drag that moved nothing is no step", {Record(1, "a"), kBegin, End("drag")}, 1, "a", ""},
    {"a change made already is a step from its state before", {Move(3), Made(0, 3, "weight m11", 5), kUndo}, 0, "",
     "weight m11"},
    {"changes made already merge as recorded ones",
     {Move(1), Made(0, 1, "weight m11", 5), Made(1, 2, "weight m11", 5), kUndo}, 0, "", "weight m11"},
    {"a change made already within a drag is part of it",
     {kBegin, Made(0, 1, "weight m11", 5), Move(2), End("drag"), kUndo}, 0, "", "drag"},
};

TEST(UndoHistoryTest, EveryRuleOfTheSteps) {
  for (const Rule& rule : kRules) {
    Face face;
    for (const Op& op : rule.ops) Apply(face, op);
    EXPECT_EQ(face.X(), rule.x) << rule.rule;
    EXPECT_EQ(face.history.CanUndo() ? face.history.UndoName() : "", rule.undo_name) << rule.rule;
    EXPECT_EQ(face.history.CanRedo() ? face.history.RedoName() : "", rule.redo_name) << rule.rule;
  }
}

TEST(UndoHistoryTest, AtMostTheLimitIsKeptTheOldestGoingFirst) {
  ASSERT_GE(kHistorySteps, 100);
  Face face;
  for (int k = 1; k <= kHistorySteps + 5; ++k) face.history.Record("cell edit", [&] { face.SetX(k); });
  int undone = 0;
  while (face.history.Undo()) ++undone;
  EXPECT_EQ(undone, kHistorySteps);
  EXPECT_EQ(face.X(), 5);  // the first five let go
  while (face.history.Redo()) --undone;
  EXPECT_EQ(undone, 0);
  EXPECT_EQ(face.X(), kHistorySteps + 5);
}

TEST(UndoHistoryTest, AStepPutsBackOnlyWhatItChanged) {
  Face face;
  face.history.Record("cell edit", [&] { face.SetX(1); });
  face.state.input.alfa = "50";  // turned by hand since: no step
  face.history.Undo();
  EXPECT_EQ(face.X(), 0);
  EXPECT_EQ(face.state.input.alfa, "50");
  EXPECT_EQ(face.input_puts, 0);
  face.history.Record("open scene", [&] { face.state.input.alfa = "30"; });
  face.state.input.x1 = "-10";
  face.history.Undo();
  EXPECT_EQ(face.state.input.alfa, "50");
  EXPECT_EQ(face.state.input.x1, "-10");  // typed since, not the step's
  EXPECT_EQ(face.data_puts, 1);
}

// The horizontal angle, the left edge and the weight m12 as texts.
PanelInput InputOf(const char* alfa, const char* x1, const char* m12) {
  PanelInput input;
  input.alfa.assign(alfa);
  input.x1.assign(x1);
  input.weights[1][2].assign(m12);
  return input;
}

TEST(UndoHistoryTest, AStepsTextsAreMergedIntoThoseOfNow) {
  const PanelInput merged =
      MergedInput(InputOf("50", "-10", "7"), InputOf("20", "", "3"), InputOf("30", "", "3"));
  EXPECT_EQ(merged.alfa, "20");
  EXPECT_EQ(merged.x1, "-10");
  EXPECT_EQ(merged.weights[1][2], "7");
}

TEST(UndoHistoryTest, AWeightSpinEditsStepIsNamedAfterIt) {
  EXPECT_EQ(WeightSpinStep(1, 2), "weight m12");
  EXPECT_NE(WeightSpinControl(1, 2), WeightSpinControl(2, 1));
  EXPECT_GT(WeightSpinControl(0, 0), 0);
}

}  // namespace
