#include "Massnet.h"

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
constexpr long double kWeightPerStep = 0.01L;

BezierNet ControlPoints{};  // zero until the first Start
double Weights[4][4]{};

// The denominator, formed afresh on every call.
double Denominator(double u, double v) {
  double sum = 0;
  for (int k = 0; k < 4; ++k)
    for (int l = 0; l < 4; ++l) sum += BezierBasis(k, u) * BezierBasis(l, v) * Weights[k][l];
  return sum;
}

}  // namespace

double RationalBasis(int i, int j, double u, double v) {
  return CheckedDivide(BezierBasis(i, u) * BezierBasis(j, v) * Weights[i][j], Denominator(u, v));
}

void ReadWeights(const WeightSpinValues& values) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) Weights[i][j] = static_cast<double>(values[i][j] * kWeightPerStep);
}

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

void ReadParameters(const SurfaceData& data) { CopyGrid(data[0], ControlPoints); }

const BezierNet& StoredNet() { return ControlPoints; }
double Weight(int i, int j) { return Weights[i][j]; }

void SurfacePoint(TPoint3D& R, double u, double v) {
  R = TPoint3D{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      R.x += RationalBasis(i, j, u, v) * ControlPoints[i][j].x;
      R.y += RationalBasis(i, j, u, v) * ControlPoints[i][j].y;
      R.z += RationalBasis(i, j, u, v) * ControlPoints[i][j].z;
    }
}

namespace {

// The rational patch for a whole mesh: basis values once per grid value, the
// denominator and the sixteen rational basis values once per point, every
// operation as in SurfacePoint.
class RationalMesh {
 public:
  void Columns(const std::vector<double>& v_values) {
    v_basis_.resize(v_values.size());
    for (std::size_t k = 0; k < v_values.size(); ++k)
      for (int j = 0; j < 4; ++j) v_basis_[k][j] = BezierBasis(j, v_values[k]);
  }

  void Row(double u, TPoint3D* out) const {
    double u_basis[4];
    for (int i = 0; i < 4; ++i) u_basis[i] = BezierBasis(i, u);
    for (std::size_t k = 0; k < v_basis_.size(); ++k) {
      const std::array<double, 4>& v_basis = v_basis_[k];
      double denominator = 0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) denominator += u_basis[i] * v_basis[j] * Weights[i][j];
      TPoint3D R;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          const double basis =
              CheckedDivide(u_basis[i] * v_basis[j] * Weights[i][j], denominator);
          R.x += basis * ControlPoints[i][j].x;
          R.y += basis * ControlPoints[i][j].y;
          R.z += basis * ControlPoints[i][j].z;
        }
      out[k] = R;
    }
  }

 private:
  std::vector<std::array<double, 4>> v_basis_;
};

}  // namespace

std::vector<TPoint3D> EvaluateMesh() { return ::EvaluateMesh(kMeshGrid, RationalMesh{}); }

void DrawSurface(TDraw3D& view, double Alfa, double Beta) {
  DrawNetAndMesh(view, Alfa, Beta, ControlPoints, kNetAndMeshColors, RationalMesh{});
  view.Repaint();
}

}  // namespace massnet
