#include "TensorProbe.h"

void SetTensorDerivatives(ProbeResult& result, NetView net, DerivativeFormFn along_u,
                          DerivativeFormFn along_v, double u, double v) {
  std::vector<Channels<3>> grid;
  for (std::size_t i = 0; i < net.rows; ++i)
    for (std::size_t j = 0; j < net.columns; ++j) {
      const TPoint3D& P = net.At(i, j);
      grid.push_back({P.x, P.y, P.z});
    }
  const DerivativeForm fu[3] = {along_u(net.rows, 0, u), along_u(net.rows, 1, u),
                                along_u(net.rows, 2, u)};
  const DerivativeForm fv[3] = {along_v(net.columns, 0, v), along_v(net.columns, 1, v),
                                along_v(net.columns, 2, v)};
  DifferenceTable<3> table(grid, net.columns);
  auto derivative = [&](int in_u, int in_v) {
    const Channels<3> d = TensorDerivative(table, net.columns, fu[in_u], fv[in_v], in_u >= in_v);
    return TPoint3D{static_cast<double>(d[0]), static_cast<double>(d[1]), static_cast<double>(d[2])};
  };
  result.du = derivative(1, 0);
  result.dv = derivative(0, 1);
  result.duu = derivative(2, 0);
  result.duv = derivative(1, 1);
  result.dvv = derivative(0, 2);
  SetNormal(result);
}
