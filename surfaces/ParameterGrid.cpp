#include "ParameterGrid.h"

std::vector<double> GridValues(const ParameterGrid& grid, std::size_t max_count) {
  std::vector<double> values;
  for (double t = 0; grid.Contains(t) && values.size() < max_count; t += grid.step)
    values.push_back(t);
  return values;
}
