#include "Massnet.h"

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

void ReadParameters() {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) ControlPoints[i][j] = kNet[i][j];
}

void SurfacePoint(TPoint3D& R, double u, double v) {
  R = TPoint3D{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      R.x += RationalBasis(i, j, u, v) * ControlPoints[i][j].x;
      R.y += RationalBasis(i, j, u, v) * ControlPoints[i][j].y;
      R.z += RationalBasis(i, j, u, v) * ControlPoints[i][j].z;
    }
}

void DrawSurface(TDraw3D& view, double Alfa, double Beta) {
  DrawNetAndMesh(view, Alfa, Beta, ControlPoints, kNetAndMeshColors, SurfacePoint);
  view.Repaint();
}

}  // namespace massnet
