#include "DataEditorModel.h"

#include "DataEdits.h"
#include "ProgramTable/PanelLimits.h"

namespace {

const char* const kAxes[DataEditorModel::kCoordinates] = {"x", "y", "z"};

bool SameGrid(const PointGrid& a, const PointGrid& b) {
  if (a.rows != b.rows || a.columns != b.columns) return false;
  for (std::size_t k = 0; k < a.points.size(); ++k)
    if (a.points[k].x != b.points[k].x || a.points[k].y != b.points[k].y || a.points[k].z != b.points[k].z)
      return false;
  return true;
}

}  // namespace

std::string DataEditorModel::PointColumnHeader(int column, int coordinate) {
  return std::to_string(column) + " " + kAxes[coordinate];
}
std::string DataEditorModel::PointRowHeader(int row) { return std::string("row ").append(std::to_string(row)); }
std::string DataEditorModel::WeightColumnHeader(int column) { return std::to_string(column); }
std::string DataEditorModel::WeightRowHeader(int row) {
  return std::string("m").append(std::to_string(row)).append("j");
}
std::string DataEditorModel::WeightLabel(int row, int column) {
  return std::string("weight m").append(std::to_string(row)).append(std::to_string(column));
}

std::optional<SurfaceData> DataEditorModel::WithCell(const SurfaceData& data, int table, int row,
                                                     int column, int coordinate, std::string_view text) {
  if (table < 0 || std::size_t(table) >= data.size() || coordinate < 0 || coordinate >= kCoordinates)
    return std::nullopt;
  const PointGrid& grid = data[std::size_t(table)];
  if (row < 0 || row >= grid.rows || column < 0 || column >= grid.columns) return std::nullopt;
  const std::optional<double> value = CellNumber(text);
  if (!value) return std::nullopt;
  SurfaceData typed = data;
  TPoint3D& point = typed[std::size_t(table)].points[std::size_t(row * grid.columns + column)];
  (coordinate == 0 ? point.x : coordinate == 1 ? point.y : point.z) = *value;
  return typed;
}

std::optional<int> DataEditorModel::Weight(int row, int column, std::string_view text) {
  if (row < 0 || row >= kWeightSide || column < 0 || column >= kWeightSide) return std::nullopt;
  return WeightCell(text);
}

std::optional<SurfaceData> DataEditorModel::Resized(const SurfaceData& data, int rows, int columns) {
  if (data.empty() || rows < kMinNetPoints || rows > kMaxNetPoints || columns < kMinNetPoints ||
      columns > kMaxNetPoints)
    return std::nullopt;
  SurfaceData resized = data;
  if (!resize_source_ || !resized_ || !SameGrid(*resized_, data[0])) resize_source_ = data[0];
  resized[0] = Resampled(*resize_source_, rows, columns);
  resized_ = resized[0];
  return resized;
}
