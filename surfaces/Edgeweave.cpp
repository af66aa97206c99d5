#include "Edgeweave.h"
#include "Graph3d/Extended.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "IsoCurves.h"
#include "PictureOpening.h"
#include "Real48.h"

namespace edgeweave {
namespace {

constexpr Extended kTwoPi{6.283185307179586477L};
constexpr ParameterGrid kBoundaryGrid{0.02, false};  // kCurveGrid's 51 values, t <= 1 + step
constexpr TPoint3D kCorners[2][2] = {{{-0.5, -0.5, 0.5}, {-0.5, 0.5, -0.5}},
                                     {{0.5, -0.5, -0.5}, {0.5, 0.5, -0.5}}};
constexpr Rgb kSurfaceColor{200, 0, 0};
constexpr int kBoundaryPenWidth = 3;

// The four boundary curves' points for one surface point.
struct Boundary {
  // These are references, so the four points must outlive the Boundary; SurfacePoint passes it as
  // a temporary while its own locals hold them.
  const TPoint3D& u0;
  const TPoint3D& v1;
  const TPoint3D& u1;
  const TPoint3D& v0;
};

TPoint3D Stored(Extended x, Extended y, Extended z) {
  return TPoint3D{static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
}

// CurveV0's constants: the same every call, worked out once.
struct CurveV0Constants {
  CurveV0Constants() {
    const Extended e = ExtendedExp(1);
    const Extended c1 = 1 / e;
    c2 = 2 / (ExtendedExp(1) - c1);
    c3 = 2 / (ExtendedExp(2) - 1);
  }
  Extended c2, c3;
};

const CurveV0Constants& V0Constants() {
  static const CurveV0Constants kConstants;
  return kConstants;
}

using CurveFn = void (*)(TPoint3D&, double);
constexpr CurveFn kCurves[] = {CurveU0, CurveV1, CurveV0, CurveU1};

// The boundary curves at the values the mesh and the pen walk, worked out
// once: they depend on nothing a picture is given, and every point of the
// curved two is an exponential or a cosine, which in the page's arithmetic
// cost most of its picture.
class WalkedCurves {
 public:
  WalkedCurves() : t_(GridValues(kBoundaryGrid, kPointArraySize)) {
    for (std::size_t c = 0; c < std::size(kCurves); ++c)
      for (const double t : t_) kCurves[c](points_[c].emplace_back(), t);
  }
  // The curve's point at t: from the table when t is a walked value.
  void At(CurveFn curve, double t, TPoint3D& R) const {
    const auto at = std::lower_bound(t_.begin(), t_.end(), t);
    const auto c = std::find(std::begin(kCurves), std::end(kCurves), curve) - std::begin(kCurves);
    if (at != t_.end() && *at == t)
      R = points_[std::size_t(c)][std::size_t(at - t_.begin())];
    else
      curve(R, t);
  }

 private:
  std::vector<double> t_;
  std::vector<TPoint3D> points_[std::size(kCurves)];
};

const WalkedCurves& Walked() {
  static const WalkedCurves kWalked;
  return kWalked;
}

// One coordinate of the patch, accumulated in extended precision in the
// order of the blending formula and stored once.
double Blend(const Corners& corners, double u, double v, const Boundary& b,
             double TPoint3D::*c) {
  const TPoint3D &Corner00 = corners.at[0][0], &Corner01 = corners.at[0][1];
  const TPoint3D &Corner10 = corners.at[1][0], &Corner11 = corners.at[1][1];
  const Extended U = u, V = v;
  Extended sum = (-(Corner00.*c) * (1 - U)) * (1 - V);
  sum += (1 - V) * (b.v0.*c);
  sum -= (U * (Corner10.*c)) * (1 - V);
  sum += (1 - U) * (b.u0.*c);
  sum += (b.u1.*c) * U;
  sum -= ((1 - U) * (Corner01.*c)) * V;
  sum += (b.v1.*c) * V;
  sum -= ((Corner11.*c) * U) * V;
  return static_cast<double>(sum);
}

TPoint3D Blend(const Corners& corners, double u, double v, const Boundary& b) {
  return TPoint3D{Blend(corners, u, v, b, &TPoint3D::x), Blend(corners, u, v, b, &TPoint3D::y),
                  Blend(corners, u, v, b, &TPoint3D::z)};
}

// The patch for a whole mesh: each boundary curve once per grid value, and
// the products that depend on u alone once per row. Every product and sum is
// the one Blend forms, in its order and precision, so the points are Blend's
// to the bit.
class BoundaryCurveMesh {
 public:
  explicit BoundaryCurveMesh(const Corners& corners) : corners_(corners) {}

  void Columns(const std::vector<double>& v_values) {
    columns_.resize(v_values.size());
    for (std::size_t k = 0; k < v_values.size(); ++k) {
      Column& column = columns_[k];
      column.v = v_values[k];
      column.one_minus_v = 1 - static_cast<Extended>(column.v);
      Walked().At(CurveU0, column.v, column.u0);
      Walked().At(CurveU1, column.v, column.u1);
    }
  }

  void Row(double u, TPoint3D* out) const {
    const Extended U = u, one_minus_u = 1 - U;
    TPoint3D curve_v1, curve_v0;
    Walked().At(CurveV1, u, curve_v1);
    Walked().At(CurveV0, u, curve_v0);
    // One coordinate at a time: the row keeps five extended-precision factors
    // at hand instead of fifteen, and neighbouring points' sums, independent
    // chains, overlap.
    const TPoint3D &Corner00 = corners_.at[0][0], &Corner01 = corners_.at[0][1];
    const TPoint3D &Corner10 = corners_.at[1][0], &Corner11 = corners_.at[1][1];
    for (double TPoint3D::*coordinate : {&TPoint3D::x, &TPoint3D::y, &TPoint3D::z}) {
      const Extended c00 = -(Corner00.*coordinate) * one_minus_u;
      const Extended c10 = U * (Corner10.*coordinate);
      const Extended c01 = one_minus_u * (Corner01.*coordinate);
      const Extended c11 = (Corner11.*coordinate) * U;
      const double v0c = curve_v0.*coordinate, v1c = curve_v1.*coordinate;
      for (std::size_t k = 0; k < columns_.size(); ++k) {
        const Column& column = columns_[k];
        const Extended V = column.v, one_minus_v = column.one_minus_v;
        Extended sum = c00 * one_minus_v;
        sum += one_minus_v * v0c;
        sum -= c10 * one_minus_v;
        sum += one_minus_u * (column.u0.*coordinate);
        sum += (column.u1.*coordinate) * U;
        sum -= c01 * V;
        sum += v1c * V;
        sum -= c11 * V;
        out[k].*coordinate = static_cast<double>(sum);
      }
    }
  }

 private:
  struct Column {
    double v;
    Extended one_minus_v;
    TPoint3D u0, u1;
  };
  Corners corners_;
  std::vector<Column> columns_;
};

struct BoundaryCurve {
  CurveFn curve;
  Rgb color;
};
constexpr BoundaryCurve kBoundaryCurves[] = {
    {CurveU0, {255, 0, 0}},
    {CurveV1, {0, 128, 0}},
    {CurveV0, {96, 0, 64}},
    {CurveU1, {160, 160, 0}},
};

}  // namespace

void CurveU0(TPoint3D& R, double t) {
  const Extended T = RoundToReal48(t);
  R = Stored(-0.5, T - 0.5, 0.5 - T);
}

void CurveV1(TPoint3D& R, double t) {
  const Extended T = RoundToReal48(t);
  R = Stored(T - 0.5, 0.5, -0.5 * ExtendedCos(kTwoPi * T));
}

void CurveU1(TPoint3D& R, double t) {
  const Extended T = RoundToReal48(t);
  R = Stored(0.5, T - 0.5, -0.5);
}

void CurveV0(TPoint3D& R, double t) {
  const Extended T = RoundToReal48(t);
  const Extended a = ExtendedExp(1 - 2 * T) * V0Constants().c2 - 1;
  R = Stored(T - 0.5, -0.5, (a - V0Constants().c3) * 0.5);
}

// The curve is a straight line, so its slope is the same for any parameter and its second
// derivative is zero.
CurveSlopes CurveU0Slopes(double) { return {{0, 1, -1}, {0, 0, 0}}; }

CurveSlopes CurveV1Slopes(double t) {
  const Extended T = RoundToReal48(t);
  const Extended pi = kTwoPi / 2;
  return {Stored(1, 0, pi * ExtendedSin(kTwoPi * T)), Stored(0, 0, kTwoPi * pi * ExtendedCos(kTwoPi * T))};
}

CurveSlopes CurveU1Slopes(double) { return {{0, 1, 0}, {0, 0, 0}}; }

CurveSlopes CurveV0Slopes(double t) {
  const Extended T = RoundToReal48(t);
  const Extended e = ExtendedExp(1 - 2 * T) * V0Constants().c2;
  return {Stored(1, 0, -e), Stored(0, 0, 2 * e)};
}

Corners CornersOf(const SurfaceState& state) {
  // The state's first grid must be at least 2 x 2. Its points are copied out, so the result does
  // not depend on the state staying alive.
  const PointGrid& grid = state.data[0];
  return {{{grid.At(0, 0), grid.At(0, 1)}, {grid.At(1, 0), grid.At(1, 1)}}};
}

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("corners", kCorners)};
  return kData;
}

void SurfacePoint(const SurfaceState& state, TPoint3D& R, double u, double v) {
  TPoint3D u0, v1, u1, v0;
  // Edges of constant u run along v and edges of constant v along u, hence the crossed arguments.
  // Rounding to 6-byte reals happens inside the curves only; Blend weighs them with u and v as
  // passed.
  CurveU0(u0, v);
  CurveV1(v1, u);
  CurveU1(u1, v);
  CurveV0(v0, u);
  R = Blend(CornersOf(state), u, v, Boundary{u0, v1, u1, v0});
}

std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state) {
  // The leading :: names the general grid evaluator rather than this namespace's function of the
  // same name.
  return ::EvaluateMesh(kCurveGrid, BoundaryCurveMesh(CornersOf(state)));
}

void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  OpenPicture(view, Alfa, Beta);
  TPointArray curve_points{};
  DrawIsoCurves(view, kCurveGrid, curve_points, kSurfaceColor, BoundaryCurveMesh(CornersOf(state)));
  view.SetPenWidth(kBoundaryPenWidth);
  view.SetCallGroup("boundary curves");
  view.DU = kBoundaryGrid.step;
  for (const BoundaryCurve& boundary : kBoundaryCurves) {
    const auto n = static_cast<std::uint16_t>(
        WalkGrid(kBoundaryGrid, view.U, kPointArraySize,
                 [&](std::size_t k) { Walked().At(boundary.curve, view.U, curve_points[k]); }));
    const Rgb c = boundary.color;
    view.PenPolyline(curve_points, n, c.red, c.green, c.blue);
  }
  view.Repaint();
}

}  // namespace edgeweave
