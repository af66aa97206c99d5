#include "surfaces/Tangentgrid.h"

#include <gtest/gtest.h>

namespace {

using namespace tangentgrid;

TEST(FergusonBasisTest, ValuesAtEndsAndMiddle) {
  const double at0[] = {0, 1, 0, 0}, at1[] = {0, 0, 1, 0}, middle[] = {0.125, 0.5, 0.5, -0.125};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(FergusonBasis(k, 0), at0[k]) << k;
    EXPECT_EQ(FergusonBasis(k, 1), at1[k]) << k;
    EXPECT_EQ(FergusonBasis(k, 0.5), middle[k]) << k;
  }
}

TEST(TangentgridSurfaceTest, CornersEdgesAndCentre) {
  ReadParameters();
  struct Case {
    double u, v;
    TPoint3D want;
  };
  const Case cases[] = {
      {0, 0, {-150, -150, 0}}, {0, 1, {-150, 150, 0}},    {1, 0, {150, -150, 0}},
      {1, 1, {150, 150, 0}},   {0.5, 0.5, {0, 6.25, 0}},  {0.5, 0, {0, -125, 0}},
      {0, 0.5, {-150, 6.25, 50}},
  };
  for (const Case& c : cases) {
    TPoint3D R;
    SurfacePoint(R, c.u, c.v);
    EXPECT_EQ(R, c.want) << c.u << "," << c.v << " gives " << R.x << " " << R.y << " " << R.z;
  }
}

TEST(TangentgridSurfaceTest, LeavesTheFirstCornerAlongItsTangents) {
  ReadParameters();
  const double h = 1e-6;
  TPoint3D origin, along_u, along_v;
  SurfacePoint(origin, 0, 0);
  SurfacePoint(along_u, h, 0);
  SurfacePoint(along_v, 0, h);
  EXPECT_NEAR((along_u.x - origin.x) / h, 100, 1e-3);
  EXPECT_NEAR((along_u.y - origin.y) / h, 100, 1e-3);
  EXPECT_NEAR((along_u.z - origin.z) / h, 200, 1e-3);
  EXPECT_NEAR((along_v.x - origin.x) / h, -100, 1e-3);
  EXPECT_NEAR((along_v.y - origin.y) / h, 100, 1e-3);
  EXPECT_NEAR((along_v.z - origin.z) / h, 200, 1e-3);
}

}  // namespace
