/*
 * Tests how TDraw3D draws segments and polylines by its two routes: the Draw calls ink the
 * engine's own image, and the Pen calls hand each piece to a PenCanvas. The fixture attaches a pen
 * that only stores lines and a recorder that notes the calls, so each route can be checked apart.
 * Expected pixels come from the view's own projection or from a second engine set up the same way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Graph3d/Draw3D.h"
#include "Graph3d/ProjectionModes.h"
#include "Graph3d/Vector3D.h"
#include "RasterHelpers.h"

namespace {

struct PenLine {
  PixelPos from, to;
  std::uint32_t color;
  int width;
};

// Keeps the lines in the order they arrive and leaves the raster alone, so ink in the image can
// only come from the engine.
class FakePen : public PenCanvas {
 public:
  void Line(Raster&, PixelPos from, PixelPos to, std::uint32_t color, int width) override {
    lines.push_back({from, to, color, width});
  }
  std::vector<PenLine> lines;
};


// A fresh engine: 500 x 505 white image, one pixel per world unit centred on
// the origin, start angles.
class SegmentsTest : public testing::Test {
 protected:
  void SetUp() override {
    view.SetImageSize(500, 505);
    view.ClearImage(255, 255, 255);
    view.SetWindow(-250, 250, -252.5, 252.5);
    view.SetAxonometry(20, 30);
    view.SetPenCanvas(&pen);
    view.SetPenWidth(2);
    view.SetCallObserver(&recorder);
  }
  TDraw3D view;
  FakePen pen;
  CallRecorder recorder;
};

// The z axis is foreshortened by cos 30, the second start angle, and x and y are 0, so the segment
// stays in a single pixel column. Both end pixels are inked, hence the + 1 in the count.
TEST_F(SegmentsTest, VerticalSegmentRisesFromTheOriginsPixel) {
  view.SetWindow(-1, 1, -1, 1.02);  // 250 pixels per unit
  view.DrawSegment({0, 0, 0}, {0, 0, 1}, 0, 0, 200);
  const int column = view.XToPixel(0), bottom = view.YToPixel(0);
  const int top = view.YToPixel(std::cos(30 * M_PI / 180));
  EXPECT_EQ(column, 250);
  EXPECT_EQ(bottom - top, 217);  // 250 * cos 30 = 216.5, rounded to even ends
  EXPECT_EQ(CountInked(view.Image()), bottom - top + 1);
  for (int row = top; row <= bottom; ++row)
    EXPECT_EQ(view.Image().Pixel(column, row), (Rgb{0, 0, 200})) << row;
}

TEST_F(SegmentsTest, PolylineOfNPointsDrawsNMinusOneSegments) {
  TPointArray points{};
  for (int i = 0; i < 21; ++i) points[i] = TPoint3D{0, 10.0 * i, 0};  // along y, all inside
  view.DrawPolyline(points, 2, 0, 0, 200);
  const int one_segment = CountInked(view.Image());
  const PixelPos a = PixelPos{view.XToPixel(view.ProjectPoint(points[0]).u),
                              view.YToPixel(view.ProjectPoint(points[0]).v)};
  const PixelPos b = PixelPos{view.XToPixel(view.ProjectPoint(points[1]).u),
                              view.YToPixel(view.ProjectPoint(points[1]).v)};
  // A line inks one pixel per step along its longer axis, plus the starting one.
  EXPECT_EQ(one_segment, std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 1);

  view.ClearImage(255, 255, 255);
  view.DrawPolyline(points, 21, 0, 0, 200);
  TDraw3D single;
  single.SetImageSize(500, 505);
  single.ClearImage(255, 255, 255);
  single.SetWindow(-250, 250, -252.5, 252.5);
  single.SetAxonometry(20, 30);
  for (int i = 0; i < 20; ++i) single.DrawSegment(points[i], points[i + 1], 0, 0, 200);
  EXPECT_EQ(Bytes(view.Image()), Bytes(single.Image()));
}

// Points 0 and 1 differ and project inside the image, so a call that was not refused would leave a
// visible line. A refused call is not reported to the observer either.
TEST_F(SegmentsTest, CountsOutsideTwoTo801DrawNothing) {
  TPointArray points{};
  points[1] = TPoint3D{50, 50, 50};
  view.DrawPolyline(points, 1, 0, 0, 200);
  view.DrawPolyline(points, 802, 0, 0, 200);
  view.PenPolyline(points, 0, 0, 0, 200);
  EXPECT_EQ(CountInked(view.Image()), 0);
  EXPECT_TRUE(pen.lines.empty());
  EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(SegmentsTest, RasterDropsSegmentsLeavingTheImageWhilePenKeepsThem) {
  TPointArray points{};
  points[0] = TPoint3D{0, 0, 0};
  points[1] = TPoint3D{0, 0, 100};
  // It projects to a height of 1000 * cos 30 = 866, while the window ends at 252.5. The raster
  // leaves out the whole second segment rather than clipping it, so the ink equals that of the
  // first.
  points[2] = TPoint3D{0, 0, 1000};  // far above the top edge
  view.DrawPolyline(points, 3, 0, 0, 200);
  EXPECT_EQ(CountInked(view.Image()), view.YToPixel(0) - view.YToPixel(view.ProjectPoint(
                                                              points[1]).v) + 1);
  view.PenPolyline(points, 3, 0, 180, 0);
  ASSERT_EQ(pen.lines.size(), 2u);
  EXPECT_LT(pen.lines[1].to.y, 0);
}

TEST_F(SegmentsTest, PenColourIsPackedAndPenWidthPassedOn) {
  view.PenSegment({0, 0, 0}, {10, 0, 0}, 0, 180, 0);
  view.PenSegment({0, 0, 0}, {10, 0, 0}, 200, 0, 0);
  ASSERT_EQ(pen.lines.size(), 2u);
  // Red is in the lowest byte and green in the next: 180 * 256 = 46080.
  EXPECT_EQ(pen.lines[0].color, 46080u);
  EXPECT_EQ(pen.lines[1].color, 200u);
  EXPECT_EQ(pen.lines[0].width, 2);
}

TEST_F(SegmentsTest, ObserverSeesEachCallOnce) {
  TPointArray points{};
  view.DrawPolyline(points, 4, 1, 2, 3);
  view.PenPolyline(points, 3, 4, 5, 6);
  view.PenSegment({}, {1, 1, 1}, 7, 8, 9);
  ASSERT_EQ(recorder.Calls().size(), 3u);
  EXPECT_STREQ(recorder.Calls()[0].operation, "DrawPolyline");
  // Only the points asked for are recorded, not the whole array. Draw calls report a pen width of
  // 1 although the fixture set 2; Pen calls report the 2.
  EXPECT_EQ(recorder.Calls()[0].points.size(), 4u);
  EXPECT_EQ(recorder.Calls()[0].pen_width, 1);
  EXPECT_STREQ(recorder.Calls()[1].operation, "PenPolyline");
  EXPECT_EQ(recorder.Calls()[1].color, (Rgb{4, 5, 6}));
  EXPECT_EQ(recorder.Calls()[1].pen_width, 2);
  EXPECT_STREQ(recorder.Calls()[2].operation, "PenSegment");
  EXPECT_EQ(recorder.Calls()[2].points[1], (TPoint3D{1, 1, 1}));
}

TEST_F(SegmentsTest, SphericalModeDrawsTwentyPiecesOnTheEyesSphere) {
  view.ProjMode = kSphericalMode;
  view.Eye = TPoint3D{0, 0, 3};
  view.PenSegment({-1, 0, 0}, {1, 0, 0}, 200, 0, 0);
  ASSERT_EQ(pen.lines.size(), 20u);
  // Each piece must start at the pixel where the last one ended, or the curve would show gaps.
  for (int k = 0; k + 1 < 20; ++k) {
    EXPECT_EQ(pen.lines[k].to.x, pen.lines[k + 1].from.x);
    EXPECT_EQ(pen.lines[k].to.y, pen.lines[k + 1].from.y);
  }
  EXPECT_EQ(view.SegPoints[0], (TPoint3D{-1, 0, 0}));
  EXPECT_NEAR(view.SegPoints[20].x, 1, 1e-15);
  // SegPoints holds the 21 points along the straight segment and PolyPoints their places on the
  // sphere, here at distance 2 from the eye.
  for (int k = 0; k < 21; ++k)
    EXPECT_NEAR(VecLength(VecSub(view.Eye, view.PolyPoints[k])), 2, 1e-12) << k;
}

// In spherical mode each segment refills PolyPoints, the very array passed in here. Unless the
// caller's points are kept first, the second segment would start from points on the sphere.
TEST_F(SegmentsTest, SphericalPolylineDrawsTheCallersPointsThoughItOverwritesTheBuffer) {
  const TPoint3D filled[] = {{-100, 0, 0}, {0, 100, 0}, {100, 0, 0}};
  for (int k = 0; k < 3; ++k) view.PolyPoints[k] = filled[k];
  view.ProjMode = kSphericalMode;
  view.Eye = TPoint3D{0, 0, 300};
  view.DrawPolyline(view.PolyPoints, 3, 0, 0, 200);

  TDraw3D reference;
  reference.SetImageSize(500, 505);
  reference.ClearImage(255, 255, 255);
  reference.SetWindow(-250, 250, -252.5, 252.5);
  reference.SetAxonometry(20, 30);
  reference.ProjMode = kSphericalMode;
  reference.Eye = view.Eye;
  reference.DrawSegment(filled[0], filled[1], 0, 0, 200);
  reference.DrawSegment(filled[1], filled[2], 0, 0, 200);
  // Without this check, two blank images would compare as equal and the test would pass.
  EXPECT_GT(CountInked(reference.Image()), 0);
  EXPECT_EQ(CountInked(view.Image()), CountInked(reference.Image()));
  for (int y = 0; y < 505; ++y)
    for (int x = 0; x < 500; ++x)
      ASSERT_EQ(view.Image().Pixel(x, y), reference.Image().Pixel(x, y)) << x << "," << y;
}

}  // namespace
