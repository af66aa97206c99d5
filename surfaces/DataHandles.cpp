#include "DataHandles.h"

#include "SurfaceModule.h"

std::vector<DataHandle> HandlesOf(const SurfaceModule& module, const SurfaceState& state) {
  if (module.Handles) return module.Handles(state);
  std::vector<DataHandle> handles;
  for (int k = 0; k < int(state.data.size()); ++k) {
    const PointGrid& grid = state.data[std::size_t(k)];
    for (int i = 0; i < grid.rows; ++i)
      for (int j = 0; j < grid.columns; ++j) handles.push_back({{k, i, j}, grid.At(i, j)});
  }
  return handles;
}

std::optional<DataHandle> HandleOfCell(const SurfaceModule& module, const SurfaceState& state,
                                       DataCell cell) {
  for (const DataHandle& handle : HandlesOf(module, state))
    if (handle.cell == cell) return handle;
  return std::nullopt;
}
