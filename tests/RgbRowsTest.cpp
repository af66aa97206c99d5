// A raster row in the order files and the canvas take: red, green, blue
// (and an opaque alpha), from the raster's blue, green, red.
#include "Picture/RgbRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RgbRowsTest, ARowComesOutRedGreenBlueWithAlphaWhereAsked) {
  Raster image;
  image.SetSize(2, 2, {9, 9, 9});
  StorePixel(image.Row(1), 0, {1, 2, 3});
  StorePixel(image.Row(1), 1, {250, 0, 7});
  std::vector<std::uint8_t> rgb(6, 0), rgba(8, 0);
  PutRgbRow(image, 1, rgb.data(), false);
  PutRgbRow(image, 1, rgba.data(), true);
  EXPECT_EQ(rgb, (std::vector<std::uint8_t>{1, 2, 3, 250, 0, 7}));
  EXPECT_EQ(rgba, (std::vector<std::uint8_t>{1, 2, 3, 255, 250, 0, 7, 255}));
  PutRgbRow(image, 0, rgb.data(), false);
  EXPECT_EQ(rgb, (std::vector<std::uint8_t>(6, 9)));
}

}  // namespace
