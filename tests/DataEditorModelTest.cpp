// The data editor's model without a face: what a typed cell, weight or size
// does to the data, and the tables' headers.
#include "Picture/DataEditorModel.h"

#include <gtest/gtest.h>

#include "Picture/DataEdits.h"
#include "ProgramTable/ProgramTable.h"
#include "surfaces/SurfaceModule.h"

namespace {

SurfaceData AnynetData() { return FindProgram("anynet")->module.BuiltInData(); }

TEST(DataEditorModelTest, TheHeadersNameEachCoordinateAndRow) {
  EXPECT_EQ(DataEditorModel::PointColumnHeader(0, 0), "0 x");
  EXPECT_EQ(DataEditorModel::PointColumnHeader(12, 2), "12 z");
  EXPECT_EQ(DataEditorModel::PointRowHeader(25), "row 25");
  EXPECT_EQ(DataEditorModel::WeightColumnHeader(3), "3");
  EXPECT_EQ(DataEditorModel::WeightRowHeader(1), "m1j");
  EXPECT_EQ(DataEditorModel::WeightLabel(1, 2), "weight m12");
}

TEST(DataEditorModelTest, ACellTypedChangesItsCoordinateAloneAndABadOneNothing) {
  DataEditorModel model;
  const SurfaceData data = AnynetData();
  const std::optional<SurfaceData> typed = model.WithCell(data, 0, 2, 3, 1, " -1.5e2 ");
  ASSERT_TRUE(typed);
  SurfaceData want = data;
  want[0].points[std::size_t(2 * want[0].columns + 3)].y = -150;
  EXPECT_EQ((*typed)[0].points, want[0].points);
  for (const char* bad : {"12abc", "", "inf", "0x10", "1e999"}) EXPECT_FALSE(model.WithCell(data, 0, 0, 0, 0, bad)) << bad;
  EXPECT_FALSE(model.WithCell(data, 1, 0, 0, 0, "1"));   // no second table
  EXPECT_FALSE(model.WithCell(data, 0, 6, 0, 0, "1"));   // no seventh row
  EXPECT_FALSE(model.WithCell(data, 0, 0, -1, 0, "1"));
  EXPECT_FALSE(model.WithCell(data, 0, 0, 0, 3, "1"));   // no fourth coordinate
}

TEST(DataEditorModelTest, AWeightIsAWholeNumberInRangeAtAWeightsPlace) {
  EXPECT_EQ(DataEditorModel::Weight(1, 1, "500"), 500);
  EXPECT_EQ(DataEditorModel::Weight(3, 0, "0"), 0);
  for (const char* bad : {"501", "-1", "2.5", "x"}) EXPECT_FALSE(DataEditorModel::Weight(0, 0, bad)) << bad;
  EXPECT_FALSE(DataEditorModel::Weight(4, 0, "1"));
  EXPECT_FALSE(DataEditorModel::Weight(0, -1, "1"));
}

// Resized and resized again from the net before the sizes changed: back at
// 6 x 6 it is that net; once the net is another, the next size is taken
// from it.
TEST(DataEditorModelTest, ResizingBackGivesTheNetBackUntilTheNetChanges) {
  DataEditorModel model;
  const SurfaceData data = AnynetData();
  std::optional<SurfaceData> now = model.Resized(data, 3, 2);
  ASSERT_TRUE(now);
  EXPECT_EQ((*now)[0].rows, 3);
  EXPECT_EQ((*now)[0].columns, 2);
  now = model.Resized(*now, 6, 6);
  ASSERT_TRUE(now);
  EXPECT_EQ((*now)[0].points, data[0].points);
  const std::optional<SurfaceData> small = model.Resized(*now, 3, 2);
  ASSERT_TRUE(small);
  const std::optional<SurfaceData> edited = model.WithCell(*small, 0, 1, 1, 2, "7");
  ASSERT_TRUE(edited);
  now = model.Resized(*edited, 6, 6);
  ASSERT_TRUE(now);
  EXPECT_EQ((*now)[0].points, Resampled((*edited)[0], 6, 6).points);  // from the edited 3 x 2 net
  EXPECT_NE((*now)[0].points, data[0].points);
  for (auto [rows, columns] : {std::pair{1, 3}, {27, 3}, {3, 1}, {3, 27}})
    EXPECT_FALSE(model.Resized(data, rows, columns)) << rows << " x " << columns;
}

}  // namespace
