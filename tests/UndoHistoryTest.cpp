// The undo history as values: steps undone and redone in order, at most the
// limit kept, a new step dropping those undone, one control's changes in a
// row one step, and a step putting back only the texts it changed.
#include "Picture/UndoHistory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A state told apart by one point's x and the horizontal angle's text.
HistoryState StateOf(double x, std::string alfa = "20") {
  HistoryState state;
  state.data.push_back({"net", 1, 1, {{x, 0, 0}}});
  state.input.alfa = std::move(alfa);
  return state;
}
double XOf(const HistoryState& state) { return state.data[0].points[0].x; }

TEST(UndoHistoryTest, StepsAreUndoneAndRedoneInOrderAndANewStepDropsThoseUndone) {
  UndoHistory history(100);
  EXPECT_FALSE(history.Undo());
  history.Push("cell edit", StateOf(0), StateOf(1));
  history.Push("drag", StateOf(1), StateOf(2));
  history.Push("nothing", StateOf(2), StateOf(2));  // no change, no step
  EXPECT_EQ(history.UndoName(), "drag");
  const std::optional<UndoHistory::Move> undone = history.Undo();
  ASSERT_TRUE(undone);
  EXPECT_EQ(XOf(undone->wanted), 1);
  EXPECT_EQ(XOf(undone->other), 2);
  EXPECT_EQ(history.RedoName(), "drag");
  EXPECT_EQ(XOf(history.Undo()->wanted), 0);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(XOf(history.Redo()->wanted), 1);
  history.Push("resize", StateOf(1), StateOf(5));
  EXPECT_FALSE(history.CanRedo());  // the drag undone is gone
  EXPECT_EQ(XOf(history.Undo()->wanted), 1);
  EXPECT_EQ(XOf(history.Redo()->wanted), 5);
}

TEST(UndoHistoryTest, AtMostTheLimitIsKeptTheOldestGoingFirst) {
  UndoHistory history(100);
  for (int k = 0; k < 101; ++k) history.Push("cell edit", StateOf(k), StateOf(k + 1));
  int undone = 0;
  double last = -1;
  while (const std::optional<UndoHistory::Move> move = history.Undo()) {
    ++undone;
    last = XOf(move->wanted);
  }
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(last, 1);  // the first step is the one let go
}

TEST(UndoHistoryTest, OneControlsChangesInARowAreOneStepAndNoneWhereTheyEndWhereTheyBegan) {
  UndoHistory history(100);
  history.Push("drag", StateOf(0), StateOf(1));
  history.Push("cell edit", StateOf(1), StateOf(2), 7);
  history.Push("cell edit", StateOf(2), StateOf(3), 7);
  EXPECT_EQ(XOf(history.Undo()->wanted), 1);  // both keystrokes at once
  EXPECT_EQ(XOf(history.Redo()->wanted), 3);
  history.Push("cell edit", StateOf(3), StateOf(4), 8);  // another cell: a step of its own
  history.Push("cell edit", StateOf(4), StateOf(3), 8);  // typed back
  EXPECT_EQ(history.UndoName(), "cell edit");
  EXPECT_EQ(XOf(history.Undo()->wanted), 1);  // the typed-back step is none
  EXPECT_EQ(history.UndoName(), "drag");
  // Settled (the cell left), or after an undo or a redo: a step of its own.
  history.Push("cell edit", StateOf(1), StateOf(6), 7);
  history.Settle();
  history.Push("cell edit", StateOf(6), StateOf(7), 7);
  EXPECT_EQ(XOf(history.Undo()->wanted), 6);
  history.Push("cell edit", StateOf(6), StateOf(8), 7);
  EXPECT_EQ(XOf(history.Undo()->wanted), 6);
}

// The horizontal angle, the left edge and the weight m12 as texts.
PanelInput InputOf(const char* alfa, const char* x1, const char* m12) {
  PanelInput input;
  input.alfa.assign(alfa);
  input.x1.assign(x1);
  input.weights[1][2].assign(m12);
  return input;
}

TEST(UndoHistoryTest, AStepPutsBackOnlyTheTextsItChanged) {
  const PanelInput merged =
      MergedInput(InputOf("50", "-10", "7"), InputOf("20", "", "3"), InputOf("30", "", "3"));
  EXPECT_EQ(merged.alfa, "20");
  EXPECT_EQ(merged.x1, "-10");
  EXPECT_EQ(merged.weights[1][2], "7");
}

}  // namespace
