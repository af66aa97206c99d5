#include "Edgeweave.h"

#include <cmath>
#include <vector>

#include "IsoCurves.h"
#include "PictureOpening.h"
#include "Real48.h"

namespace edgeweave {
namespace {

constexpr long double kTwoPi = 6.283185307179586477L;
constexpr ParameterGrid kMeshGrid{0.02, true};      // 51 values, t < 1 + step
constexpr ParameterGrid kBoundaryGrid{0.02, false};  // the same 51, t <= 1 + step
constexpr Rgb kSurfaceColor{200, 0, 0};
constexpr int kBoundaryPenWidth = 3;

TPoint3D Corner00, Corner01, Corner10, Corner11;  // zero until the first Start
TPoint3D BoundaryU0, BoundaryV1, BoundaryU1, BoundaryV0;
TPointArray CurvePoints{};

// The four boundary curves' points for one surface point.
struct Boundary {
  const TPoint3D& u0;
  const TPoint3D& v1;
  const TPoint3D& u1;
  const TPoint3D& v0;
};

TPoint3D Stored(long double x, long double y, long double z) {
  return TPoint3D{static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
}

// One coordinate of the patch, accumulated in extended precision in the
// order of the blending formula and stored once.
double Blend(double u, double v, const Boundary& b, double TPoint3D::*c) {
  const long double U = u, V = v;
  long double sum = (-(Corner00.*c) * (1 - U)) * (1 - V);
  sum += (1 - V) * (b.v0.*c);
  sum -= (U * (Corner10.*c)) * (1 - V);
  sum += (1 - U) * (b.u0.*c);
  sum += (b.u1.*c) * U;
  sum -= ((1 - U) * (Corner01.*c)) * V;
  sum += (b.v1.*c) * V;
  sum -= ((Corner11.*c) * U) * V;
  return static_cast<double>(sum);
}

TPoint3D Blend(double u, double v, const Boundary& b) {
  return TPoint3D{Blend(u, v, b, &TPoint3D::x), Blend(u, v, b, &TPoint3D::y),
                  Blend(u, v, b, &TPoint3D::z)};
}

// The patch for a whole mesh: each boundary curve once per grid value.
class BoundaryCurveMesh {
 public:
  void Columns(const std::vector<double>& v_values) {
    v_values_ = v_values;
    u0_.resize(v_values.size());
    u1_.resize(v_values.size());
    for (std::size_t k = 0; k < v_values.size(); ++k) {
      CurveU0(u0_[k], v_values[k]);
      CurveU1(u1_[k], v_values[k]);
    }
  }

  void Row(double u, TPoint3D* out) const {
    TPoint3D v1, v0;
    CurveV1(v1, u);
    CurveV0(v0, u);
    for (std::size_t k = 0; k < v_values_.size(); ++k)
      out[k] = Blend(u, v_values_[k], Boundary{u0_[k], v1, u1_[k], v0});
  }

 private:
  std::vector<double> v_values_;
  std::vector<TPoint3D> u0_, u1_;
};

struct BoundaryCurve {
  void (*curve)(TPoint3D&, double);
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
  const long double T = RoundToReal48(t);
  R = Stored(-0.5L, T - 0.5L, 0.5L - T);
}

void CurveV1(TPoint3D& R, double t) {
  const long double T = RoundToReal48(t);
  R = Stored(T - 0.5L, 0.5L, -0.5L * std::cos(kTwoPi * T));
}

void CurveU1(TPoint3D& R, double t) {
  const long double T = RoundToReal48(t);
  R = Stored(0.5L, T - 0.5L, -0.5L);
}

void CurveV0(TPoint3D& R, double t) {
  const long double T = RoundToReal48(t);
  const long double e = std::exp(1.0L);
  const long double c1 = 1 / e;
  const long double c2 = 2 / (std::exp(1.0L) - c1);
  const long double a = std::exp(1 - 2 * T) * c2 - 1;
  const long double c3 = 2 / (std::exp(2.0L) - 1);
  R = Stored(T - 0.5L, -0.5L, (a - c3) * 0.5L);
}

void ReadParameters() {
  Corner00 = TPoint3D{-0.5, -0.5, 0.5};
  Corner01 = TPoint3D{-0.5, 0.5, -0.5};
  Corner10 = TPoint3D{0.5, -0.5, -0.5};
  Corner11 = TPoint3D{0.5, 0.5, -0.5};
}

void SurfacePoint(TPoint3D& R, double u, double v) {
  CurveU0(BoundaryU0, v);
  CurveV1(BoundaryV1, u);
  CurveU1(BoundaryU1, v);
  CurveV0(BoundaryV0, u);
  R = Blend(u, v, Boundary{BoundaryU0, BoundaryV1, BoundaryU1, BoundaryV0});
}

void DrawSurface(TDraw3D& view, double Alfa, double Beta) {
  OpenPicture(view, Alfa, Beta);
  DrawIsoCurves(view, kMeshGrid, CurvePoints, kSurfaceColor, BoundaryCurveMesh{});
  view.SetPenWidth(kBoundaryPenWidth);
  for (const BoundaryCurve& boundary : kBoundaryCurves) {
    std::uint16_t n = 0;
    for (view.U = 0; kBoundaryGrid.Contains(view.U) && n < kPointArraySize; view.U += view.DU)
      boundary.curve(CurvePoints[n++], view.U);
    const Rgb c = boundary.color;
    view.PenPolyline(CurvePoints, n, c.red, c.green, c.blue);
  }
  view.Repaint();
}

}  // namespace edgeweave
