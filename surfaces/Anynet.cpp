#include "Anynet.h"

#include <cstdlib>

#include "Graph3d/FloatFault.h"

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

double Bernstein(std::int32_t n, std::int32_t i, double t) {
  return BernsteinBasis<double>(n)(std::size_t(i), t);
}

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

// Here, where the power routine is, so that the sums of its terms inline it.
void Program::PatchPoint(TPoint3D& R, const TensorNet& net, double u, double v) {
  if (SumsTermByTerm(net))
    TensorPatchPoint(R, net.View(), ValuesU(net), ValuesV(net), u, v);
  else
    FactoredPatchPoint(R, net.View(), ExtendedValues(net.rows), ExtendedValues(net.columns), u, v);
}

std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state, const ParameterGrid& grid) {
  return Program::WithMesh(Program::Nets(state)[0],
                           [&grid](auto&& mesh) { return ::EvaluateMesh(grid, mesh); });
}

namespace {

constexpr const char* kBlendNames[kMaxDegree + 1] = {
    "B0",  "B1",  "B2",  "B3",  "B4",  "B5",  "B6",  "B7",  "B8",  "B9",  "B10", "B11", "B12",
    "B13", "B14", "B15", "B16", "B17", "B18", "B19", "B20", "B21", "B22", "B23", "B24", "B25"};

std::size_t BlendCount(const SurfaceState& state, bool along_u) {
  return std::size_t(along_u ? NetGrid(state).rows : NetGrid(state).columns);
}

// Every degree's basis, its binomials worked out once: the basis plot asks
// for a degree's functions at a hundred samples a step.
const BernsteinBasis<double>& BasisOfDegree(std::size_t degree) {
  static const auto kBases = [] {
    std::vector<BernsteinBasis<double>> bases;
    for (std::int32_t n = 0; n <= kMaxDegree; ++n) bases.emplace_back(n);
    return bases;
  }();
  return kBases[degree];
}

void BlendValues(const SurfaceState& state, bool along_u, double t, double, double* out) {
  const std::size_t count = BlendCount(state, along_u);
  const BernsteinBasis<double>& basis = BasisOfDegree(count - 1);
  for (std::size_t k = 0; k < count; ++k) out[k] = basis(k, t);
}

}  // namespace

const BlendFamily kBlends{"Bernstein polynomials of the net's degree", kBlendNames, {},
                          BlendValues, BlendCount};

void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  Patches::DrawNetAndMesh(view, Alfa, Beta, Program::Nets(state)[0], kNetAndMeshColors);
  view.Repaint();
}

}  // namespace anynet
