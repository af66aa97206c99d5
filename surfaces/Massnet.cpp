#include "Massnet.h"
#include "Graph3d/Extended.h"

#include <array>
#include <vector>

#include "BezierCubic.h"
#include "Graph3d/FloatFault.h"
#include "NetAndMesh.h"

namespace massnet {
namespace {

// The x and y of fournet's net, with heights of its own.
constexpr BezierNet kNet = {
    {{-150, -150, -100}, {-50, -150, 50}, {40, -150, 50}, {150, -150, -100}},
    {{-150, -30, 120}, {-50, -30, 150}, {40, -30, 150}, {150, -30, 130}},
    {{-150, 50, 80}, {-50, 50, 150}, {40, 50, 150}, {150, 50, 120}},
    {{-150, 150, -200}, {-50, 150, 50}, {40, 150, 50}, {150, 150, -200}},
};
constexpr Extended kWeightPerStep{0.01L};

// The denominator, formed afresh on every call.
double Denominator(const Weights& weights, double u, double v) {
  double sum = 0;
  for (int k = 0; k < 4; ++k)
    for (int l = 0; l < 4; ++l) sum += BezierBasis(k, u) * BezierBasis(l, v) * weights.w[k][l];
  return sum;
}

}  // namespace

// A spin value of 50 becomes 0.5. The product is formed in long double and rounded to double once,
// when it is stored.
Weights WeightsOf(const SurfaceState& state) {
  Weights weights;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      weights.w[i][j] = static_cast<double>(state.weights[i][j] * kWeightPerStep);
  return weights;
}

Net NetOf(const SurfaceState& state) {
  Net net;
  CopyGrid(state.data[0], net.at);
  return net;
}

// At u = v = 0 only the product for i = j = 0 is nonzero. With w[0][0] = 0.5 the denominator is
// 0.5 and the result 0.5 / 0.5 = 1, so the patch meets that corner point for any nonzero weight
// there.
double RationalBasis(const Weights& weights, int i, int j, double u, double v) {
  return CheckedDivide(BezierBasis(i, u) * BezierBasis(j, v) * weights.w[i][j],
                       Denominator(weights, u, v));
}

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

void SurfacePoint(const SurfaceState& state, TPoint3D& R, double u, double v) {
  const Weights weights = WeightsOf(state);
  const Net net = NetOf(state);
  R = TPoint3D{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      R.x += RationalBasis(weights, i, j, u, v) * net.at[i][j].x;
      R.y += RationalBasis(weights, i, j, u, v) * net.at[i][j].y;
      R.z += RationalBasis(weights, i, j, u, v) * net.at[i][j].z;
    }
}

namespace {

// The rational patch for a whole mesh: basis values once per grid value, the
// denominator and the sixteen rational basis values once per point, every
// operation as in SurfacePoint.
class RationalMesh {
 public:
  explicit RationalMesh(const SurfaceState& state) : weights_(WeightsOf(state)), net_(NetOf(state)) {}

  // Has to run before Row, which takes its number of points from the table filled here.
  void Columns(const std::vector<double>& v_values) {
    v_basis_.resize(v_values.size());
    for (std::size_t k = 0; k < v_values.size(); ++k)
      for (int j = 0; j < 4; ++j) v_basis_[k][j] = BezierBasis(j, v_values[k]);
  }

  // out needs room for one point per value given to Columns.
  void Row(double u, TPoint3D* out) const {
    double u_basis[4];
    for (int i = 0; i < 4; ++i) u_basis[i] = BezierBasis(i, u);
    for (std::size_t k = 0; k < v_basis_.size(); ++k) {
      const std::array<double, 4>& v_basis = v_basis_[k];
      // Summed in full before the second loop, since each of the sixteen terms is divided by the
      // complete sum.
      double denominator = 0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) denominator += u_basis[i] * v_basis[j] * weights_.w[i][j];
      TPoint3D R;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          const double basis =
              CheckedDivide(u_basis[i] * v_basis[j] * weights_.w[i][j], denominator);
          R.x += basis * net_.at[i][j].x;
          R.y += basis * net_.at[i][j].y;
          R.z += basis * net_.at[i][j].z;
        }
      out[k] = R;
    }
  }

 private:
  Weights weights_;
  Net net_;
  std::vector<std::array<double, 4>> v_basis_;
};

}  // namespace

std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state) {
  return ::EvaluateMesh(kMeshGrid, RationalMesh(state));
}

void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  const Net net = NetOf(state);
  DrawNetAndMesh(view, Alfa, Beta, net.at, NetLines{}, kNetAndMeshColors, RationalMesh(state));
  view.Repaint();
}

}  // namespace massnet
