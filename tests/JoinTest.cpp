// The two joining programs: shared boundaries and smooth joins.
#include <gtest/gtest.h>

#include <functional>

#include "PointExpect.h"
#include "surfaces/Netjoin.h"
#include "surfaces/Weavejoin.h"

namespace {

using PointFn = std::function<void(TPoint3D&, double, double)>;

// The patch's point function with the module's built-in data.
PointFn PatchOf(const SurfaceModule& module, int patch) {
  return [&module, patch, state = SurfaceState{module.BuiltInData(), {}, false}](
             TPoint3D& R, double u, double v) { module.patches[patch].SurfacePoint(state, R, u, v); };
}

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

void Samples(const PointFn& point, double u0, double h, double v, TPoint3D s[4]) {
  for (int k = 0; k < 4; ++k) point(s[k], u0 + k * h, v);
}

TPoint3D FirstDerivative(const PointFn& point, double u0, double h, double v) {
  TPoint3D s[4];
  Samples(point, u0, h, v, s);
  const double w[] = {-11, 18, -9, 2};
  return Combine(s, w, 6 * h);
}

TPoint3D SecondDerivative(const PointFn& point, double u0, double h, double v) {
  TPoint3D s[4];
  Samples(point, u0, h, v, s);
  const double w[] = {2, -5, 4, -1};
  return Combine(s, w, h * h);
}

TEST(NetjoinTest, SecondNetStartsWithTheSharedRowAndItsReflection) {
  const SurfaceState state{netjoin::BuiltInData(), {}, false};
  const std::array<TensorNet, 2> nets = netjoin::JoinedNets(state);
  const TensorNet& first = nets[0];
  const TensorNet& second = nets[1];
  const TPoint3D row1[] = {{-150, 50, -115}, {-50, 50, -20}, {40, 50, -20}, {150, 50, -135}};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(second.At(0, k), first.At(3, k)) << k;
    EXPECT_EQ(second.At(1, k), row1[k]) << k;
  }
  EXPECT_EQ(second.At(3, 3), (TPoint3D{150, 220, 70}));
}

TEST(NetjoinTest, FirstDerivativesAgreeAlongTheWholeSeam) {
  const PointFn first = PatchOf(netjoin::kModule, 0), second = PatchOf(netjoin::kModule, 1);
  ExpectNear(FirstDerivative(first, 1, -0.25, 0.5), {0, 150, -157.5}, 1e-9);
  for (double v = 0; v <= 1; v += 0.125) {
    SCOPED_TRACE(v);
    TPoint3D a, b;
    first(a, 1, v);
    second(b, 0, v);
    ExpectNear(a, b, 1e-12);
    ExpectNear(FirstDerivative(first, 1, -0.25, v), FirstDerivative(second, 0, 0.25, v), 1e-9);
  }
}

TEST(WeavejoinTest, PositionFirstAndSecondDerivativesAgreeAcrossTheBoundary) {
  const PointFn first = PatchOf(weavejoin::kModule, 0), second = PatchOf(weavejoin::kModule, 1);
  for (double v = 0; v <= 1; v += 0.125) {
    SCOPED_TRACE(v);
    TPoint3D end, start;
    first(end, 1, v);
    second(start, 0, v);
    ExpectNear(start, end, 1e-12);
    // The 6-byte parameters leave about 1e-11 in each sample.
    ExpectNear(FirstDerivative(second, 0, 0.25, v), FirstDerivative(first, 1, -0.25, v), 1e-8);
    ExpectNear(SecondDerivative(second, 0, 0.25, v), SecondDerivative(first, 1, -0.25, v), 1e-7);
  }
}

}  // namespace
