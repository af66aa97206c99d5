#include "Picture/ViewGestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ProgramTable/PanelLimits.h"

namespace {

constexpr double kDegree = M_PI / 180;

// The orthographic axonometry in closed form, independent of the engine.
struct Screen {
  double right, down;  // picture-plane units: right and down as on screen
};
Screen ScreenOf(double A, double B, double x, double y, double z) {
  const double a = A * kDegree, b = B * kDegree;
  const double u = -std::sin(a) * x + std::cos(a) * y;
  const double v = -std::cos(a) * std::sin(b) * x - std::sin(a) * std::sin(b) * y + std::cos(b) * z;
  return {u, -v};
}

// The corner of the square [-1, 1]² (z = 0) nearest the viewer.
std::pair<double, double> FrontCorner(double A) {
  const double a = A * kDegree;
  return {std::cos(a) >= 0 ? 1.0 : -1.0, std::sin(a) >= 0 ? 1.0 : -1.0};
}

struct DragCase {
  int alfa, beta;
  double dx, dy;
};

const DragCase kDrags[] = {
    {20, 30, 12, 0}, {20, 30, -12, 0}, {135, 30, 12, 0}, {200, 45, -12, 0}, {300, 60, 12, 0},
    {20, 30, 0, 12}, {20, 30, 0, -12}, {250, 40, 0, 12}, {340, 40, 0, -12}, {45, 45, 10, 10},
};

TEST(ViewGesturesTest, TheFrontCornerMovesWithTheHand) {
  for (const DragCase& c : kDrags) {
    SCOPED_TRACE(testing::Message() << c.alfa << "/" << c.beta << " by " << c.dx << "," << c.dy);
    const Angles turned = DraggedAngles({c.alfa, c.beta}, c.dx, c.dy);
    const auto [x, y] = FrontCorner(c.alfa);
    const Screen before = ScreenOf(c.alfa, c.beta, x, y, 0);
    const Screen after = ScreenOf(turned.alfa, turned.beta, x, y, 0);
    if (c.dx != 0) { EXPECT_GT((after.right - before.right) * c.dx, 0); }
    if (c.dy != 0) { EXPECT_GT((after.down - before.down) * c.dy, 0); }
    if (c.dx == 0) { EXPECT_EQ(turned.alfa, c.alfa); }
    if (c.dy == 0) { EXPECT_EQ(turned.beta, c.beta); }
  }
}

// An arrow key is the drag of one degree its way (two pixels at half a
// degree each).
TEST(ViewGesturesTest, ArrowKeysTurnAsADragTheirWay) {
  const Angles now{150, 40};
  struct Key {
    int right, up;
    double dx, dy;
  };
  for (const Key& key : {Key{1, 0, 2, 0}, Key{-1, 0, -2, 0}, Key{0, 1, 0, -2}, Key{0, -1, 0, 2}}) {
    const Angles keyed = KeyTurnedAngles(now, key.right, key.up);
    const Angles dragged = DraggedAngles(now, key.dx, key.dy);
    EXPECT_EQ(keyed.alfa, dragged.alfa);
    EXPECT_EQ(keyed.beta, dragged.beta);
    EXPECT_NE(keyed.alfa * 100 + keyed.beta, now.alfa * 100 + now.beta);
  }
}

// Round and round with one key: every drawable angle once a turn, none the
// axonometry cannot draw, and back where it began.
TEST(ViewGesturesTest, AKeyHeldTurnsAllTheWayRoundOverTheDrawableAngles) {
  for (int right : {1, -1}) {
    Angles now{20, 30};
    std::set<int> seen;
    const int drawable = kTurnAlfaMax - kTurnAlfaMin + 1 - 3;  // 90, 180, 270 left out
    for (int step = 0; step < drawable; ++step) {
      now = KeyTurnedAngles(now, right, 0);
      ASSERT_GE(now.alfa, 1);
      ASSERT_LE(now.alfa, 359);
      ASSERT_NE(now.alfa % 90, 0) << now.alfa;
      seen.insert(now.alfa);
    }
    EXPECT_EQ(now.alfa, 20);
    EXPECT_EQ(int(seen.size()), drawable);
    EXPECT_EQ(now.beta, 30);
  }
}

TEST(ViewGesturesTest, ADragOfAWholeTurnComesBackAndNeverLandsOnAnAxis) {
  EXPECT_EQ(DraggedAngles({20, 30}, 720, 0).alfa, 20);   // 360 degrees
  EXPECT_EQ(DraggedAngles({20, 30}, -720, 0).alfa, 20);
  EXPECT_EQ(DraggedAngles({20, 30}, 38, 0).alfa, 1);
  EXPECT_EQ(DraggedAngles({20, 30}, 40, 0).alfa, 359);   // 20 - 20 = 0: stepped over downward
  EXPECT_EQ(DraggedAngles({20, 30}, -138, 0).alfa, 89);  // 20 + 69
  EXPECT_EQ(DraggedAngles({20, 30}, -140, 0).alfa, 91);  // 90 stepped over upward
  EXPECT_EQ(DraggedAngles({100, 30}, 20, 0).alfa, 89);       // 90 stepped over downward
  for (int dx = -2000; dx <= 2000; dx += 3) {
    const int alfa = DraggedAngles({20, 30}, dx, 0).alfa;
    EXPECT_TRUE(alfa >= 1 && alfa <= 359 && alfa % 90 != 0) << dx << " -> " << alfa;
  }
}

TEST(ViewGesturesTest, TheVerticalAngleStopsAtTheSpinEditsEnds) {
  EXPECT_EQ(DraggedAngles({20, 30}, 0, 1000).beta, kAngleMax);
  EXPECT_EQ(DraggedAngles({20, 30}, 0, -1000).beta, kAngleMin);
  EXPECT_EQ(KeyTurnedAngles({20, 89}, 0, -1).beta, 89);  // Down: as a drag down, further up
  EXPECT_EQ(KeyTurnedAngles({20, 1}, 0, 1).beta, 1);
}

TEST(ViewGesturesTest, TheForbiddenHorizontalAnglesAreTheAxes) {
  for (int alfa : {0, 90, 180, 270, 360, 361, -1, 1000}) EXPECT_FALSE(IsTurnAlfa(alfa)) << alfa;
  for (int alfa : {1, 89, 91, 179, 181, 269, 271, 359}) EXPECT_TRUE(IsTurnAlfa(alfa)) << alfa;
}

struct ZoomCase {
  const char* name;
  double width, fitted, factor, want;
};

const ZoomCase kZooms[] = {
    {"Within", 600, 600, 0.8, 0.8},
    {"OutWithin", 600, 600, 1.25, 1.25},
    {"InToTheLimit", 1.0, 600, 0.5, 0.6},            // 0.6 = 600 / 1000 wide
    {"OutToTheLimit", 500000, 600, 2, 1.2},          // 600000 = 1000 * 600 wide
    {"AtTheInnerLimit", 0.6, 600, 0.8, 1},
    {"AtTheOuterLimit", 600000, 600, 1.25, 1},
    {"BackFromBeyond", 1e9, 600, 0.8, 0.8},
    {"NoFittedPicture", 600, 0, 0.8, 0.8},
};

TEST(ViewGesturesTest, ZoomStopsAThousandTimesFromTheFittedWindow) {
  for (const ZoomCase& c : kZooms) {
    EXPECT_NEAR(BoundedZoomFactor(c.width, c.fitted, c.factor), c.want, 1e-12) << c.name;
    EXPECT_NEAR(BoundedZoomFactor(-c.width, c.fitted, c.factor), c.want, 1e-12) << c.name;
  }
}

}  // namespace
