// The two joining programs: shared boundaries and smooth joins.
#include <gtest/gtest.h>

#include "surfaces/Netjoin.h"
#include "surfaces/Weavejoin.h"

namespace {

using PointFn = void (*)(TPoint3D&, double, double);

// Derivatives in u at u0 of a patch that is cubic in u, from four samples
// u0, u0 + h, u0 + 2h, u0 + 3h (h < 0 samples below u0): one-sided formulas
// exact for cubics, so a join is compared without a finite-difference error.
TPoint3D Combine(const TPoint3D s[4], const double w[4], double scale) {
  TPoint3D r;
  for (int k = 0; k < 4; ++k) {
    r.x += w[k] * s[k].x;
    r.y += w[k] * s[k].y;
    r.z += w[k] * s[k].z;
  }
  return TPoint3D{r.x / scale, r.y / scale, r.z / scale};
}

template <class Point>
void Samples(Point&& point, double u0, double h, double v, TPoint3D s[4]) {
  for (int k = 0; k < 4; ++k) point(s[k], u0 + k * h, v);
}

template <class Point>
TPoint3D FirstDerivative(Point&& point, double u0, double h, double v) {
  TPoint3D s[4];
  Samples(point, u0, h, v, s);
  const double w[] = {-11, 18, -9, 2};
  return Combine(s, w, 6 * h);
}

template <class Point>
TPoint3D SecondDerivative(Point&& point, double u0, double h, double v) {
  TPoint3D s[4];
  Samples(point, u0, h, v, s);
  const double w[] = {2, -5, 4, -1};
  return Combine(s, w, h * h);
}

void ExpectNear(const TPoint3D& a, const TPoint3D& b, double tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(NetjoinTest, SecondNetStartsWithTheSharedRowAndItsReflection) {
  netjoin::ReadParameters();
  const BezierNet& first = netjoin::FirstNet();
  const BezierNet& second = netjoin::SecondNet();
  const TPoint3D row1[] = {{-150, 50, -115}, {-50, 50, -20}, {40, 50, -20}, {150, 50, -135}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(second[0][k], first[3][k]) << k;
    EXPECT_EQ(second[1][k], row1[k]) << k;
  }
  EXPECT_EQ(second[3][3], (TPoint3D{150, 220, 70}));
}

TEST(NetjoinTest, SeamPointsAndPatchPoints) {
  netjoin::ReadParameters();
  const BezierNet& first = netjoin::FirstNet();
  const BezierNet& second = netjoin::SecondNet();
  TPoint3D R;
  netjoin::SurfacePoint(first, R, 1, 0.5);
  EXPECT_EQ(R, (TPoint3D{-3.75, 0, 6.25}));
  netjoin::SurfacePoint(second, R, 0, 0.5);
  EXPECT_EQ(R, (TPoint3D{-3.75, 0, 6.25}));
  netjoin::SurfacePoint(first, R, 0.5, 0.5);
  EXPECT_EQ(R, (TPoint3D{-3.75, -92.5, 70.9375}));
  netjoin::SurfacePoint(second, R, 0.5, 0.5);
  EXPECT_EQ(R, (TPoint3D{-3.75, 102.5, -57.34375}));
  netjoin::SurfacePoint(first, R, 0, 0);
  EXPECT_EQ(R, (TPoint3D{-150, -200, -20}));
  netjoin::SurfacePoint(second, R, 1, 1);
  EXPECT_EQ(R, (TPoint3D{150, 220, 70}));
}

TEST(NetjoinTest, FirstDerivativesAgreeAlongTheWholeSeam) {
  netjoin::ReadParameters();
  auto first = [](TPoint3D& R, double u, double v) {
    netjoin::SurfacePoint(netjoin::FirstNet(), R, u, v);
  };
  auto second = [](TPoint3D& R, double u, double v) {
    netjoin::SurfacePoint(netjoin::SecondNet(), R, u, v);
  };
  ExpectNear(FirstDerivative(first, 1, -0.25, 0.5), {0, 150, -157.5}, 1e-9);
  for (double v = 0; v <= 1; v += 0.125) {
    SCOPED_TRACE(v);
    TPoint3D a, b;
    first(a, 1, v);
    second(b, 0, v);
    ExpectNear(a, b, 1e-12);
    ExpectNear(FirstDerivative(first, 1, -0.25, v), FirstDerivative(second, 0, 0.25, v),
               1e-9);
  }
}

TEST(WeavejoinTest, PatchPointsAndTheSharedBoundary) {
  weavejoin::ReadParameters();
  TPoint3D R;
  weavejoin::SurfacePoint(R, 0, 0);
  ExpectNear(R, {-25.0 / 12, -875.0 / 648, 475.0 / 216}, 1e-10);
  weavejoin::SurfacePoint(R, 1, 1);
  ExpectNear(R, {25.0 / 18, 125.0 / 81, 545.0 / 324}, 1e-10);
  TPoint3D boundary_first;
  weavejoin::SurfacePoint(boundary_first, 1, 0);
  ExpectNear(boundary_first, {25.0 / 18, -875.0 / 648, 665.0 / 324}, 1e-10);

  weavejoin::ShiftToSecondPatch();
  TPoint3D boundary_second;
  weavejoin::SurfacePoint(boundary_second, 0, 0);
  ExpectNear(boundary_second, boundary_first, 1e-12);
  weavejoin::SurfacePoint(R, 1, 1);
  ExpectNear(R, {100.0 / 27, 625.0 / 162, 115.0 / 648}, 1e-10);
}

TEST(WeavejoinTest, PositionFirstAndSecondDerivativesAgreeAcrossTheBoundary) {
  for (double v = 0; v <= 1; v += 0.125) {
    SCOPED_TRACE(v);
    weavejoin::ReadParameters();
    TPoint3D end;
    weavejoin::SurfacePoint(end, 1, v);
    const TPoint3D d1 = FirstDerivative(weavejoin::SurfacePoint, 1, -0.25, v);
    const TPoint3D d2 = SecondDerivative(weavejoin::SurfacePoint, 1, -0.25, v);
    weavejoin::ShiftToSecondPatch();
    TPoint3D start;
    weavejoin::SurfacePoint(start, 0, v);
    ExpectNear(start, end, 1e-12);
    // The 6-byte parameters leave about 1e-11 in each sample.
    ExpectNear(FirstDerivative(weavejoin::SurfacePoint, 0, 0.25, v), d1, 1e-8);
    ExpectNear(SecondDerivative(weavejoin::SurfacePoint, 0, 0.25, v), d2, 1e-7);
  }
}

TEST(JoinDrawTest, EachPictureIsRepaintedOnce) {
  for (const SurfaceModule* module : {&netjoin::kModule, &weavejoin::kModule}) {
    module->ReadParameters();
    TDraw3D view;
    view.SetImageSize(500, 505);
    view.WinX1 = -300;
    view.WinX2 = 300;
    view.WinY1 = -300;
    int repaints = 0;
    view.SetRepaintHandler([&repaints] { ++repaints; });
    module->DrawSurface(view, 20, 30);
    EXPECT_EQ(repaints, 1);
  }
}

}  // namespace
