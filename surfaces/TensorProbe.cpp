#include "TensorProbe.h"

namespace {

// A direction's forms of order 0 up to the jet's order.
struct Forms {
  Forms(DerivativeFormFn forms, std::size_t count, double t, int up_to) {
    for (int k = 0; k <= up_to; ++k) order[k] = forms(count, k, t);
  }
  DerivativeForm order[3];
};

// The derivative of order (in_u, in_v) of the table's sum.
template <std::size_t N>
Channels<N> Derivative(DifferenceTable<N>& table, std::size_t columns, const Forms& u,
                       const Forms& v, int in_u, int in_v) {
  return TensorDerivative(table, columns, u.order[in_u], v.order[in_v], in_u >= in_v);
}

// A point of extended-precision coordinates and the arithmetic of the
// quotient rule on it.
struct Vector {
  Extended x, y, z;
};
Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector operator*(Extended s, const Vector& a) { return {s * a.x, s * a.y, s * a.z}; }
Vector operator/(const Vector& a, Extended d) { return {a.x / d, a.y / d, a.z / d}; }
TPoint3D Stored(const Vector& a) {
  return {static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(a.z)};
}


std::vector<Channels<3>> PointChannels(NetView net) {
  std::vector<Channels<3>> grid;
  for (std::size_t i = 0; i < net.rows; ++i)
    for (std::size_t j = 0; j < net.columns; ++j) {
      const TPoint3D& P = net.At(i, j);
      grid.push_back({P.x, P.y, P.z});
    }
  return grid;
}

std::vector<Channels<4>> WeightedChannels(NetView net, const std::vector<double>& weights) {
  std::vector<Channels<4>> grid;
  for (std::size_t i = 0; i < net.rows; ++i)
    for (std::size_t j = 0; j < net.columns; ++j) {
      const Extended w = weights[i * net.columns + j];
      const TPoint3D& P = net.At(i, j);
      grid.push_back({w * P.x, w * P.y, w * P.z, w});
    }
  return grid;
}

}  // namespace

void SetDerivatives(ProbeResult& result, const SurfaceJet& jet) {
  result.du = jet.du;
  result.dv = jet.dv;
  result.duu = jet.duu;
  result.duv = jet.duv;
  result.dvv = jet.dvv;
  SetNormal(result);
}

TensorJets::TensorJets(NetView net, DerivativeFormFn along_u, DerivativeFormFn along_v)
    : rows_(net.rows), columns_(net.columns), along_u_(along_u), along_v_(along_v) {
  polynomial_.emplace(PointChannels(net), net.columns);
}

TensorJets::TensorJets(NetView net, const std::vector<double>& weights, DerivativeFormFn along_u,
                       DerivativeFormFn along_v)
    : rows_(net.rows), columns_(net.columns), along_u_(along_u), along_v_(along_v) {
  rational_.emplace(WeightedChannels(net, weights), net.columns);
}

SurfaceJet TensorJets::At(double u, double v, JetOrder order) {
  const int up_to = static_cast<int>(order);
  const Forms fu(along_u_, rows_, u, up_to), fv(along_v_, columns_, v, up_to);
  SurfaceJet jet{};
  if (polynomial_) {
    auto derivative = [&](int in_u, int in_v) {
      const Channels<3> d = Derivative(*polynomial_, columns_, fu, fv, in_u, in_v);
      return Stored({d[0], d[1], d[2]});
    };
    jet.point = derivative(0, 0);
    if (order == JetOrder::kPoint) return jet;
    jet.du = derivative(1, 0);
    jet.dv = derivative(0, 1);
    if (order == JetOrder::kFirst) return jet;
    jet.duu = derivative(2, 0);
    jet.duv = derivative(1, 1);
    jet.dvv = derivative(0, 2);
    return jet;
  }
  struct Homogeneous {
    Vector n;
    Extended d;
  };
  auto derivative = [&](int in_u, int in_v) {
    const Channels<4> h = Derivative(*rational_, columns_, fu, fv, in_u, in_v);
    return Homogeneous{{h[0], h[1], h[2]}, h[3]};
  };
  const Homogeneous h = derivative(0, 0);
  const Extended d = h.d;
  const Vector S = h.n / d;
  jet.point = Stored(S);
  if (order == JetOrder::kPoint) return jet;
  const Homogeneous h_u = derivative(1, 0), h_v = derivative(0, 1);
  const Vector S_u = (h_u.n - h_u.d * S) / d;
  const Vector S_v = (h_v.n - h_v.d * S) / d;
  jet.du = Stored(S_u);
  jet.dv = Stored(S_v);
  if (order == JetOrder::kFirst) return jet;
  const Homogeneous h_uu = derivative(2, 0), h_uv = derivative(1, 1), h_vv = derivative(0, 2);
  jet.duu = Stored((h_uu.n - 2 * h_u.d * S_u - h_uu.d * S) / d);
  jet.duv = Stored((h_uv.n - h_v.d * S_u - h_u.d * S_v - h_uv.d * S) / d);
  jet.dvv = Stored((h_vv.n - 2 * h_v.d * S_v - h_vv.d * S) / d);
  return jet;
}

void SetTensorDerivatives(ProbeResult& result, NetView net, DerivativeFormFn along_u,
                          DerivativeFormFn along_v, double u, double v) {
  SetDerivatives(result, TensorJets(net, along_u, along_v).At(u, v));
}

void SetRationalTensorDerivatives(ProbeResult& result, NetView net,
                                  const std::vector<double>& weights, DerivativeFormFn along_u,
                                  DerivativeFormFn along_v, double u, double v) {
  SetDerivatives(result, TensorJets(net, weights, along_u, along_v).At(u, v));
}
