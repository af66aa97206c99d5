#include "Subdivision.h"

#include <stdexcept>

#include "SurfaceModule.h"

namespace {

// A level's point (row i, column j) of a level with `columns` columns.
const ConstructedPoint& At(const ConstructionStep& step, std::size_t columns, std::size_t i,
                           std::size_t j) {
  return step.points[i * columns + j];
}

void Append(SchemeNet& net, const ConstructedPoint& point, bool weighted) {
  net.points.push_back(point.point);
  if (weighted) net.weights.push_back(point.weight);
}

}  // namespace

SplitNets SideNets(const PointConstruction& construction, bool along_u) {
  const std::vector<ConstructionStep>& steps = construction.steps;
  if (steps.size() < 2 || steps[0].points.size() <= steps[1].points.size())
    throw std::invalid_argument("a construction without a level to split at");
  // Each level along the parameter has one row (or column) fewer than the last.
  const std::size_t count = steps[0].points.size(), across = count - steps[1].points.size();
  const std::size_t rows = along_u ? count / across : across, columns = along_u ? across : count / across;
  const std::size_t degree = (along_u ? rows : columns) - 1;
  if (steps.size() < degree + 1) throw std::invalid_argument("a construction cut short");
  const bool weighted = construction.weighted;
  SplitNets halves{{rows, columns, {}, {}}, {rows, columns, {}, {}}};
  // The first half's row r is level r's first row, the second half's row r
  // level (degree - r)'s last (columns alike along v).
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t j = 0; j < columns; ++j) {
      const std::size_t r = along_u ? i : j;
      const std::size_t first_columns = along_u ? columns : columns - r;
      Append(halves.first, At(steps[r], first_columns, along_u ? 0 : i, along_u ? j : 0), weighted);
      const std::size_t level = degree - r;
      const std::size_t second_columns = along_u ? columns : columns - level;
      Append(halves.second, At(steps[level], second_columns, along_u ? r : i, along_u ? j : r), weighted);
    }
  return halves;
}

SplitNets SplitPatch(const SurfaceModule& module, const SurfaceState& state, int patch, double t,
                     bool along_u) {
  if (!module.bezier_patches || !module.ConstructPoint || patch < 0 || patch >= module.patch_count)
    throw std::invalid_argument("no Bezier patch to split here");
  // The other parameter is never cut before the levels read: any value does.
  const PointConstruction construction =
      module.ConstructPoint(state, patch, along_u ? t : 0.5, along_u ? 0.5 : t,
                            along_u ? ConstructOrder::kUFirst : ConstructOrder::kVFirst);
  return SideNets(construction, along_u);
}
