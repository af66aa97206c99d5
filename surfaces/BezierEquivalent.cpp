#include "BezierEquivalent.h"
#include "Graph3d/Extended.h"

namespace {

using Matrix = double[4][4];

// bezier[r][s] = scale * sum over k, l of M[r][k] M[s][l] in[k][l], in
// extended precision.
void Transform(const Matrix& M, const TPoint3D (&in)[4][4], double scale, BezierNet& out) {
  for (int r = 0; r < 4; ++r)
    for (int s = 0; s < 4; ++s) {
      Extended x = 0, y = 0, z = 0;
      for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 4; ++l) {
          const Extended m = static_cast<Extended>(M[r][k]) * M[s][l];
          x += m * in[k][l].x;
          y += m * in[k][l].y;
          z += m * in[k][l].z;
        }
      out[r][s] = TPoint3D{static_cast<double>(x * scale), static_cast<double>(y * scale),
                           static_cast<double>(z * scale)};
    }
}

}  // namespace

void FergusonToBezier(const TPoint3D (&hermite)[4][4], BezierNet& bezier) {
  constexpr double kThird = 1.0 / 3;
  // Row r holds the weights of Bezier point r in the Hermite order tangent, point, point, tangent,
  // so row 1 reads T0 / 3 + P0.
  constexpr Matrix kHermiteToBezier = {
      {0, 1, 0, 0}, {kThird, 1, 0, 0}, {0, 0, 1, -kThird}, {0, 0, 1, 0}};
  Transform(kHermiteToBezier, hermite, 1, bezier);
}

void BSplineSpanToBezier(const TPoint3D (&net)[4][4], double scale, BezierNet& bezier) {
  constexpr double kSixth = 1.0 / 6, kThird = 1.0 / 3;
  // Each row sums to 1, so a net whose points all equal P becomes sixteen Bezier points at scale *
  // P.
  constexpr Matrix kSpanToBezier = {{kSixth, 4 * kSixth, kSixth, 0},
                                    {0, 2 * kThird, kThird, 0},
                                    {0, kThird, 2 * kThird, 0},
                                    {0, kSixth, 4 * kSixth, kSixth}};
  Transform(kSpanToBezier, net, scale, bezier);
}
