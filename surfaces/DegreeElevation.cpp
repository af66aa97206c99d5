#include "DegreeElevation.h"

namespace {

TPoint3D Blend(double a, const TPoint3D& p, const TPoint3D& q) {
  const double b = 1 - a;
  return {a * p.x + b * q.x, a * p.y + b * q.y, a * p.z + b * q.z};
}

}  // namespace

PointGrid ElevatedNet(const PointGrid& net, bool along_u) {
  const int rows = along_u ? net.rows + 1 : net.rows, columns = along_u ? net.columns : net.columns + 1;
  const int count = along_u ? net.rows : net.columns;  // n + 1
  PointGrid elevated{net.name, rows, columns, {}};
  elevated.points.reserve(std::size_t(rows * columns));
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const int k = along_u ? i : j;  // the index that grows
      const auto old = [&](int index) { return along_u ? net.At(index, j) : net.At(i, index); };
      if (k == 0)
        elevated.points.push_back(old(0));
      else if (k == count)
        elevated.points.push_back(old(count - 1));
      else
        elevated.points.push_back(Blend(double(k) / count, old(k - 1), old(k)));
    }
  return elevated;
}
