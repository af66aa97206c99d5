#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "BernsteinBasis.h"
#include "BlendFamilies.h"
#include "Graph3d/Draw3D.h"
#include "Graph3d/Extended.h"
#include "SurfaceModule.h"
#include "TensorProgram.h"

// The Bezier patch of a net of any degree from 1 to 25 in each direction
// (degree 5 in both for the built-in 6 x 6 net), through general factorial,
// binomial and power routines, drawn with its net.
namespace anynet {

// n! in extended precision: exact up to 25!, far beyond any degree here.
Extended Factorial(std::int32_t n);
// (n! / (n - k)!) / k! in extended precision, truncated toward zero.
std::int32_t Binomial(std::int32_t n, std::int32_t k);
// x^n by repeated multiplication in extended precision; x^0 = 1, 0^0 included.
Extended IntPower(double x, std::int32_t n);
// The Bernstein polynomial of degree n and index i (0..n) at t.
double Bernstein(std::int32_t n, std::int32_t i, double t);

// The Bernstein basis of one degree through those routines, as the patch
// templates call it, with the degree's binomials taken once: rounded to 64
// bits as Bernstein gives it, or left in extended precision.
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
      return (IntPower(t, k) * binomials_[i]) *
             ExtendedPower(1 - static_cast<Extended>(t), degree_ - k);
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

// "net": 6 x 6 control points, rows blended by u; any size from 2 x 2 to
// 26 x 26 is taken.
const SurfaceData& BuiltInData();
void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
// The 21 x 21 grid of patch points as the draw step evaluates it, on
// another grid.
std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state, const ParameterGrid& grid);
// The Bernstein polynomials of the net's degrees, for the basis plot.
extern const BlendFamily kBlends;

// The patch: the state's net under the Bernstein polynomials of its degrees,
// both families of its net drawn, its probe's terms "P[i][j]".
inline constexpr const char* kNetNames[] = {"P"};
struct Program : NetLabels<kNetNames> {
  static std::array<TensorNet, 1> Nets(const SurfaceState& state) { return {NetOf(state.data[0])}; }
  static constexpr DerivativeFormFn kFormsU = BernsteinForm;
  static constexpr DerivativeFormFn kFormsV = BernsteinForm;
  static constexpr PlainDerivativeFormFn kPlainFormsU = PlainBernsteinForms;
  static constexpr PlainDerivativeFormFn kPlainFormsV = PlainBernsteinForms;
  static BernsteinBasis<double> ValuesU(const TensorNet& net) {
    return BernsteinBasis<double>(std::int32_t(net.rows) - 1);
  }
  static BernsteinBasis<double> ValuesV(const TensorNet& net) {
    return BernsteinBasis<double>(std::int32_t(net.columns) - 1);
  }
  static constexpr NetLines kNetLines{};

  // A net of the built-in size sums term by term with 64-bit basis values,
  // as the program always has, so that its pictures stay exactly as they
  // were. A net of another degree, of up to 676 terms a point, sums a row's
  // columns once a row, its basis values too in extended precision: faster,
  // and no less accurate than a general kernel's evaluation.
  static bool SumsTermByTerm(const TensorNet& net) { return net.rows == 6 && net.columns == 6; }

  // The patch point at (u, v), term by term: the reference for the mesh.
  static void PatchPoint(TPoint3D& R, const TensorNet& net, double u, double v);

  template <class Use>
  static auto WithMesh(const TensorNet& net, Use&& use) {
    if (SumsTermByTerm(net))
      return use(MakeTensorPatchMesh(net.View(), ValuesU(net), ValuesV(net)));
    return use(FactoredPatchMesh(net.View(), ExtendedValues(net.rows), ExtendedValues(net.columns)));
  }

 private:
  static BernsteinBasis<Extended> ExtendedValues(std::size_t count) {
    return BernsteinBasis<Extended>(std::int32_t(count) - 1);
  }
};
using Patches = TensorProgram<Program>;
// The net's points, labelled "ij".
inline constexpr const char* kPointPrefixes[] = {""};

// How a point is built, step by step (see PointConstruction.h).
PointConstruction ConstructPoint(const SurfaceState& state, int patch, double u, double v,
                                 ConstructOrder order);

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{Patches::Patch<0>()}},
    .Jets = Patches::Jets,
                                       .any_degree = true,
                                       .blends = &kBlends,
                                       .NetPoints = Patches::NetPoints<kPointPrefixes>,
                                       .ConstructPoint = ConstructPoint,
                                       .bezier_patches = true};

}  // namespace anynet
