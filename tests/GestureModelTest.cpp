// The gestures' model without a face: sequences of presses, motions,
// releases, wheel notches, pinches and keys on a view that writes down what
// it is told, against values worked out by hand.
#include "Picture/ViewGestures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Picture/FitWindow.h"
#include "Picture/PanelInput.h"
#include "ProgramTable/PanelLimits.h"
#include "ProgramTable/ProgramTable.h"
#include "surfaces/DataHandles.h"

namespace {

// fournet at Start (angles 20 and 30, the window -300..300 x -200..406, a
// pixel 1.2 units each way), as a face would keep it; what it is told is
// written down, one line a call.
class Recorded final : public GestureView {
 public:
  Recorded()
      : program_(*FindProgram("fournet")),
        state_(ReadState(program_, StartInput(program_), program_.module.BuiltInData())),
        view_(ReadView(StartInput(program_))),
        shown_(DrawPicture(program_, state_, view_, nullptr)) {}

  bool started = true, takable = true, keeps_mark = false;
  Angles angles{20, 30};
  std::vector<std::string> log;

  bool Started() const override { return started; }
  Angles Now() const override { return angles; }
  void TurnTo(Angles to) override {
    angles = to;
    Say("turn", to.alfa, to.beta);
  }
  const Picture& Shown() const override { return shown_; }
  SurfaceState State() const override { return state_; }
  ViewState View() const override { return view_; }
  const ProgramRecord& Program() const override { return program_; }
  Size ImageSize() const override { return {500, 505}; }
  bool ShowWindow(const WindowEdges& edges, bool outward) override {
    Say(outward ? "window outward" : "window", edges.x1, edges.x2, edges.y1);
    windows.push_back(edges);
    return true;
  }
  void ResetView() override { Say("reset"); }
  void Moving(bool moving) override { Say(moving ? "moving" : "still"); }
  bool PointsTakable() const override { return takable; }
  void PutData(SurfaceData data) override {
    Say("data");
    put.push_back(std::move(data));
  }
  void Mark(std::optional<DataCell> cell) override {
    if (cell) Say("mark", cell->grid, cell->row, cell->column);
    else Say("unmark");
  }
  bool KeepsMark() const override { return keeps_mark; }
  void BeginStep() override { Say("begin"); }
  void EndStep(const char* what) override { Say("end", what); }

  // The pixel of the net's point (row, column) at Start.
  PixelPos PixelOfPoint(int row, int column) const {
    return PictureMapping(shown_.view).PixelOf(state_.data[0].At(row, column));
  }

  std::vector<WindowEdges> windows;
  std::vector<SurfaceData> put;

 private:
  template <typename... Parts>
  void Say(const char* what, Parts... parts) {
    std::ostringstream line;
    line << what;
    ((line << ' ' << parts), ...);
    log.push_back(line.str());
  }

  const ProgramRecord& program_;
  SurfaceState state_;
  ViewState view_;
  Picture shown_;
};

using Log = std::vector<std::string>;
using Outcomes = std::vector<GestureOutcome>;
constexpr GestureOutcome kNothing = GestureOutcome::kNothing, kChanged = GestureOutcome::kChanged,
                         kStartFirst = GestureOutcome::kStartFirst, kClick = GestureOutcome::kClick,
                         kTaken = GestureOutcome::kTaken;

// A press on empty ground (no point within reach at (5, 5)) and its motions,
// worked by hand: half a degree a pixel, right turning the horizontal angle
// down, down turning the vertical one up.
struct TurnCase {
  const char* name;
  bool started;
  std::vector<PixelPos> motions;  // from a press at (5, 5), then the release
  Outcomes outcomes;              // of each motion, then of the release
  Log log;
};

const TurnCase kTurns[] = {
    {"a drag", true, {{9, 8}, {35, -5}, {25, 25}}, {kNothing, kChanged, kChanged, kChanged},
     {"moving", "turn 5 25", "turn 10 40", "still"}},
    {"nine pixels: a click", true, {{9, 10}}, {kNothing, kClick}, {}},
    {"ten pixels: a drag", true, {{15, 5}}, {kChanged, kChanged}, {"moving", "turn 15 30", "still"}},
    {"back to the press", true, {{25, 5}, {5, 5}}, {kChanged, kChanged, kChanged},
     {"moving", "turn 10 30", "turn 20 30", "still"}},
    {"over the axis at 0", true, {{45, 5}}, {kChanged, kChanged}, {"moving", "turn 359 30", "still"}},
    {"up to the vertical end", true, {{5, 1000}}, {kChanged, kChanged}, {"moving", "turn 20 89", "still"}},
    {"before Start", false, {{9, 8}, {35, -5}, {45, 5}}, {kNothing, kStartFirst, kNothing, kStartFirst}, {}},
};

TEST(GestureModelTest, APressAndItsMotionsTurnByHalfADegreeAPixel) {
  for (const TurnCase& c : kTurns) {
    Recorded view;
    view.started = c.started;
    ViewGestures gestures(view);
    EXPECT_EQ(gestures.Press(5, 5), kNothing) << c.name;
    Outcomes outcomes;
    for (const PixelPos& at : c.motions) outcomes.push_back(gestures.Move(at.x, at.y, false));
    outcomes.push_back(gestures.Release());
    EXPECT_EQ(outcomes, c.outcomes) << c.name;
    EXPECT_EQ(view.log, c.log) << c.name;
    EXPECT_FALSE(gestures.Pressed()) << c.name;
  }
}

TEST(GestureModelTest, AClickStandsAtThePressRoundedToAWholePixel) {
  Recorded view;
  ViewGestures gestures(view);
  gestures.Press(123.4, 233.5);
  EXPECT_EQ(gestures.Move(128, 236, false), kNothing);  // 5 + 2 pixels: not yet a drag
  EXPECT_EQ(gestures.Release(), kClick);
  EXPECT_EQ(gestures.ClickPixel().x, 123);
  EXPECT_EQ(gestures.ClickPixel().y, 234);
  EXPECT_EQ(gestures.Release(), kNothing);  // nothing held
  EXPECT_EQ(gestures.Move(300, 300, false), kNothing);
  EXPECT_TRUE(view.log.empty());
}

// The wheel, + and - zoom the window about a pixel: the world point there
// stays. At Start a pixel is 1.2 units; pixel (250, 250) is the world's
// (0, 106), the centre (249, 252) its (-1.2, 103.6).
struct ZoomCase {
  const char* name;
  double notches;  // or a key
  std::optional<ViewKey> key;
  double x, y;
  GestureOutcome outcome;
  double x1, x2, y1;
};

const ZoomCase kZoomCases[] = {
    {"a notch in", 1, {}, 250, 250, kChanged, -240, 240, 106 - 306 * 0.8},
    {"a notch out", -1, {}, 250, 250, kChanged, -375, 375, 106 - 306 * 1.25},
    {"two notches in", 2, {}, 250, 250, kChanged, -300 * 0.64, 300 * 0.64, 106 - 306 * 0.64},
    {"half a notch", 0.5, {}, 250, 250, kChanged, -300 * std::sqrt(0.8), 300 * std::sqrt(0.8),
     106 - 306 * std::sqrt(0.8)},
    {"no notch", 0, {}, 250, 250, kNothing, 0, 0, 0},
    {"+ about the centre", 0, ViewKey::kZoomIn, 0, 0, kChanged, -1.2 - 298.8 * 0.8, -1.2 + 301.2 * 0.8,
     103.6 - 303.6 * 0.8},
    {"- about the centre", 0, ViewKey::kZoomOut, 0, 0, kChanged, -1.2 - 298.8 * 1.25, -1.2 + 301.2 * 1.25,
     103.6 - 303.6 * 1.25},
};

TEST(GestureModelTest, TheWheelAndTheKeysZoomAboutAPixel) {
  for (const ZoomCase& c : kZoomCases) {
    Recorded view;
    ViewGestures gestures(view);
    const GestureOutcome outcome = c.key ? gestures.Key(*c.key) : gestures.Wheel(c.x, c.y, c.notches);
    EXPECT_EQ(outcome, c.outcome) << c.name;
    if (c.outcome != kChanged) {
      EXPECT_TRUE(view.windows.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(view.windows.size(), 1u) << c.name;
    EXPECT_NEAR(view.windows[0].x1, c.x1, 1e-9) << c.name;
    EXPECT_NEAR(view.windows[0].x2, c.x2, 1e-9) << c.name;
    EXPECT_NEAR(view.windows[0].y1, c.y1, 1e-9) << c.name;
  }
}

// Notches as each kind of wheel reports them: 120 of its own units a notch,
// else three lines, one page or a hundred pixels, toward the user positive.
TEST(GestureModelTest, AWheelsTurnCountsInNotches) {
  EXPECT_EQ(WheelNotches({120, ScrollUnit::kPixel, -999}), 1);
  EXPECT_EQ(WheelNotches({-240, ScrollUnit::kLine, 0}), -2);
  EXPECT_EQ(WheelNotches({45, ScrollUnit::kPixel, 0}), 0.375);
  EXPECT_EQ(WheelNotches({0, ScrollUnit::kLine, 3}), -1);
  EXPECT_EQ(WheelNotches({0, ScrollUnit::kPage, -2}), 2);
  EXPECT_EQ(WheelNotches({0, ScrollUnit::kPixel, -100}), 1);
  EXPECT_EQ(WheelNotches({0, ScrollUnit::kPixel, 50}), -0.5);
  EXPECT_EQ(WheelNotches({}), 0);
}

TEST(GestureModelTest, ArrowsTurnByADegreeHomeResetsAndNothingBeforeStart) {
  struct KeyCase {
    ViewKey key;
    Log log;
  };
  const KeyCase cases[] = {{ViewKey::kLeft, {"turn 21 30"}}, {ViewKey::kRight, {"turn 19 30"}},
                           {ViewKey::kUp, {"turn 20 29"}},   {ViewKey::kDown, {"turn 20 31"}},
                           {ViewKey::kHome, {"reset"}}};
  for (const KeyCase& c : cases) {
    Recorded view;
    ViewGestures gestures(view);
    EXPECT_EQ(gestures.Key(c.key), kChanged);
    EXPECT_EQ(view.log, c.log);
  }
  for (ViewKey key : {ViewKey::kLeft, ViewKey::kRight, ViewKey::kUp, ViewKey::kDown, ViewKey::kZoomIn,
                      ViewKey::kZoomOut, ViewKey::kHome, ViewKey::kFit}) {
    Recorded view;
    view.started = false;
    ViewGestures gestures(view);
    EXPECT_EQ(gestures.Key(key), kStartFirst);
    EXPECT_EQ(gestures.Wheel(250, 250, 1), kStartFirst);
    EXPECT_EQ(gestures.PinchBegin(), kStartFirst);
    EXPECT_EQ(gestures.PinchTo(250, 250, 2), kNothing);
    EXPECT_TRUE(view.log.empty());
  }
}

TEST(GestureModelTest, ThePagesKeyNamesAreTheViewsKeys) {
  EXPECT_EQ(ViewKeyNamed("ArrowLeft"), ViewKey::kLeft);
  EXPECT_EQ(ViewKeyNamed("ArrowDown"), ViewKey::kDown);
  EXPECT_EQ(ViewKeyNamed("="), ViewKey::kZoomIn);
  EXPECT_EQ(ViewKeyNamed("-"), ViewKey::kZoomOut);
  EXPECT_EQ(ViewKeyNamed("F"), ViewKey::kFit);
  EXPECT_EQ(ViewKeyNamed("Escape"), ViewKey::kUnmark);
  for (const char* other : {"", "a", "arrowleft", "Enter", "Home "}) EXPECT_FALSE(ViewKeyNamed(other)) << other;
}

// A pinch zooms about the fingers' midpoint by their distance's ratio, from
// the picture it began on: apart by 1.25 is a notch in.
TEST(GestureModelTest, APinchZoomsByTheFingersRatioFromWhereItBegan) {
  Recorded view;
  ViewGestures gestures(view);
  EXPECT_EQ(gestures.PinchBegin(), kNothing);
  EXPECT_EQ(gestures.PinchTo(250, 250, 1.1), kChanged);
  EXPECT_EQ(gestures.PinchTo(250, 250, 1.25), kChanged);
  EXPECT_EQ(gestures.PinchTo(250, 250, 0), kNothing);
  EXPECT_EQ(gestures.PinchTo(250, 250, std::numeric_limits<double>::infinity()), kNothing);
  gestures.PinchEnd();
  gestures.PinchEnd();  // once only
  ASSERT_EQ(view.windows.size(), 2u);
  EXPECT_NEAR(view.windows[1].x1, -240, 1e-9);
  EXPECT_NEAR(view.windows[1].x2, 240, 1e-9);
  EXPECT_EQ(view.log.front(), "moving");
  EXPECT_EQ(view.log.back(), "still");
  EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "still"), 1);
}

// The zoom stops kZoomRangeAroundFit times from the fitted window either way.
TEST(GestureModelTest, TheZoomStopsAtItsRange) {
  Recorded view;
  ViewGestures gestures(view);
  const double fitted = SettledFitWidth(view.Program(), view.State(), view.View(), view.Shown());
  ASSERT_GT(fitted, 0);
  EXPECT_EQ(gestures.Wheel(250, 250, 40), kChanged);  // 0.8^40 of 600: far beyond the range
  EXPECT_NEAR(view.windows.back().x2 - view.windows.back().x1, fitted / kZoomRangeAroundFit, 1e-9);
  EXPECT_EQ(gestures.Wheel(250, 250, -80), kChanged);
  EXPECT_NEAR(view.windows.back().x2 - view.windows.back().x1, fitted * kZoomRangeAroundFit, 1e-9 * fitted);
  EXPECT_EQ(gestures.Key(ViewKey::kFit), kChanged);
  EXPECT_EQ(view.log.back().rfind("window outward", 0), 0u);
}

// A press within reach of a data point takes it instead of turning: marked,
// one step of the history; a drag beyond the distance moves it; the release
// lets it go (the mark gone unless the face keeps it).
TEST(GestureModelTest, APressOnAPointTakesItAndADragMovesIt) {
  for (bool keeps : {false, true}) {
    Recorded view;
    view.keeps_mark = keeps;
    ViewGestures gestures(view);
    const PixelPos at = view.PixelOfPoint(1, 2);
    EXPECT_EQ(gestures.Press(at.x + 2, at.y - 1), kTaken);
    EXPECT_EQ(gestures.TakenCell(), (DataCell{0, 1, 2}));
    EXPECT_EQ(gestures.Move(at.x + 8, at.y - 1, false), kNothing);  // 6 + 0 pixels from the press
    EXPECT_EQ(gestures.Move(at.x + 12, at.y - 1, false), kChanged);
    EXPECT_EQ(gestures.Move(at.x + 2, at.y - 21, true), kChanged);
    EXPECT_EQ(gestures.Release(), kTaken);
    Log want = {"begin", "mark 0 1 2", "moving", "data", "data", "end drag", "still"};
    if (!keeps) want.push_back("unmark");
    EXPECT_EQ(view.log, want);
    ASSERT_EQ(view.put.size(), 2u);
    // Along z alone, 20 pixels up: z rises, x and y stay as they were.
    const TPoint3D was = view.State().data[0].At(1, 2), along_z = view.put[1][0].At(1, 2);
    EXPECT_EQ(along_z.x, was.x);
    EXPECT_EQ(along_z.y, was.y);
    EXPECT_GT(along_z.z, was.z);
    EXPECT_EQ(view.angles.alfa, 20);  // nothing turned
  }
}

TEST(GestureModelTest, NoPointIsTakenWhereThePictureDoesNotShowThemOrBeforeStart) {
  for (int k = 0; k < 2; ++k) {
    Recorded view;
    (k == 0 ? view.takable : view.started) = false;
    ViewGestures gestures(view);
    const PixelPos at = view.PixelOfPoint(1, 2);
    EXPECT_EQ(gestures.Press(at.x, at.y), kNothing);
    EXPECT_EQ(gestures.Move(at.x + 20, at.y, false), k == 0 ? kChanged : kStartFirst);
    EXPECT_FALSE(gestures.TakenCell());
  }
}

// A second press while a point is held (its release never came), or a
// second finger, lets it go first.
TEST(GestureModelTest, APointHeldIsLetGoByTheNextPressOrASecondFinger) {
  Recorded view;
  ViewGestures gestures(view);
  const PixelPos at = view.PixelOfPoint(1, 2);
  gestures.Press(at.x, at.y);
  EXPECT_EQ(gestures.Press(5, 5), kNothing);
  EXPECT_EQ(view.log, (Log{"begin", "mark 0 1 2", "end drag", "unmark"}));
  gestures.Release();
  view.log.clear();
  gestures.Press(at.x, at.y);
  gestures.Move(at.x + 20, at.y, false);
  EXPECT_EQ(gestures.PinchBegin(), kNothing);
  EXPECT_EQ(view.log, (Log{"begin", "mark 0 1 2", "moving", "data", "end drag", "still", "unmark", "moving"}));
  EXPECT_EQ(gestures.Key(ViewKey::kUnmark), kTaken);
  EXPECT_FALSE(gestures.TakenCell());
}

// A turn whose release never came (a menu took the pointer) ends at the next
// press: the view is still again, so its faults show and its shading is whole.
TEST(GestureModelTest, ATurnWithoutItsReleaseEndsAtTheNextPress) {
  Recorded view;
  ViewGestures gestures(view);
  gestures.Press(5, 5);
  gestures.Move(45, 5, false);
  gestures.Press(100, 100);
  gestures.Release();
  EXPECT_EQ(view.log, (Log{"moving", "turn 359 30", "still"}));
}

}  // namespace
