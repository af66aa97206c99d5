/*
 * Checks which pixels a line sets by drawing it on a fresh white image and collecting every pixel
 * that is no longer white. Fixed cases compare that set with one written out by hand, and random
 * lines are held to rules on count and ends. Both are drawn from either end, since the order of
 * the ends must not matter. Other tests cover the byte order and lines that leave the image.
 */
#include "Graph3d/RasterLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using PixelSet = std::set<std::pair<int, int>>;
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{10, 20, 30};

Raster WhiteImage(int width = 500, int height = 505) {
  Raster image;
  image.SetSize(width, height);
  image.Clear(kWhite);
  return image;
}

PixelSet InkedPixels(const Raster& image) {
  PixelSet pixels;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (!(image.Pixel(x, y) == kWhite)) pixels.insert({x, y});
  return pixels;
}

// Starts from a new image each time, so the set holds this line's pixels alone.
PixelSet Drawn(PixelPos a, PixelPos b) {
  Raster image = WhiteImage();
  RasterLine(image, a, b, kInk);
  return InkedPixels(image);
}

struct LineCase {
  const char* name;
  PixelPos from, to;
  PixelSet want;
};

// Where the line passes midway between two rows, the pixel stays in the row it had, going from the
// left. At x = 1 ShallowDown is at y = 0.5 and keeps 0, ShallowUp is at 1.5 and keeps 2.
const LineCase kLineCases[] = {
    {"SinglePoint", {7, 9}, {7, 9}, {{7, 9}}},
    {"ShallowDown", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    {"ShallowUpZeroDecisionStays", {0, 2}, {4, 0}, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
    {"SteepDown", {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
    {"SteepUp", {0, 5}, {2, 0}, {{0, 5}, {0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}},
    {"VerticalDown",
     {10, 10},
     {10, 20},
     {{10, 10}, {10, 11}, {10, 12}, {10, 13}, {10, 14}, {10, 15}, {10, 16}, {10, 17}, {10, 18},
      {10, 19}, {10, 20}}},
    {"Horizontal", {3, 4}, {6, 4}, {{3, 4}, {4, 4}, {5, 4}, {6, 4}}},
    {"DiagonalDown", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
    {"DiagonalUp", {1, 4}, {4, 1}, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}},
    {"LastPixels", {499, 504}, {497, 504}, {{497, 504}, {498, 504}, {499, 504}}},
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class RasterLineCaseTest : public testing::TestWithParam<LineCase> {};

TEST_P(RasterLineCaseTest, SetsExactlyThePixelsInEitherOrder) {
  const LineCase& c = GetParam();
  EXPECT_EQ(Drawn(c.from, c.to), c.want);
  EXPECT_EQ(Drawn(c.to, c.from), c.want);
}

INSTANTIATE_TEST_SUITE_P(Classes, RasterLineCaseTest, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RasterLineTest, WritesBlueGreenRedBytes) {
  Raster image = WhiteImage(4, 4);
  RasterLine(image, {1, 2}, {1, 2}, Rgb{1, 2, 3});
  // Three bytes a pixel, so column 1 starts at byte 3.
  const std::uint8_t* pixel = image.Row(2) + 3;
  EXPECT_EQ(pixel[0], 3);
  EXPECT_EQ(pixel[1], 2);
  EXPECT_EQ(pixel[2], 1);
}

TEST(RasterLineTest, DropsTheWholeLineWhenAnEndIsOutside) {
  // Columns run from 0 to 499 and rows from 0 to 504, so 500 and 505 are the first values outside.
  // The last line crosses the whole image and must still leave no pixel: lines are dropped, not
  // clipped.
  const std::pair<PixelPos, PixelPos> outside[] = {
      {{10, 10}, {500, 10}}, {{10, 10}, {10, 505}}, {{-1, 10}, {10, 10}},
      {{10, -1}, {10, 10}},  {{500, 505}, {0, 0}},
  };
  for (const auto& [a, b] : outside) {
    EXPECT_TRUE(Drawn(a, b).empty()) << a.x << "," << a.y << " to " << b.x << "," << b.y;
  }
}

// Random lines inside the image: max(dx, |dy|) + 1 pixels, both ends, one per
// major-axis step, the same set whichever end comes first.
TEST(RasterLineTest, RandomLinesHaveOnePixelPerMajorStep) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> column(0, 499), row(0, 504);
  for (int k = 0; k < 300; ++k) {
    const PixelPos a{column(random), row(random)};
    const PixelPos b{column(random), row(random)};
    const PixelSet pixels = Drawn(a, b);
    const int major = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    // A set counts a pixel once, so this is the number of distinct pixels: (0, 0) to (4, 2) gives
    // max(4, 2) + 1 = 5.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(major) + 1);
    EXPECT_EQ(pixels.count({a.x, a.y}), 1u);
    EXPECT_EQ(pixels.count({b.x, b.y}), 1u);
    EXPECT_EQ(Drawn(b, a), pixels);
  }
}

}  // namespace
