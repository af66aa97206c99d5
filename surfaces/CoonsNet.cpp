#include "CoonsNet.h"

#include "SurfaceModule.h"

std::vector<DataHandle> CoonsNetHandles(const SurfaceState& state) {
  return TableHandles(state, kCoonsNetScale);
}

std::vector<LabelledPoint> AsThePatchUsesThem(std::vector<LabelledPoint> points) {
  for (LabelledPoint& p : points) p.point = Times(1 / kCoonsNetScale, p.point);
  return points;
}
