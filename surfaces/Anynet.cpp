#include "Anynet.h"

#include <cmath>
#include <cstdlib>

#include "Graph3d/FloatFault.h"
#include "BasisFn.h"
#include "NetAndMesh.h"
#include "NetPoints.h"
#include "TensorPatch.h"
#include "TensorProbe.h"

namespace anynet {
namespace {

constexpr std::int32_t kDegree = 5;
using Net = TPoint3D[kDegree + 1][kDegree + 1];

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

Net ControlPoints{};  // zero until the first Start

}  // namespace

std::int32_t Factorial(std::int32_t n) {
  // Unsigned, so that an argument above 12 wraps instead of overflowing.
  std::uint32_t product = 1;
  for (std::int32_t k = 2; k <= n; ++k) product *= static_cast<std::uint32_t>(k);
  return static_cast<std::int32_t>(product);
}

std::int32_t Binomial(std::int32_t n, std::int32_t k) {
  const long double quotient = (static_cast<long double>(Factorial(n)) / Factorial(n - k)) /
                               static_cast<long double>(Factorial(k));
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

double Bernstein(std::int32_t i, double t) {
  const double s = 1 - t;  // rounded to 64 bits before it is raised
  return static_cast<double>((IntPower(t, i) * Binomial(kDegree, i)) * IntPower(s, kDegree - i));
}

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

void ReadParameters(const SurfaceData& data) { CopyGrid(data[0], ControlPoints); }

namespace {
using BernsteinFn = BasisFn<Bernstein>;

auto Mesh() { return MakeTensorPatchMesh(ControlPoints, BernsteinFn{}); }
}  // namespace

void SurfacePoint(TPoint3D& R, double u, double v) {
  TensorPatchPoint(R, ControlPoints, BernsteinFn{}, u, v);
}

std::vector<TPoint3D> EvaluateMesh() { return ::EvaluateMesh(kMeshGrid, Mesh()); }

ProbeResult Probe(double u, double v) {
  return TensorProbe(ControlPoints, kQuinticBezierBasis, SurfacePoint, u, v,
                     [](int i, int j) { return NetLabel("P", i, j); });
}

std::vector<LabelledPoint> NetPoints() {
  std::vector<LabelledPoint> points;
  AppendLabelledNet(points, ControlPoints, "");
  return points;
}

void DrawSurface(TDraw3D& view, double Alfa, double Beta) {
  DrawNetAndMesh(view, Alfa, Beta, ControlPoints, kNetAndMeshColors, Mesh());
  view.Repaint();
}

}  // namespace anynet
