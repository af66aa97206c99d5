// Every program's patches at their corners and centres, and every basis at
// its ends and middle, against values worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "PointExpect.h"
#include "ProgramTable/ProgramTable.h"
#include "surfaces/Anynet.h"
#include "surfaces/BezierCubic.h"
#include "surfaces/CoonsCubic.h"
#include "surfaces/Real48.h"
#include "surfaces/Tangentgrid.h"

namespace {

// One row of the basis table: the function is called with index 0, 1, 2 and so on at the parameter
// t, and each result is compared with the entry of want at that index. The length of want alone
// decides how many indices are tried, so a list that is too short leaves the last blending values
// unchecked.
struct BasisCase {
  const char* name;
  double (*basis)(int, double);
  double t;
  std::vector<double> want;  // index 0 up
};

// These three wrappers fix the degree, because a BasisCase holds a plain pointer to a function of
// index and parameter. Degree n has n + 1 values, so Bernstein5 needs six entries in want and
// Bernstein25 needs 26.
double Bernstein5(int i, double t) { return anynet::Bernstein(5, i, t); }
double Bernstein1(int i, double t) { return anynet::Bernstein(1, i, t); }
double Bernstein25(int i, double t) { return anynet::Bernstein(25, i, t); }

const BasisCase kBasisCases[] = {
    {"BezierAtZero", BezierBasis, 0, {1, 0, 0, 0}},
    {"BezierAtOne", BezierBasis, 1, {0, 0, 0, 1}},
    {"BezierAtHalf", BezierBasis, 0.5, {0.125, 0.375, 0.375, 0.125}},
    {"Bernstein5AtZero", Bernstein5, 0, {1, 0, 0, 0, 0, 0}},
    {"Bernstein5AtOne", Bernstein5, 1, {0, 0, 0, 0, 0, 1}},
    {"Bernstein5AtHalf", Bernstein5, 0.5, {1 / 32., 5 / 32., 10 / 32., 10 / 32., 5 / 32., 1 / 32.}},
    {"Bernstein1AtQuarter", Bernstein1, 0.25, {0.75, 0.25}},
    // C(25, i) / 2^25, each exact in binary
    {"Bernstein25AtHalf", Bernstein25, 0.5,
     {1 / 33554432., 25 / 33554432., 300 / 33554432., 2300 / 33554432., 12650 / 33554432.,
      53130 / 33554432., 177100 / 33554432., 480700 / 33554432., 1081575 / 33554432.,
      2042975 / 33554432., 3268760 / 33554432., 4457400 / 33554432., 5200300 / 33554432.,
      5200300 / 33554432., 4457400 / 33554432., 3268760 / 33554432., 2042975 / 33554432.,
      1081575 / 33554432., 480700 / 33554432., 177100 / 33554432., 53130 / 33554432.,
      12650 / 33554432., 2300 / 33554432., 300 / 33554432., 25 / 33554432., 1 / 33554432.}},
    // Hermite: tangent at 0, point at 0, point at 1, tangent at 1.
    {"FergusonAtZero", FergusonBasis, 0, {0, 1, 0, 0}},
    {"FergusonAtOne", FergusonBasis, 1, {0, 0, 1, 0}},
    {"FergusonAtHalf", FergusonBasis, 0.5, {0.125, 0.5, 0.5, -0.125}},
    // The uniform cubic B-spline blends over 36, as 6-byte reals.
    {"CoonsAtZero", CoonsBasis, 0,
     {RoundToReal48(1 / 36.), RoundToReal48(4 / 36.), RoundToReal48(1 / 36.), 0}},
    {"CoonsAtOne", CoonsBasis, 1,
     {0, RoundToReal48(1 / 36.), RoundToReal48(4 / 36.), RoundToReal48(1 / 36.)}},
    {"CoonsAtHalf", CoonsBasis, 0.5,
     {RoundToReal48(1 / 288.), RoundToReal48(23 / 288.), RoundToReal48(23 / 288.),
      RoundToReal48(1 / 288.)}},
};

// gtest finds this by the argument's namespace and shows the case's name; without it, a failure
// would print the struct as raw bytes.
void PrintTo(const BasisCase& c, std::ostream* out) { *out << c.name; }

class BasisValueTest : public testing::TestWithParam<BasisCase> {};

// EXPECT_EQ on doubles is plain equality, so a difference in the last bit fails. It doesn't end
// the loop, so one run reports each wrong index.
TEST_P(BasisValueTest, MatchesTheHandValue) {
  const BasisCase& c = GetParam();
  for (std::size_t i = 0; i < c.want.size(); ++i)
    EXPECT_EQ(c.basis(int(i), c.t), c.want[i]) << "index " << i;
}

// The name becomes part of the test's name, so names in the table must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bases, BasisValueTest, testing::ValuesIn(kBasisCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One point of one patch. The patch counts from 0 within its program, and the program is looked up
// by name. The tolerance also selects the kind of comparison: 0 asks for equality, anything else
// for nearness.
struct PointCase {
  const char* name;
  const char* program;
  int patch;
  double u, v;
  TPoint3D want;
  double tolerance;  // 0: to the last bit
};

// The 6-byte blending values of the Coons cubic carry 39-bit fractions:
// about 1e-12 relative. edgeweave's values are given to seven places.
constexpr double kCoons = 1e-10, kSevenPlaces = 5e-8;

// The two digits of a corner's name are u and v, so Corner01 is u = 0, v = 1. Which axis they
// follow depends on the program: from Corner00 to Corner01 x changes in fournet, but y in
// tangentgrid. Joined programs have rows from both sides of the seam with the same wanted point,
// such as netjoin's first patch at u = 1 and its second at u = 0, so a gap between the patches
// fails one of them. The 5e-8 for edgeweave is half a unit in the seventh decimal place.
const PointCase kPointCases[] = {
    {"FournetCorner00", "fournet", 0, 0, 0, {-150, -150, 150}, 0},
    {"FournetCorner01", "fournet", 0, 0, 1, {150, -150, 10}, 0},
    {"FournetCorner10", "fournet", 0, 1, 0, {-150, 150, -100}, 0},
    {"FournetCorner11", "fournet", 0, 1, 1, {150, 150, -100}, 0},
    {"FournetCentre", "fournet", 0, 0.5, 0.5, {-3.75, 7.5, 120.546875}, 0},
    {"AnynetCorner00", "anynet", 0, 0, 0, {-250, -250, 50}, 0},
    {"AnynetCorner01", "anynet", 0, 0, 1, {250, -250, -90}, 0},
    {"AnynetCorner10", "anynet", 0, 1, 0, {-250, 250, -200}, 0},
    {"AnynetCorner11", "anynet", 0, 1, 1, {250, 250, -250}, 0},
    {"AnynetCentre", "anynet", 0, 0.5, 0.5, {0, 0, 175.25390625}, 0},
    // Start's weights, all 1: the plain Bezier patch of massnet's net.
    {"MassnetCorner00", "massnet", 0, 0, 0, {-150, -150, -100}, 0},
    {"MassnetCentre", "massnet", 0, 0.5, 0.5, {-3.75, 7.5, 105.46875}, 0},
    {"NetjoinFirstCorner00", "netjoin", 0, 0, 0, {-150, -200, -20}, 0},
    {"NetjoinFirstCentre", "netjoin", 0, 0.5, 0.5, {-3.75, -92.5, 70.9375}, 0},
    {"NetjoinFirstSeam", "netjoin", 0, 1, 0.5, {-3.75, 0, 6.25}, 0},
    {"NetjoinSecondSeam", "netjoin", 1, 0, 0.5, {-3.75, 0, 6.25}, 0},
    {"NetjoinSecondCentre", "netjoin", 1, 0.5, 0.5, {-3.75, 102.5, -57.34375}, 0},
    {"NetjoinSecondCorner11", "netjoin", 1, 1, 1, {150, 220, 70}, 0},
    {"TangentgridCorner00", "tangentgrid", 0, 0, 0, {-150, -150, 0}, 0},
    {"TangentgridCorner01", "tangentgrid", 0, 0, 1, {-150, 150, 0}, 0},
    {"TangentgridCorner10", "tangentgrid", 0, 1, 0, {150, -150, 0}, 0},
    {"TangentgridCorner11", "tangentgrid", 0, 1, 1, {150, 150, 0}, 0},
    {"TangentgridCentre", "tangentgrid", 0, 0.5, 0.5, {0, 6.25, 0}, 0},
    {"TangentgridEdgeV0", "tangentgrid", 0, 0.5, 0, {0, -125, 0}, 0},
    {"TangentgridEdgeU0", "tangentgrid", 0, 0, 0.5, {-150, 6.25, 50}, 0},
    {"CornerweaveCorner00", "cornerweave", 0, 0, 0, {-25. / 18, -875. / 648, 305. / 324}, kCoons},
    {"CornerweaveCorner11", "cornerweave", 0, 1, 1, {25. / 18, 125. / 81, 545. / 324}, kCoons},
    {"CornerweaveCentre", "cornerweave", 0, 0.5, 0.5, {0, 575. / 20736, 18545. / 6912}, kCoons},
    {"WeavejoinFirstCorner00", "weavejoin", 0, 0, 0, {-25. / 12, -875. / 648, 475. / 216}, kCoons},
    {"WeavejoinFirstCorner11", "weavejoin", 0, 1, 1, {25. / 18, 125. / 81, 545. / 324}, kCoons},
    {"WeavejoinFirstBoundary", "weavejoin", 0, 1, 0, {25. / 18, -875. / 648, 665. / 324}, kCoons},
    {"WeavejoinSecondBoundary", "weavejoin", 1, 0, 0, {25. / 18, -875. / 648, 665. / 324}, kCoons},
    {"WeavejoinSecondCorner11", "weavejoin", 1, 1, 1, {100. / 27, 625. / 162, 115. / 648}, kCoons},
    {"EdgeweaveCentre", "edgeweave", 0, 0.5, 0.5, {0, 0, 0.1344707}, kSevenPlaces},
    {"EdgeweaveQuarter", "edgeweave", 0, 0.25, 0.75, {-0.25, 0.25, 0.0112364}, kSevenPlaces},
};

void PrintTo(const PointCase& c, std::ostream* out) { *out << c.name; }

// The program's built-in data as Start reads it, weights at 1.
SurfaceState StartedState(const SurfaceModule& module) {
  // The weights are filled whether or not the module uses them. StartState in StartData.h sets
  // unequal ones instead, and the massnet rows here would not hold for it: they rely on equal
  // weights cancelling out of the rational patch.
  SurfaceState state{module.BuiltInData(), {}, false};
  for (auto& row : state.weights) row.fill(100);
  return state;
}

// The fixture holds nothing; each case builds its own state, so the cases can run in any order.
class PatchPointTest : public testing::TestWithParam<PointCase> {};

// The result of FindProgram is used unchecked, so a row must name a program that exists.
TEST_P(PatchPointTest, MatchesTheHandValue) {
  const PointCase& c = GetParam();
  const SurfaceModule& module = FindProgram(c.program)->module;
  // A fatal check, because the next step indexes the module's patches with this number.
  ASSERT_LT(c.patch, module.patch_count);
  TPoint3D R;
  // SurfacePoint hands its result back through R, which is then compared as a whole.
  module.patches[c.patch].SurfacePoint(StartedState(module), R, c.u, c.v);
  if (c.tolerance == 0)
    EXPECT_EQ(R, c.want) << R.x << " " << R.y << " " << R.z;
  else
    ExpectNear(R, c.want, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Programs, PatchPointTest, testing::ValuesIn(kPointCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards the table rather than the surfaces: a new program, or one more patch in an old one, fails
// here until kPointCases has a row for it. One row for each patch is enough, so netjoin needs at
// least one for patch 0 and one for patch 1.
TEST(PatchPointTest, EveryPatchOfEveryProgramHasHandValues) {
  for (const ProgramRecord& program : AllPrograms())
    for (int patch = 0; patch < program.module.patch_count; ++patch) {
      // Set by any matching row. The check comes after the whole table has been searched and is
      // not fatal, so a single run lists all the patches without a row.
      bool covered = false;
      for (const PointCase& c : kPointCases) covered |= program.name == c.program && c.patch == patch;
      EXPECT_TRUE(covered) << program.name << " patch " << patch;
    }
}

}  // namespace
