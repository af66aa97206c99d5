#include "Anynet.h"
#include "Graph3d/Extended.h"

#include <array>
#include <type_traits>
#include <cmath>
#include <cstdlib>

#include "Graph3d/FloatFault.h"
#include "NetAndMesh.h"
#include "NetPoints.h"
#include "TensorPatch.h"
#include "BernsteinBasis.h"
#include "TensorProbe.h"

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

const PointGrid& NetGrid(const SurfaceState& state) { return state.data[0]; }

NetView NetOf(const SurfaceState& state) {
  const PointGrid& net = NetGrid(state);
  return {net.points.data(), std::size_t(net.rows), std::size_t(net.columns)};
}

}  // namespace

Extended Factorial(std::int32_t n) {
  // 25! is 2^22 times an odd number below 2^64: every factor up to it is exact.
  Extended product = 1;
  for (std::int32_t k = 2; k <= n; ++k) product *= k;
  return product;
}

std::int32_t Binomial(std::int32_t n, std::int32_t k) {
  const Extended quotient = (Factorial(n) / Factorial(n - k)) / Factorial(k);
  const Extended truncated = ExtendedTrunc(quotient);
  if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0))
    throw FloatFault(kInvalidOperationText);
  return static_cast<std::int32_t>(static_cast<double>(truncated));  // a whole number in range
}

Extended IntPower(double x, std::int32_t n) {
  Extended product = 1;
  for (std::int64_t k = std::llabs(static_cast<std::int64_t>(n)); k > 0; --k) product *= x;
  if (n >= 0) return product;
  if (product == 0) throw FloatFault(kDivisionByZeroText);
  return 1 / product;
}

namespace {

// The Bernstein basis of one degree, as the patch templates call it, with the
// degree's binomials taken once: rounded to 64 bits as Bernstein gives it, or
// left in extended precision.
template <class Value>
class BernsteinBasis {
 public:
  explicit BernsteinBasis(std::int32_t degree) : degree_(degree) {
    for (std::int32_t i = 0; i <= degree; ++i) binomials_[std::size_t(i)] = Binomial(degree, i);
  }
  Value operator()(std::size_t i, double t) const {
    const std::int32_t k = std::int32_t(i);
    if constexpr (std::is_same_v<Value, double>) {
      const double s = 1 - t;  // rounded to 64 bits before it is raised
      return static_cast<double>((IntPower(t, k) * binomials_[i]) * IntPower(s, degree_ - k));
    } else {
      return (IntPower(t, k) * binomials_[i]) * ExtendedPower(1 - static_cast<Extended>(t), degree_ - k);
    }
  }

 private:
  static Extended ExtendedPower(Extended x, std::int32_t n) {
    Extended product = 1;
    for (; n > 0; --n) product *= x;
    return product;
  }

  std::int32_t degree_;
  std::array<std::int32_t, kMaxDegree + 1> binomials_{};
};

}  // namespace

double Bernstein(std::int32_t n, std::int32_t i, double t) {
  return BernsteinBasis<double>(n)(std::size_t(i), t);
}

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

namespace {

template <class Value>
BernsteinBasis<Value> RowBasis(const SurfaceState& state) {
  return BernsteinBasis<Value>(NetGrid(state).rows - 1);
}
template <class Value>
BernsteinBasis<Value> ColumnBasis(const SurfaceState& state) {
  return BernsteinBasis<Value>(NetGrid(state).columns - 1);
}

// A net of the built-in size sums term by term with 64-bit basis values, as
// the program always has, so that its pictures stay exactly as they were. A
// net of another degree, of up to 676 terms a point, sums a row's columns
// once a row, its basis values too in extended precision: faster, and no
// less accurate than a general kernel's evaluation.
bool SumsTermByTerm(const SurfaceState& state) {
  return NetGrid(state).rows == 6 && NetGrid(state).columns == 6;
}

// Evaluates with the net's mesh evaluator.
template <class Use>
auto WithMesh(const SurfaceState& state, Use&& use) {
  if (SumsTermByTerm(state))
    return use(MakeTensorPatchMesh(NetOf(state), RowBasis<double>(state), ColumnBasis<double>(state)));
  return use(FactoredPatchMesh(NetOf(state), RowBasis<Extended>(state),
                               ColumnBasis<Extended>(state)));
}

}  // namespace

void SurfacePoint(const SurfaceState& state, TPoint3D& R, double u, double v) {
  if (SumsTermByTerm(state))
    TensorPatchPoint(R, NetOf(state), RowBasis<double>(state), ColumnBasis<double>(state), u, v);
  else
    FactoredPatchPoint(R, NetOf(state), RowBasis<Extended>(state),
                       ColumnBasis<Extended>(state), u, v);
}

std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state, const ParameterGrid& grid) {
  return WithMesh(state, [&grid](auto&& mesh) { return ::EvaluateMesh(grid, mesh); });
}

std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state) {
  return EvaluateMesh(state, kMeshGrid);
}

namespace {

constexpr const char* kBlendNames[kMaxDegree + 1] = {
    "B0",  "B1",  "B2",  "B3",  "B4",  "B5",  "B6",  "B7",  "B8",  "B9",  "B10", "B11", "B12",
    "B13", "B14", "B15", "B16", "B17", "B18", "B19", "B20", "B21", "B22", "B23", "B24", "B25"};

std::size_t BlendCount(const SurfaceState& state, bool along_u) {
  return std::size_t(along_u ? NetGrid(state).rows : NetGrid(state).columns);
}

void BlendValues(const SurfaceState& state, bool along_u, double t, double, double* out) {
  const std::size_t count = BlendCount(state, along_u);
  const BernsteinBasis<double> basis(std::int32_t(count - 1));  // its binomials once, not once a term
  for (std::size_t k = 0; k < count; ++k) out[k] = basis(k, t);
}

}  // namespace

const BlendFamily kBlends{"Bernstein polynomials of the net's degree", kBlendNames, BlendValues,
                          BlendCount};

ProbeResult Probe(const SurfaceState& state, double u, double v) {
  return TensorProbe(
      NetOf(state), RowBasis<double>(state), BernsteinForm, ColumnBasis<double>(state),
      BernsteinForm, [&state](TPoint3D& R, double pu, double pv) { SurfacePoint(state, R, pu, pv); }, u, v,
      [](int i, int j) { return NetLabel("P", i, j); });
}

std::vector<LabelledPoint> NetPoints(const SurfaceState& state) {
  std::vector<LabelledPoint> points;
  AppendLabelledNet(points, NetOf(state), "");
  return points;
}

void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  WithMesh(state, [&](auto&& mesh) {
    DrawNetAndMesh(view, Alfa, Beta, NetOf(state), NetLines{}, kNetAndMeshColors, mesh);
  });
  view.Repaint();
}

}  // namespace anynet
