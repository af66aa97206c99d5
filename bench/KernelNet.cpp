#include "KernelNet.h"

#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

SurfaceData KernelNet() {
  PointGrid net{"net", kKernelNetPoints, kKernelNetPoints, {}};
  for (int i = 0; i < kKernelNetPoints; ++i)
    for (int j = 0; j < kKernelNetPoints; ++j)
      net.points.push_back({i * 20.0 - 250, j * 20.0 - 250,
                            100 * std::sin(i * 0.7) * std::cos(j * 0.5) + 3 * i - 2 * j});
  return {net};
}

Handle(Geom_BezierSurface) KernelSurface(const PointGrid& net) {
  TColgp_Array2OfPnt poles(1, net.rows, 1, net.columns);
  for (int i = 0; i < net.rows; ++i)
    for (int j = 0; j < net.columns; ++j) {
      const TPoint3D& p = net.At(i, j);
      poles(i + 1, j + 1) = gp_Pnt(p.x, p.y, p.z);
    }
  return new Geom_BezierSurface(poles);
}
