// What a data editor's cells and sizes mean (Picture/DataEdits.h), on the
// desktop and in the page: cases written out with the values they stand for.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "Picture/DataEdits.h"

namespace {

TEST(DataEditsTest, ACellIsAFiniteDecimalOrNothing) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"600", 600.0},   {" -1.5e2 ", -150.0}, {"+.5", 0.5},      {"5.", 5.0},     {"1E-3", 0.001},
      {"\t7\n", 7.0},   {"-0", -0.0},         {"12abc", {}},     {"", {}},        {"   ", {}},
      {"inf", {}},      {"-infinity", {}},    {"nan", {}},       {"0x10", {}},    {"1e999", {}},
      {"--1", {}},      {"1 2", {}},          {"1,5", {}},       {".", {}},       {"e5", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CellNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(DataEditsTest, AWeightIsAWholeNumberFromZeroToFiveHundred) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"0", 0},     {"500", 500}, {" 250 ", 250}, {"1e2", 100}, {"501", {}},
               {"-1", {}},   {"2.5", {}},  {"x", {}},      {"", {}},     {"nan", {}}};
  for (const auto& c : cases) EXPECT_EQ(WeightCell(c.text), c.value) << '"' << c.text << '"';
}

// A cell holds the shortest text that reads back: a value dragged or typed
// to two decimals shows them, not the double's seventeen digits.
TEST(DataEditsTest, ACellShowsTheShortestTextThatReadsBack) {
  EXPECT_EQ(CellText(-150), "-150");
  EXPECT_EQ(CellText(0.1), "0.1");
  EXPECT_EQ(CellText(-170.05), "-170.05");
  EXPECT_EQ(CellText(1e21), "1e+21");
  EXPECT_EQ(CellNumber(CellText(1.0 / 3)), 1.0 / 3);
}

// A 2 x 2 net resampled to 3 x 3 puts the new points at the edges' and the
// face's midpoints; to 2 x 2 again, the corners come back.
TEST(DataEditsTest, ResamplingInterpolatesInTheIndexSpace) {
  const PointGrid corners{"net", 2, 2, {{0, 0, 0}, {0, 4, 8}, {2, 0, 4}, {2, 4, 0}}};
  const PointGrid fine = Resampled(corners, 3, 3);
  ASSERT_EQ(fine.rows, 3);
  ASSERT_EQ(fine.columns, 3);
  EXPECT_EQ(fine.name, "net");
  EXPECT_EQ(fine.At(0, 1), (TPoint3D{0, 2, 4}));
  EXPECT_EQ(fine.At(1, 0), (TPoint3D{1, 0, 2}));
  EXPECT_EQ(fine.At(1, 1), (TPoint3D{1, 2, 3}));
  EXPECT_EQ(fine.At(2, 2), (TPoint3D{2, 4, 0}));
  EXPECT_EQ(Resampled(fine, 2, 2).points, corners.points);
  const PointGrid row = Resampled(corners, 2, 5);
  EXPECT_EQ(row.At(1, 1), (TPoint3D{2, 1, 3}));
}

}  // namespace

TEST(DataEditsTest, AMovedCoordinateIsWhatTypingItsDecimalsGives) {
  EXPECT_EQ(TypedCoordinate(1.23456, 2), 1.23);
  EXPECT_EQ(TypedCoordinate(-7.891, 1), -7.9);
  EXPECT_EQ(TypedCoordinate(150.4, 0), 150);
  EXPECT_EQ(TypedCoordinate(0.1 + 0.2, 3), 0.3);  // the typed text's value, not the sum's
  EXPECT_EQ(TypedCoordinate(HUGE_VAL, 2), HUGE_VAL);
}
