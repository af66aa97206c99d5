#include "SurfaceData.h"

bool SameShape(const SurfaceData& a, const SurfaceData& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k].name != b[k].name || a[k].rows != b[k].rows || a[k].columns != b[k].columns ||
        a[k].points.size() != b[k].points.size())
      return false;
  return true;
}
