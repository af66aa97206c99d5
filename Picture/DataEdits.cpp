#include "DataEdits.h"

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CLocale.h"
#include "surfaces/ShortestText.h"
#include "ProgramTable/PanelLimits.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<double> CellNumber(std::string_view text) {
  const std::string number(Trimmed(text));
  // strtod would read hexadecimal and words ("inf"): a cell holds decimals.
  if (number.empty() || number.find_first_not_of("0123456789+-.eE") != std::string::npos)
    return std::nullopt;
  char* end = nullptr;
  const double value = ::strtod_l(number.c_str(), &end, CLocale());
  if (end != number.c_str() + number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> WeightCell(std::string_view text) {
  const std::optional<double> value = CellNumber(text);
  if (!value || *value != std::floor(*value) || *value < kWeightMin || *value > kWeightMax)
    return std::nullopt;
  return int(*value);
}

std::string CellText(double value) { return ShortestText(value); }

PointGrid Resampled(const PointGrid& grid, int rows, int columns) {
  PointGrid result{grid.name, rows, columns, {}};
  auto lerp = [](const TPoint3D& a, const TPoint3D& b, double t) {
    return TPoint3D{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  };
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const double s = double(i) * (grid.rows - 1) / (rows - 1);
      const double t = double(j) * (grid.columns - 1) / (columns - 1);
      const int i0 = std::min(int(s), grid.rows - 2), j0 = std::min(int(t), grid.columns - 2);
      const TPoint3D low = lerp(grid.At(i0, j0), grid.At(i0, j0 + 1), t - j0);
      const TPoint3D high = lerp(grid.At(i0 + 1, j0), grid.At(i0 + 1, j0 + 1), t - j0);
      result.points.push_back(lerp(low, high, s - i0));
    }
  return result;
}

double TypedCoordinate(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  // A double has at most 309 digits before the point.
  constexpr int kMaxDecimals = 20;
  char text[400];
  const locale_t was = ::uselocale(CLocale());
  std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, kMaxDecimals), value);
  ::uselocale(was);
  return CellNumber(text).value_or(value);
}
