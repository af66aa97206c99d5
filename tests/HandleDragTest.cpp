// The rule of a control point taken by hand, without a face: which press
// takes a point, where a motion from the press puts it (against the
// projection worked out by hand), and that the press stays the reference.
#include "Picture/HandleDrag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Picture/PanelInput.h"
#include "ProgramTable/ProgramTable.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// fournet at Start: angles 20 and 30, the window -300..300 x -200..406, a
// pixel 1.2 units each way.
struct Fournet {
  Fournet()
      : program(*FindProgram("fournet")),
        state(ReadState(program, StartInput(program), program.module.BuiltInData())),
        shown(DrawPicture(program, state, ReadView(StartInput(program)), nullptr).view) {}
  PixelPos PixelOf(const TPoint3D& p) const { return PictureMapping(shown).PixelOf(p); }
  // The point moved by (dx, dy) pixels in the plane through it parallel to
  // the picture: right is (-sin a, cos a, 0), up (-cos a sin b, -sin a sin b, cos b).
  static TPoint3D MovedByHand(const TPoint3D& p, double dx, double dy) {
    const double a = 20 * kPi / 180, b = 30 * kPi / 180;
    const double across = dx * 1.2, up = -dy * 1.2;
    return {std::round(p.x - across * std::sin(a) - up * std::cos(a) * std::sin(b)),
            std::round(p.y + across * std::cos(a) - up * std::sin(a) * std::sin(b)),
            std::round(p.z + up * std::cos(b))};
  }
  const ProgramRecord& program;
  SurfaceState state;
  PictureView shown;
};

TEST(HandleDragTest, APressWithinThePickRadiusTakesTheNearestPointAndOneBeyondNone) {
  const Fournet f;
  const PixelPos at = f.PixelOf(f.state.data[0].At(1, 1));
  HandleDrag drag;
  EXPECT_EQ(drag.Press(f.program.module, f.state, f.shown, {at.x + 3, at.y - 2}), (DataCell{0, 1, 1}));
  EXPECT_TRUE(drag.Held());
  // The point's own pixel is rounded, by half a pixel at most.
  EXPECT_EQ(drag.Press(f.program.module, f.state, f.shown, {at.x + HandleDrag::kPickRadius - 1, at.y}),
            (DataCell{0, 1, 1}));
  EXPECT_EQ(drag.Press(f.program.module, f.state, f.shown, {at.x + HandleDrag::kPickRadius + 1, at.y}),
            std::nullopt);
  EXPECT_FALSE(drag.Held());  // a press that takes nothing lets the last point go
  EXPECT_EQ(drag.Moved(30, -20, false), std::nullopt);
}

TEST(HandleDragTest, AMotionMovesThePointInThePicturePlaneOrAlongZFromThePress) {
  const Fournet f;
  const TPoint3D p11 = f.state.data[0].At(1, 1);
  const PixelPos at = f.PixelOf(p11);
  HandleDrag drag;
  ASSERT_TRUE(drag.Press(f.program.module, f.state, f.shown, at));
  const std::optional<SurfaceData> moved = drag.Moved(30, -20, false);
  ASSERT_TRUE(moved);
  EXPECT_EQ((*moved)[0].At(1, 1), Fournet::MovedByHand(p11, 30, -20));
  EXPECT_EQ((*moved)[0].At(1, 2), f.state.data[0].At(1, 2));
  // Every motion counts from the press: back there, the data as it was.
  EXPECT_EQ((*drag.Moved(0, 0, false))[0].points, f.state.data[0].points);
  const TPoint3D up = (*drag.Moved(17, -40, true))[0].At(1, 1);
  EXPECT_EQ(up.x, p11.x);
  EXPECT_EQ(up.y, p11.y);
  EXPECT_EQ(up.z, std::round(p11.z + 40 * 1.2 / std::cos(30 * kPi / 180)));
  drag.Release();
  EXPECT_FALSE(drag.Held());
  EXPECT_EQ(drag.Moved(30, -20, false), std::nullopt);
}

TEST(HandleDragTest, APointIsTakableWhereThePictureShowsThePoints) {
  SurfaceModule module;
  module.data_points_drawn = false;
  EXPECT_FALSE(HandleDrag::Takable(module, false));
  EXPECT_TRUE(HandleDrag::Takable(module, true));
  module.data_points_drawn = true;
  EXPECT_TRUE(HandleDrag::Takable(module, false));
}

}  // namespace
