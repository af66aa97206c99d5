#include "Anynet.h"

#include <cmath>
#include <cstdlib>

#include "Graph3d/FloatFault.h"
#include "NetAndMesh.h"
#include "TensorPatch.h"

namespace anynet {
namespace {

using Net = TPoint3D[6][6];

// x runs with the column, y with the row, both from -250 to 250.
constexpr Net kNet = {
    {{-250, -250, 50}, {-150, -250, 200}, {-50, -250, 300}, {50, -250, 300}, {150, -250, 200},
     {250, -250, -90}},
    {{-250, -150, 150}, {-150, -150, 150}, {-50, -150, 250}, {50, -150, 200}, {150, -150, 150},
     {250, -150, 100}},
    {{-250, -50, 100}, {-150, -50, 220}, {-50, -50, 300}, {50, -50, 350}, {150, -50, 280},
     {250, -50, 200}},
    {{-250, 50, 20}, {-150, 50, 100}, {-50, 50, 130}, {50, 50, 130}, {150, 50, 100},
     {250, 50, 70}},
    {{-250, 150, -30}, {-150, 150, 40}, {-50, 150, 80}, {50, 150, 100}, {150, 150, 80},
     {250, 150, 0}},
    {{-250, 250, -200}, {-150, 250, -50}, {-50, 250, 0}, {50, 250, -30}, {150, 250, -100},
     {250, 250, -250}},
};

// Zero until the first Start, of the built-in size.
PointGrid ControlPoints{"net", 6, 6, std::vector<TPoint3D>(36)};

NetView Stored() {
  return {ControlPoints.points.data(), std::size_t(ControlPoints.rows),
          std::size_t(ControlPoints.columns)};
}

}  // namespace

long double Factorial(std::int32_t n) {
  // 25! is 2^22 times an odd number below 2^64: every factor up to it is exact.
  long double product = 1;
  for (std::int32_t k = 2; k <= n; ++k) product *= k;
  return product;
}

std::int32_t Binomial(std::int32_t n, std::int32_t k) {
  const long double quotient = (Factorial(n) / Factorial(n - k)) / Factorial(k);
  const long double truncated = std::trunc(quotient);
  if (!(truncated >= -2147483648.0L && truncated <= 2147483647.0L))
    throw FloatFault(kInvalidOperationText);
  return static_cast<std::int32_t>(truncated);
}

long double IntPower(double x, std::int32_t n) {
  long double product = 1;
  for (std::int64_t k = std::llabs(static_cast<std::int64_t>(n)); k > 0; --k) product *= x;
  if (n >= 0) return product;
  if (product == 0) throw FloatFault(kDivisionByZeroText);
  return 1 / product;
}

double Bernstein(std::int32_t n, std::int32_t i, double t) {
  const double s = 1 - t;  // rounded to 64 bits before it is raised
  return static_cast<double>((IntPower(t, i) * Binomial(n, i)) * IntPower(s, n - i));
}

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

void ReadParameters(const SurfaceData& data) { ControlPoints = data[0]; }

namespace {

// The Bernstein basis of one degree, as the patch templates call it.
struct BernsteinOfDegree {
  std::int32_t degree;
  double operator()(std::size_t i, double t) const {
    return Bernstein(degree, std::int32_t(i), t);
  }
};

BernsteinOfDegree RowBasis() { return {ControlPoints.rows - 1}; }
BernsteinOfDegree ColumnBasis() { return {ControlPoints.columns - 1}; }

auto Mesh() { return MakeTensorPatchMesh(Stored(), RowBasis(), ColumnBasis()); }

}  // namespace

void SurfacePoint(TPoint3D& R, double u, double v) {
  TensorPatchPoint(R, Stored(), RowBasis(), ColumnBasis(), u, v);
}

std::vector<TPoint3D> EvaluateMesh() { return ::EvaluateMesh(kMeshGrid, Mesh()); }

void DrawSurface(TDraw3D& view, double Alfa, double Beta) {
  DrawNetAndMesh(view, Alfa, Beta, Stored(), kNetAndMeshColors, Mesh());
  view.Repaint();
}

}  // namespace anynet
