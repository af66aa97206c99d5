#include "DataHandles.h"

#include "SurfaceModule.h"

std::vector<DataHandle> TableHandles(const SurfaceState& state, double scale) {
  std::vector<DataHandle> handles;
  for (int k = 0; k < int(state.data.size()); ++k) {
    const PointGrid& grid = state.data[std::size_t(k)];
    for (int i = 0; i < grid.rows; ++i)
      for (int j = 0; j < grid.columns; ++j) {
        const TPoint3D& p = grid.At(i, j);
        handles.push_back({{k, i, j}, scale == 1 ? p : Times(1 / scale, p), 1, scale});
      }
  }
  return handles;
}

std::vector<DataHandle> HandlesOf(const SurfaceModule& module, const SurfaceState& state) {
  return module.Handles ? module.Handles(state) : TableHandles(state);
}

std::optional<DataHandle> HandleOfCell(const SurfaceModule& module, const SurfaceState& state,
                                       DataCell cell) {
  for (const DataHandle& handle : HandlesOf(module, state))
    if (handle.cell == cell) return handle;
  return std::nullopt;
}
