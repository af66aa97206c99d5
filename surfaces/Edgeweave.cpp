#include "Edgeweave.h"

#include <cmath>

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

TPoint3D Stored(long double x, long double y, long double z) {
  return TPoint3D{static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
}

// One coordinate of the patch, accumulated in extended precision in the
// order of the blending formula and stored once.
double Blend(double u, double v, double TPoint3D::*c) {
  const long double U = u, V = v;
  long double sum = (-(Corner00.*c) * (1 - U)) * (1 - V);
  sum += (1 - V) * (BoundaryV0.*c);
  sum -= (U * (Corner10.*c)) * (1 - V);
  sum += (1 - U) * (BoundaryU0.*c);
  sum += (BoundaryU1.*c) * U;
  sum -= ((1 - U) * (Corner01.*c)) * V;
  sum += (BoundaryV1.*c) * V;
  sum -= ((Corner11.*c) * U) * V;
  return static_cast<double>(sum);
}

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
  R = TPoint3D{Blend(u, v, &TPoint3D::x), Blend(u, v, &TPoint3D::y), Blend(u, v, &TPoint3D::z)};
}

void DrawSurface(TDraw3D& view, double Alfa, double Beta) {
  OpenPicture(view, Alfa, Beta);
  DrawIsoCurves(view, kMeshGrid, CurvePoints, kSurfaceColor, SurfacePoint);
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
