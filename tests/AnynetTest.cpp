#include "surfaces/Anynet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Graph3d/FloatFault.h"
#include "RecordingView.h"
#include "surfaces/ParameterGrid.h"

namespace {

using namespace anynet;

TEST(AnynetRoutinesTest, FactorialBinomialPower) {
  EXPECT_EQ(Factorial(0), 1);
  EXPECT_EQ(Factorial(1), 1);
  EXPECT_EQ(Factorial(-4), 1);
  EXPECT_EQ(Factorial(5), 120);
  EXPECT_EQ(Factorial(12), 479001600);
  EXPECT_EQ(Factorial(13), Extended{6227020800.0L});  // beyond 32 bits, for nets above degree 12
  EXPECT_EQ(Factorial(25), Extended{15511210043330985984000000.0L});
  const int binomials[] = {1, 5, 10, 10, 5, 1};
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(Binomial(5, k), binomials[k]) << k;
  EXPECT_EQ(Binomial(12, 6), 924);
  EXPECT_EQ(Binomial(25, 12), 5200300);
  EXPECT_EQ(Binomial(25, 1), 25);
  EXPECT_EQ(IntPower(0, 0), 1);
  EXPECT_EQ(IntPower(0.5, 3), 0.125);
  EXPECT_EQ(IntPower(2, -2), 0.25);
  EXPECT_THROW(IntPower(0, -1), FloatFault);
}

}  // namespace

namespace {

constexpr auto SurfacePoint = Patches::SurfacePoint<0>;
constexpr auto EvaluateMesh = Patches::EvaluateMesh<0>;

// Degree 1 in u, 2 in v: S(u, v) = sum B1_i(u) B2_j(v) P[i][j].
SurfaceData SmallNet() {
  const TPoint3D net[2][3] = {{{0, 0, 0}, {0, 10, 8}, {0, 20, 0}},
                              {{10, 0, 4}, {10, 10, 4}, {10, 20, 4}}};
  return {MakeGrid("net", net)};
}

TEST(AnynetSurfaceTest, NetsOfOtherDegreesInEachDirection) {
  const SurfaceState state{SmallNet(), {}, false};
  TPoint3D R;
  SurfacePoint(state, R, 0.5, 0.5);
  EXPECT_EQ(R, (TPoint3D{5, 10, 4}));  // z: (8 * 0.5) * 0.5 + 4 * 0.5
  SurfacePoint(state, R, 1, 0);
  // u = 1 selects the last row and v = 0 the first column, so swapped directions would show here.
  EXPECT_EQ(R, (TPoint3D{10, 0, 4}));
  const std::vector<TPoint3D> mesh = EvaluateMesh(state);
  ASSERT_EQ(mesh.size(), 21u * 21u);
  const std::vector<double> t = GridValues(kMeshGrid, kPointArraySize);
  SurfacePoint(state, R, t[5], t[15]);
  // Mesh points lie row by row, 21 values of v for each u: entry 120 is u = t[5], v = t[15].
  EXPECT_EQ(mesh[5 * 21 + 15], R);
}

// The basis plot's functions are Bernstein's to the bit for every net size
// along both directions, at the plot's samples and at values between them.
TEST(AnynetBlendsTest, ThePlotsValuesAreBernsteinsForEveryDegree) {
  for (int rows = 2; rows <= kMaxDegree + 1; ++rows) {
    const int columns = kMaxDegree + 3 - rows;
    const PointGrid net{"net", rows, columns, std::vector<TPoint3D>(std::size_t(rows * columns))};
    const SurfaceState state{{net}, {}, false};
    for (const bool along_u : {true, false}) {
      const int count = along_u ? rows : columns;
      ASSERT_EQ(kBlends.CountAlong(state, along_u), std::size_t(count));
      std::vector<double> values(static_cast<std::size_t>(count));
      for (const double t : {0.0, 0.01, 0.123456789, 0.5, 0.77, 0.999, 1.0}) {
        kBlends.Values(state, along_u, t, 0.3, values.data());
        for (int i = 0; i < count; ++i)
          EXPECT_EQ(values[std::size_t(i)], Bernstein(count - 1, i, t)) << count << " " << i << " at " << t;
      }
    }
  }
}

TEST(AnynetDrawTest, TheNetIsDrawnInItsOwnSize) {
  const SurfaceState state{SmallNet(), {}, false};
  RecordingView recording(-40, 40, -40);
  DrawSurface(recording.view, state, 20, 30);
  const std::vector<DrawCall>& calls = recording.Calls();
  // The order is fixed: calls 0 and 1 are rows of three points, 2 to 4 columns of two, and the
  // mesh starts at 5.
  ASSERT_EQ(calls.size(), 2u + 3u + 42u);  // two rows, three columns, the mesh
  EXPECT_EQ(calls[0].points.size(), 3u);
  EXPECT_EQ(calls[1].points[2], (TPoint3D{10, 20, 4}));
  EXPECT_EQ(calls[2].points.size(), 2u);
  EXPECT_EQ(calls[4].points[1], (TPoint3D{10, 20, 4}));
  EXPECT_STREQ(calls[5].operation, "DrawPolyline");
}

TEST(AnynetSurfaceTest, ADegreeTwentyFiveNetInterpolatesItsCorners) {
  TPoint3D net[26][26];
  for (int i = 0; i < 26; ++i)
    for (int j = 0; j < 26; ++j) net[i][j] = {double(i), double(j), double((i * 7 + j * 3) % 11)};
  const SurfaceState state{{MakeGrid("net", net)}, {}, false};
  TPoint3D R;
  SurfacePoint(state, R, 1, 0);
  EXPECT_EQ(R, net[25][0]);
  SurfacePoint(state, R, 0, 1);
  EXPECT_EQ(R, net[0][25]);
  // x and y are linear in the net's indices: the patch reproduces them.
  SurfacePoint(state, R, 0.3, 0.6);
  // The sum of i * B_i(t) over a degree 25 basis is 25 * t, here 7.5 for x and 15 for y. The z
  // values follow no such line and are left out.
  EXPECT_NEAR(R.x, 25 * 0.3, 1e-12);
  EXPECT_NEAR(R.y, 25 * 0.6, 1e-12);
  // The draw path's mesh is the reference point's, to the bit.
  const std::vector<double> t = GridValues(kMeshGrid, kPointArraySize);
  const std::vector<TPoint3D> mesh = EvaluateMesh(state);
  for (std::size_t i = 0; i < t.size(); ++i)
    for (std::size_t j = 0; j < t.size(); ++j) {
      SurfacePoint(state, R, t[i], t[j]);
      // Comparing bytes is stricter than ==, which takes 0 and -0 as equal.
      ASSERT_EQ(std::memcmp(&mesh[i * t.size() + j], &R, sizeof R), 0) << i << "," << j;
    }
}

}  // namespace
