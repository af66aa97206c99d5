#include "WebDataEditor.h"

#include "Picture/DataEdits.h"
#include "ProgramTable/PanelLimits.h"

namespace {
bool SameGrid(const PointGrid& a, const PointGrid& b) {
  if (a.rows != b.rows || a.columns != b.columns) return false;
  for (std::size_t k = 0; k < a.points.size(); ++k)
    if (a.points[k].x != b.points[k].x || a.points[k].y != b.points[k].y || a.points[k].z != b.points[k].z)
      return false;
  return true;
}
}  // namespace

bool WebDataEditor::SetCell(int table, int row, int column, int coordinate, const std::string& text) {
  SurfaceData data = panel_.Data();
  if (table < 0 || std::size_t(table) >= data.size() || coordinate < 0 || coordinate > 2) return false;
  PointGrid& grid = data[std::size_t(table)];
  if (row < 0 || row >= grid.rows || column < 0 || column >= grid.columns) return false;
  const std::optional<double> value = CellNumber(text);
  if (!value) return false;
  TPoint3D& point = grid.points[std::size_t(row * grid.columns + column)];
  (coordinate == 0 ? point.x : coordinate == 1 ? point.y : point.z) = *value;
  return panel_.SetData(std::move(data));
}

bool WebDataEditor::SetWeight(int row, int column, const std::string& text) {
  if (!panel_.Program().settings.weight_grid || row < 0 || row > 3 || column < 0 || column > 3)
    return false;
  const std::optional<int> value = WeightCell(text);
  if (!value) return false;
  panel_.SetWeight(row, column, *value);
  return true;
}

bool WebDataEditor::Resize(int rows, int columns) {
  if (!panel_.Program().module.any_degree || rows < kMinNetPoints || rows > kMaxNetPoints ||
      columns < kMinNetPoints || columns > kMaxNetPoints)
    return false;
  // Each size is resampled from the net as it was before the sizes were
  // changed, so that going back gives that net back.
  SurfaceData data = panel_.Data();
  if (!resize_source_ || !resized_ || !SameGrid(*resized_, data[0])) resize_source_ = data[0];
  data[0] = Resampled(*resize_source_, rows, columns);
  resized_ = data[0];
  return panel_.SetData(std::move(data));
}

void WebDataEditor::ResetToBuiltIn() { panel_.SetData(panel_.Program().module.BuiltInData()); }
