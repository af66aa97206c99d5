#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "surfaces/SurfaceData.h"

// The data editor of both faces, as a model: a table a point table with x,
// y and z of every point by row and column, and massnet's weights; what a
// typed cell, weight or size does; the tables' headers and the editor's
// texts. The faces show the tables and pass what is typed here.
class DataEditorModel {
 public:
  static constexpr int kCoordinates = 3;  // a point's x, y and z side by side
  static constexpr int kWeightSide = 4;   // the weights' rows and columns

  static constexpr const char* kTitle = "Edit data";
  static constexpr const char* kRowsText = "Rows";
  static constexpr const char* kColumnsText = "Columns";
  static constexpr const char* kResetText = "Reset to built-in data";
  static constexpr const char* kWeightsName = "weights";

  // A point table's column headers ("2 y": column 2's y) and row headers
  // ("row 3"); the weights' ("0" .. "3", "m0j" .. "m3j").
  static std::string PointColumnHeader(int column, int coordinate);
  static std::string PointRowHeader(int row);
  static std::string WeightColumnHeader(int column);
  static std::string WeightRowHeader(int row);
  // A weight cell's name, for one who cannot see the table ("weight m12").
  static std::string WeightLabel(int row, int column);

  // The data with a point's coordinate (0 x, 1 y, 2 z) typed; none (nothing
  // changes) where the text is not a number or there is no such cell.
  std::optional<SurfaceData> WithCell(const SurfaceData& data, int table, int row, int column,
                                      int coordinate, std::string_view text);
  // A weight typed: its value, or none where it is not a whole number in the
  // weights' range or there is no such weight.
  static std::optional<int> Weight(int row, int column, std::string_view text);
  // The data with a net of any degree resized; none where a size is out of
  // range. Each size is resampled from the net as it was before the sizes
  // were changed, so that going back gives that net back; once the net is
  // another than the last resize made (a cell typed, a point dragged, a
  // scene opened, a reset), the next size is taken from it.
  std::optional<SurfaceData> Resized(const SurfaceData& data, int rows, int columns);

 private:
  std::optional<PointGrid> resize_source_;
  std::optional<PointGrid> resized_;
};
