// A control point taken by hand, as numbers: the motion in the picture plane
// and along z against the projection worked out by hand, the pick radius,
// the resolution a moved coordinate is typed at, tangentgrid's tips, and the
// mark in the picture.
#include "Picture/HandleMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Graph3d/Axonometry.h"
#include "ProgramTable/ProgramTable.h"
#include "StartData.h"
#include "surfaces/Tangentgrid.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A picture's mapping for the angles and the window -300..300 x -200..(505/500 of it):
// the projection the engine computes, the scales set here.
PictureView ViewOf(double alfa, double beta) {
  PictureView view;
  view.alfa = alfa;
  view.beta = beta;
  view.axon_matrix = ComputeAxonometry(alfa, beta).matrix;
  view.scale_x = 500.0 / 600.0;
  view.scale_y = 505.0 / 606.0;
  view.offset_x = 250;
  view.offset_y = 336.66;
  return view;
}

struct MotionCase {
  double alfa, beta, dx, dy;
};

void PrintTo(const MotionCase& c, std::ostream* out) {
  *out << c.alfa << "/" << c.beta << " by " << c.dx << "," << c.dy;
}

class PlaneMotionTest : public testing::TestWithParam<MotionCase> {};

// Seen from the direction (cos a cos b, sin a cos b, sin b), the picture's
// right is (-sin a, cos a, 0) and its up (-cos a sin b, -sin a sin b, cos b):
// a pixel right is that right over scale_x, a pixel down that up over -scale_y.
TEST_P(PlaneMotionTest, APixelMotionMovesThePointAlongThePicturesOwnAxes) {
  const MotionCase c = GetParam();
  const double a = c.alfa * kPi / 180, b = c.beta * kPi / 180;
  const double sx = 500.0 / 600.0, sy = 505.0 / 606.0;
  const TPoint3D right{-std::sin(a), std::cos(a), 0};
  const TPoint3D up{-std::cos(a) * std::sin(b), -std::sin(a) * std::sin(b), std::cos(b)};
  const TPoint3D from{40, -75, 120};
  const TPoint3D want{from.x + c.dx / sx * right.x - c.dy / sy * up.x,
                      from.y + c.dx / sx * right.y - c.dy / sy * up.y,
                      from.z + c.dx / sx * right.z - c.dy / sy * up.z};
  const std::optional<TPoint3D> moved = MovedInPicturePlane(ViewOf(c.alfa, c.beta), from, c.dx, c.dy);
  ASSERT_TRUE(moved);
  EXPECT_NEAR(moved->x, want.x, 1e-9);
  EXPECT_NEAR(moved->y, want.y, 1e-9);
  EXPECT_NEAR(moved->z, want.z, 1e-9);
}

TEST_P(PlaneMotionTest, AShiftMotionMovesZAloneByItsPartAlongTheZAxissImage) {
  const MotionCase c = GetParam();
  const double b = c.beta * kPi / 180, sy = 505.0 / 606.0;
  // z's unit is cos b picture units up, scale_y cos b pixels up: only the
  // vertical motion counts, down lowering the point.
  const TPoint3D from{40, -75, 120};
  const std::optional<TPoint3D> moved = MovedAlongZ(ViewOf(c.alfa, c.beta), from, c.dx, c.dy);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->x, from.x);
  EXPECT_EQ(moved->y, from.y);
  EXPECT_NEAR(moved->z, from.z - c.dy / (sy * std::cos(b)), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Angles, PlaneMotionTest,
                         testing::Values(MotionCase{20, 30, 30, -20}, MotionCase{45, 40, -7, 13},
                                         MotionCase{89, 1, 50, 0}, MotionCase{1, 89, 0, -25},
                                         MotionCase{135, 30, 12, 9}, MotionCase{300, 60, -40, 5}));

TEST(PlaneMotionTest, AViewWithoutAWindowMovesNothing) {
  PictureView view = ViewOf(20, 30);
  view.scale_x = view.scale_y = 0;  // no window was set
  EXPECT_FALSE(MovedInPicturePlane(view, {1, 2, 3}, 5, 5));
  EXPECT_FALSE(MovedAlongZ(view, {1, 2, 3}, 5, 5));
}

TEST(NearestHandleTest, PicksTheNearestWithinTheRadiusAndTheFirstOfATie) {
  // Straight from the front (alfa 90 is not a view; use the matrix by hand):
  // x to the right, z up, y unseen; one unit a pixel.
  PictureView view;
  view.axon_matrix = {{1, 0}, {0, 0}, {0, 1}};
  view.scale_x = view.scale_y = 1;
  view.offset_x = 100;
  view.offset_y = 100;
  const std::vector<DataHandle> handles = {
      {{0, 0, 0}, {0, 0, 0}},  // pixel (100, 100)
      {{0, 0, 1}, {10, 0, 0}},  // (110, 100)
      {{0, 0, 2}, {0, 99, 0}},  // (100, 100) as well: the first wins
      {{0, 0, 3}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}},
  };
  EXPECT_EQ(NearestHandle(view, handles, {100, 100}, 8), 0u);
  EXPECT_EQ(NearestHandle(view, handles, {106, 100}, 8), 1u);
  EXPECT_EQ(NearestHandle(view, handles, {100, 108}, 8), 0u);  // on the radius
  EXPECT_EQ(NearestHandle(view, handles, {100, 109}, 8), std::nullopt);
  EXPECT_EQ(NearestHandle(view, handles, {94, 106}, 8), std::nullopt);  // 8.5 away
}

TEST(PixelDecimalsTest, AStepOfTheDecimalsIsNoWiderThanAPixel) {
  struct Case {
    double window_width;
    int decimals;
  };
  for (const Case c : {Case{600, 0}, Case{500, 0}, Case{499, 1}, Case{60, 1}, Case{0.6, 3},
                       Case{6e6, 0}, Case{6e-30, 15}}) {
    PictureView view;
    view.scale_x = view.scale_y = 500 / c.window_width;
    EXPECT_EQ(PixelDecimals(view), c.decimals) << c.window_width;
  }
}

TEST(TangentgridHandlesTest, TheCornersThenEachTangentsTipMovingItsVector) {
  const SurfaceModule& module = FindProgram("tangentgrid")->module;
  const SurfaceState state = StartState(module);
  const std::vector<DataHandle> handles = HandlesOf(module, state);
  ASSERT_EQ(handles.size(), 12u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(handles[k].cell, (DataCell{0, k / 2, k % 2}));
    EXPECT_EQ(handles[k].position, state.data[0].At(k / 2, k % 2));
  }
  // Each tangent cell once, its tip the corner plus or minus the vector.
  int seen[3][2][2] = {};
  for (std::size_t k = 4; k < handles.size(); ++k) {
    const DataHandle& h = handles[k];
    ASSERT_TRUE(h.cell.grid == 1 || h.cell.grid == 2);
    ++seen[h.cell.grid][h.cell.row][h.cell.column];
    const TPoint3D foot = state.data[0].At(h.cell.row, h.cell.column);
    const TPoint3D vector = state.data[std::size_t(h.cell.grid)].At(h.cell.row, h.cell.column);
    // A tangent at parameter 1 of its direction points on from the corner, at 0 back.
    const int at_one = h.cell.grid == 1 ? h.cell.row : h.cell.column;
    EXPECT_EQ(h.sign, at_one ? 1 : -1);
    EXPECT_EQ(h.position, (TPoint3D{foot.x + h.sign * vector.x, foot.y + h.sign * vector.y,
                                    foot.z + h.sign * vector.z}));
  }
  for (int g : {1, 2})
    for (int i : {0, 1})
      for (int j : {0, 1}) EXPECT_EQ(seen[g][i][j], 1) << g << i << j;
  // The built-in v-tangent at (0,0), (-100, 100, 200), drawn back from (-150, -150, 0).
  EXPECT_EQ(handles[4].position, (TPoint3D{-50, -250, -200}));
  EXPECT_FALSE(HandleOfCell(module, state, {3, 0, 0}));  // a twist is not drawn
}

TEST(DataHandlesTest, EveryPointOfEveryTableElsewhere) {
  for (const char* name : {"fournet", "netjoin", "edgeweave"}) {
    const SurfaceModule& module = FindProgram(name)->module;
    const SurfaceState state = StartState(module);
    const std::vector<DataHandle> handles = HandlesOf(module, state);
    std::size_t k = 0;
    for (int g = 0; g < int(state.data.size()); ++g)
      for (int i = 0; i < state.data[std::size_t(g)].rows; ++i)
        for (int j = 0; j < state.data[std::size_t(g)].columns; ++j, ++k) {
          ASSERT_LT(k, handles.size()) << name;
          EXPECT_EQ(handles[k].cell, (DataCell{g, i, j})) << name;
          EXPECT_EQ(handles[k].position, state.data[std::size_t(g)].At(i, j)) << name;
          EXPECT_EQ(handles[k].sign, 1);
        }
    EXPECT_EQ(handles.size(), k) << name;
  }
}

TEST(PickedMarkTest, APickedPointAddsItsSquareAndNothingElse) {
  const ProgramRecord& program = *FindProgram("fournet");
  const SurfaceState state = StartState(program.module);
  ViewState view{20, 30, -300, 300, -200, 406, {}};
  const Picture plain = DrawPicture(program, state, view, nullptr);
  view.construction.picked = DataCell{0, 1, 2};
  const Picture marked = DrawPicture(program, state, view, nullptr);
  ASSERT_EQ(marked.calls.size(), plain.calls.size() + 4);
  for (std::size_t k = 0; k < plain.calls.size(); ++k)
    EXPECT_EQ(marked.calls[k].points, plain.calls[k].points);
  // Four sides of a 12-pixel square about the point's pixel.
  const TDraw3D mapping = PictureMapping(marked.view);
  const PixelPos centre = mapping.PixelOf(state.data[0].At(1, 2));
  for (std::size_t k = plain.calls.size(); k < marked.calls.size(); ++k) {
    EXPECT_EQ(std::string(marked.calls[k].group), "picked");
    for (const TPoint3D& corner : marked.calls[k].points) {
      const PixelPos p = mapping.PixelOf(corner);
      EXPECT_EQ(std::abs(p.x - centre.x), 6);
      EXPECT_EQ(std::abs(p.y - centre.y), 6);
    }
  }
  view.construction.picked = DataCell{0, 9, 9};  // no such point: no mark
  EXPECT_EQ(DrawPicture(program, state, view, nullptr).calls.size(), plain.calls.size());
}

}  // namespace
