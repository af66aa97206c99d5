#include "surfaces/Tangentgrid.h"

#include <gtest/gtest.h>

namespace {

using namespace tangentgrid;

constexpr auto SurfacePoint = Patches::SurfacePoint<0>;

TEST(TangentgridSurfaceTest, LeavesTheFirstCornerAlongItsTangents) {
  const SurfaceState state{BuiltInData(), {}, false};
  const double h = 1e-6;
  TPoint3D origin, along_u, along_v;
  SurfacePoint(state, origin, 0, 0);
  SurfacePoint(state, along_u, h, 0);
  SurfacePoint(state, along_v, 0, h);
  EXPECT_NEAR((along_u.x - origin.x) / h, 100, 1e-3);
  EXPECT_NEAR((along_u.y - origin.y) / h, 100, 1e-3);
  EXPECT_NEAR((along_u.z - origin.z) / h, 200, 1e-3);
  EXPECT_NEAR((along_v.x - origin.x) / h, -100, 1e-3);
  EXPECT_NEAR((along_v.y - origin.y) / h, 100, 1e-3);
  EXPECT_NEAR((along_v.z - origin.z) / h, 200, 1e-3);
}

// Each table reaches its own place in the Hermite form: a twist bends the
// interior only, a corner's tangent moves its edge and not the far edge.
TEST(TangentgridSurfaceTest, EachTableTakesEffectWhereItBelongs) {
  const SurfaceState state{BuiltInData(), {}, false};
  TPoint3D plain_centre, plain_far_edge;
  SurfacePoint(state, plain_centre, 0.5, 0.5);
  SurfacePoint(state, plain_far_edge, 1, 0.5);

  SurfaceData twisted = BuiltInData();
  ASSERT_EQ(twisted[3].name, "twists");
  twisted[3].points[0] = {0, 0, 64};  // at (0, 0): adds 64 * F0(u) F0(v)
  TPoint3D centre, corner;
  SurfacePoint({twisted, {}, false}, centre, 0.5, 0.5);
  SurfacePoint({twisted, {}, false}, corner, 0, 0);
  EXPECT_EQ(centre.z, plain_centre.z + 64 * 0.125 * 0.125);
  EXPECT_EQ(corner, (TPoint3D{-150, -150, 0}));

  SurfaceData turned = BuiltInData();
  ASSERT_EQ(turned[1].name, "u_tangents");
  turned[1].points[0] = {0, 0, 0};  // the tangent in u at (0, 0) only
  TPoint3D edge_point, far_edge;
  SurfacePoint({turned, {}, false}, edge_point, 0.5, 0);  // on v = 0: F0(u) times the tangent is gone
  SurfacePoint({turned, {}, false}, far_edge, 1, 0.5);
  EXPECT_EQ(edge_point, (TPoint3D{0 - 0.125 * 100, -125 - 0.125 * 100, 0 - 0.125 * 200}));
  EXPECT_EQ(far_edge, plain_far_edge);
}

}  // namespace
