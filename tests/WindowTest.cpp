/*
 * Checks how TDraw3D maps world coordinates to the pixels of a 500 x 505 image, how bad windows
 * and far-off points end in a FloatFault, and how the image is cleared. The fixture only sizes the
 * image, so a test must set a window before it asks for pixels. The parameterized fault cases
 * build a view of their own, and WindowTop is tested alone as a plain function.
 */
#include <gtest/gtest.h>

#include "Graph3d/Draw3D.h"
#include "Graph3d/FloatFault.h"
#include "Graph3d/WindowTop.h"

namespace {

class WindowTest : public testing::Test {
 protected:
  void SetUp() override { view.SetImageSize(500, 505); }
  TDraw3D view;
};

TEST_F(WindowTest, FournetWindowScalesAndOffsets) {
  // The world is 600 wide and 606 high, so 500 / 600 and 505 / 606 both give 5/6 and the two axes
  // share one scale.
  view.SetWindow(-300, 300, -200, 406);
  EXPECT_EQ(view.ScaleX, 5.0 / 6.0);
  EXPECT_EQ(view.ScaleY, 5.0 / 6.0);
  EXPECT_EQ(view.XToPixel(0), 250);
  // Rows count down from the top edge: (406 - 0) * 5/6 = 338.33, which rounds to 338.
  EXPECT_EQ(view.YToPixel(0), 338);
  EXPECT_EQ(view.XToPixel(300), 500);
  EXPECT_EQ(view.YToPixel(406), 0);
  EXPECT_EQ(view.XToPixel(-300), 0);
  EXPECT_EQ(view.YToPixel(-200), 505);
}

TEST_F(WindowTest, RoundsHalfToEven) {
  view.SetWindow(0, 500, 0, 505);  // one pixel per unit, no offset
  EXPECT_EQ(view.XToPixel(2.5), 2);
  EXPECT_EQ(view.XToPixel(3.5), 4);
  EXPECT_EQ(view.XToPixel(-2.5), -2);
  // The row is 505 - 502.5 = 2.5, a tie that goes to the even 2; the next line's 3.5 goes to 4.
  EXPECT_EQ(view.YToPixel(502.5), 2);
  EXPECT_EQ(view.YToPixel(501.5), 4);
}

TEST_F(WindowTest, PixelsBeyondThirtyTwoBitsAreInvalidOperations) {
  view.SetWindow(0, 500, 0, 505);
  // The range applies to the rounded value: .4 rounds down to the largest 32-bit integer and
  // passes, while .5 below ties to the even 2147483648 and faults.
  EXPECT_EQ(view.XToPixel(2147483647.4), 2147483647);
  EXPECT_EQ(view.XToPixel(-2147483648.0), -2147483647 - 1);
  for (double u : {2147483647.5, -2147483649.0, 1e300, double(HUGE_VAL), double(NAN)}) {
    try {
      view.XToPixel(u);
      ADD_FAILURE() << "no fault for " << u;
    } catch (const FloatFault& fault) {
      EXPECT_STREQ(fault.what(), kInvalidOperationText);
    }
  }
}

struct WindowFaultCase {
  const char* name;
  double x1, x2, y1, y2;
  const char* want;
};

// The overflows arise at different steps: 1e308 - (-1e308) is already beyond the largest double,
// whereas a width of 1e-307 is finite and only 500 / 1e-307 overflows.
const WindowFaultCase kWindowFaults[] = {
    {"ZeroWidth", 5, 5, 0, 1, kDivisionByZeroText},
    {"ZeroHeight", 0, 1, 3, 3, kDivisionByZeroText},
    {"InfiniteEdge", -HUGE_VAL, 1, 0, 1, kOverflowText},
    {"WidthOverflows", -1e308, 1e308, 0, 1, kOverflowText},
    {"ScaleOverflows", 0, 1e-307, 0, 1, kOverflowText},
};

void PrintTo(const WindowFaultCase& c, std::ostream* out) { *out << c.name; }

class WindowFaultTest : public testing::TestWithParam<WindowFaultCase> {};

TEST_P(WindowFaultTest, SetWindowReportsTheFault) {
  const WindowFaultCase& c = GetParam();
  TDraw3D view;
  view.SetImageSize(500, 505);
  try {
    view.SetWindow(c.x1, c.x2, c.y1, c.y2);
    ADD_FAILURE() << "no fault";
  } catch (const FloatFault& fault) {
    EXPECT_STREQ(fault.what(), c.want);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, WindowFaultTest, testing::ValuesIn(kWindowFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowTopTest, KeepsTheAreasAspectRatio) {
  // The height follows from the width: 800 * 505 / 500 = 808, and -400 + 808 = 408.
  EXPECT_EQ(WindowTop(-400, 400, -400, 500, 505), 408);
  EXPECT_EQ(WindowTop(-300, 300, -200, 500, 505), 406);
  EXPECT_DOUBLE_EQ(WindowTop(-1, 1, -1, 500, 505), 1.02);
  EXPECT_EQ(WindowTop(2, 2, -7, 500, 505), -7);  // zero width is no error here
  EXPECT_THROW(WindowTop(-1, 1, -1, 0, 505), FloatFault);
}

TEST(ClearImageTest, EveryPixelTakesTheColourInBlueGreenRedOrder) {
  TDraw3D view;
  view.SetImageSize(500, 505);
  view.ClearImage(1, 2, 3);
  const Raster& image = view.Image();
  for (int y : {0, 252, 504}) {
    const std::uint8_t* row = image.Row(y);
    for (int x : {0, 250, 499}) {
      EXPECT_EQ(row[3 * x], 3);
      EXPECT_EQ(row[3 * x + 1], 2);
      EXPECT_EQ(row[3 * x + 2], 1);
    }
  }
  // The image reference was taken before this second clear, so the loop also shows that the same
  // raster is painted over, here in full rather than at sample points.
  view.ClearImage(255, 255, 255);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      ASSERT_EQ(image.Pixel(x, y), (Rgb{255, 255, 255})) << x << "," << y;
}

}  // namespace
