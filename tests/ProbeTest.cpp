// The probe: against derivatives worked out by hand from the built-in data,
// and for every program and patch, its terms against its own point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Graph3d/Vector3D.h"
#include "PointExpect.h"
#include "ProgramPrinter.h"
#include "StartData.h"
#include "surfaces/Massnet.h"
#include "surfaces/Probe.h"

namespace {

ProbeResult ProbeOf(const char* program, int patch, double u, double v) {
  const SurfaceModule& module = FindProgram(program)->module;
  return module.patches[patch].Probe(StartState(module), u, v);
}

// The terms' sum, and the sum of their magnitudes, added up here.
TPoint3D Sum(const std::vector<ProbeTerm>& terms, double* magnitude) {
  long double x = 0, y = 0, z = 0, m = 0;
  for (const ProbeTerm& t : terms) {
    x += static_cast<long double>(t.coefficient) * t.vector.x;
    y += static_cast<long double>(t.coefficient) * t.vector.y;
    z += static_cast<long double>(t.coefficient) * t.vector.z;
    m += std::fabs(t.coefficient) * VecLength(t.vector);
  }
  *magnitude = static_cast<double>(m);
  return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
}

const ProbeTerm* FindTerm(const ProbeResult& probe, const std::string& label) {
  for (const ProbeTerm& term : probe.terms)
    if (term.label == label) return &term;
  return nullptr;
}

class ProbeTableTest : public testing::TestWithParam<ProgramRecord> {
 protected:
  void SetUp() override { state = StartState(GetParam().module); }
  SurfaceState state;
  // Parameters over the whole patch, ends included.
  static constexpr double kParameters[] = {0, 0.05, 0.3, 0.5, 0.7, 0.95, 1};
};

TEST_P(ProbeTableTest, PointIsTheSurfacePointAndTheTermsSumToIt) {
  const SurfaceModule& module = GetParam().module;
  for (int patch = 0; patch < module.patch_count; ++patch)
    for (double u : kParameters)
      for (double v : kParameters) {
        SCOPED_TRACE(testing::Message() << "patch " << patch << " at " << u << ", " << v);
        const ProbeResult probe = module.patches[patch].Probe(state, u, v);
        TPoint3D want;
        module.patches[patch].SurfacePoint(state, want, u, v);
        EXPECT_EQ(std::memcmp(&probe.point, &want, sizeof want), 0);
        ASSERT_FALSE(probe.terms.empty());
        double magnitude = 0;
        const TPoint3D sum = Sum(probe.terms, &magnitude);
        EXPECT_LE(VecLength(VecSub(probe.point, sum)), 1e-12 * magnitude);
        EXPECT_GT(magnitude, 0);
      }
}

// Central differences of the program's own points: a check on every
// program's derivative formulas (sign, index and scale slips), not an exact
// oracle; those are the hand values below.
TEST_P(ProbeTableTest, DerivativesAreTheSlopesOfThePoints) {
  const SurfaceModule& module = GetParam().module;
  constexpr double h = 1e-4;
  auto point = [&](int patch, double u, double v) {
    TPoint3D p;
    module.patches[patch].SurfacePoint(state, p, u, v);
    return p;
  };
  for (int patch = 0; patch < module.patch_count; ++patch)
    for (double u : {0.2, 0.5, 0.8})
      for (double v : {0.2, 0.5, 0.8}) {
        SCOPED_TRACE(testing::Message() << "patch " << patch << " at " << u << ", " << v);
        const ProbeResult probe = module.patches[patch].Probe(state, u, v);
        const TPoint3D du = Times(1 / (2 * h), Minus(point(patch, u + h, v), point(patch, u - h, v)));
        const TPoint3D dv = Times(1 / (2 * h), Minus(point(patch, u, v + h), point(patch, u, v - h)));
        const TPoint3D duu = Times(1 / (h * h), Minus(Plus(point(patch, u + h, v), point(patch, u - h, v)),
                                                     Times(2, probe.point)));
        const TPoint3D dvv = Times(1 / (h * h), Minus(Plus(point(patch, u, v + h), point(patch, u, v - h)),
                                                     Times(2, probe.point)));
        const TPoint3D duv = Times(1 / (4 * h * h), Minus(Plus(point(patch, u + h, v + h), point(patch, u - h, v - h)),
                                                         Plus(point(patch, u + h, v - h), point(patch, u - h, v + h))));
        double scale = 0;
        Sum(probe.terms, &scale);
        EXPECT_LE(Length(Minus(du, probe.du)), 1e-5 * scale);
        EXPECT_LE(Length(Minus(dv, probe.dv)), 1e-5 * scale);
        EXPECT_LE(Length(Minus(duu, probe.duu)), 1e-2 * scale);
        EXPECT_LE(Length(Minus(duv, probe.duv)), 1e-2 * scale);
        EXPECT_LE(Length(Minus(dvv, probe.dvv)), 1e-2 * scale);
        ASSERT_TRUE(probe.normal_defined);
        EXPECT_NEAR(Length(probe.normal), 1, 1e-12);
        EXPECT_NEAR(VecDot(probe.normal, probe.du) / Length(probe.du), 0, 1e-12);
        EXPECT_NEAR(VecDot(probe.normal, probe.dv) / Length(probe.dv), 0, 1e-12);
        EXPECT_GT(VecDot(probe.normal, Cross(probe.du, probe.dv)), 0);
      }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProbeTableTest, testing::ValuesIn(AllPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProbeHandValueTest, FournetCornerDerivativesAreTheNetsLegs) {
  const ProbeResult probe = ProbeOf("fournet", 0, 0, 0);
  // S_u(0,0) = 3 (P10 - P00), S_v(0,0) = 3 (P01 - P00).
  EXPECT_EQ(probe.du, (TPoint3D{0, 360, -90}));
  EXPECT_EQ(probe.dv, (TPoint3D{300, 0, 450}));
  // (0, 360, -90) x (300, 0, 450) = 27000 (6, -1, -4).
  const double r = std::sqrt(53.0);
  ExpectNear(probe.normal, {6 / r, -1 / r, -4 / r}, 1e-15);
  ASSERT_EQ(probe.terms.size(), 16u);
  EXPECT_EQ(probe.terms[0].label, "P[0][0]");
  EXPECT_EQ(probe.terms[0].coefficient, 1);
}

// At the centre by the hodograph: S_u = 3 sum B2_i(1/2) B3_j(1/2) (P[i+1][j] -
// P[i][j]); the halves keep every value exact in doubles.
TEST(ProbeHandValueTest, FournetCentreDerivativesByTheHodograph) {
  const ProbeResult probe = ProbeOf("fournet", 0, 0.5, 0.5);
  const double b2[] = {0.25, 0.5, 0.25}, b3[] = {0.125, 0.375, 0.375, 0.125};
  const PointGrid& net = FindProgram("fournet")->module.BuiltInData()[0];
  TPoint3D du, dv;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      du = Plus(du, Times(3 * b2[i] * b3[j], Minus(net.At(i + 1, j), net.At(i, j))));
      dv = Plus(dv, Times(3 * b3[j] * b2[i], Minus(net.At(j, i + 1), net.At(j, i))));
    }
  EXPECT_EQ(probe.du, du);
  EXPECT_EQ(probe.dv, dv);
  EXPECT_EQ(probe.point, (TPoint3D{-3.75, 7.5, 120.546875}));
}

TEST(ProbeHandValueTest, AnynetCornerDerivativesAreFiveTimesTheLegs) {
  const ProbeResult probe = ProbeOf("anynet", 0, 0, 0);
  EXPECT_EQ(probe.du, (TPoint3D{0, 500, 500}));  // 5 (P10 - P00)
  EXPECT_EQ(probe.dv, (TPoint3D{500, 0, 750}));  // 5 (P01 - P00)
  const ProbeResult end = ProbeOf("anynet", 0, 1, 1);
  EXPECT_EQ(end.du, (TPoint3D{0, 500, -1250}));  // 5 (P55 - P45)
}

TEST(ProbeHandValueTest, MassnetCornerDerivativeScalesWithTheWeights) {
  SurfaceState state{massnet::BuiltInData(), {}, false};
  for (auto& row : state.weights) row.fill(100);
  state.weights[1][0] = 200;
  const ProbeResult probe = massnet::Probe(state, 0, 0);
  // 3 (w10 / w00) (P10 - P00) = 6 ((-150, -30, 120) - (-150, -150, -100)).
  ExpectNear(probe.du, {0, 720, 1320}, 1e-12);
  ExpectNear(probe.dv, {300, 0, 450}, 1e-12);  // 3 (P01 - P00), w01 = w00
  const ProbeResult centre = massnet::Probe(state, 0.5, 0.5);
  const ProbeTerm* term = FindTerm(centre, "P[1][0] w=2");
  ASSERT_NE(term, nullptr);
  // w B1(1/2) B0(1/2) / D with D = 1 + B1(1/2) B0(1/2) = 1 + 3/64.
  EXPECT_NEAR(term->coefficient, (2 * 3.0 / 64) / (1 + 3.0 / 64), 1e-15);
}

TEST(ProbeHandValueTest, TangentgridDerivativesAtTheCornersAreItsTangents) {
  const ProbeResult start = ProbeOf("tangentgrid", 0, 0, 0);
  EXPECT_EQ(start.du, (TPoint3D{100, 100, 200}));
  EXPECT_EQ(start.dv, (TPoint3D{-100, 100, 200}));
  const ProbeResult end = ProbeOf("tangentgrid", 0, 1, 1);
  EXPECT_EQ(end.du, (TPoint3D{50, 100, 200}));
  EXPECT_EQ(end.dv, (TPoint3D{100, 50, 200}));
  // The terms by role: at the centre each point weighs 1/4, each tangent
  // +-1/16 and each twist 1/64 (Hermite values 1/2, 1/2, 1/8, -1/8).
  const ProbeResult centre = ProbeOf("tangentgrid", 0, 0.5, 0.5);
  ASSERT_NE(FindTerm(centre, "point(0,1)"), nullptr);
  EXPECT_EQ(FindTerm(centre, "point(0,1)")->coefficient, 0.25);
  EXPECT_EQ(FindTerm(centre, "u-tangent(1,0)")->coefficient, -0.0625);
  EXPECT_EQ(FindTerm(centre, "v-tangent(0,1)")->coefficient, -0.0625);
  EXPECT_EQ(FindTerm(centre, "twist(0,0)")->coefficient, 1.0 / 64);
  EXPECT_EQ(FindTerm(centre, "u-tangent(1,0)")->vector, (TPoint3D{100, -100, 200}));
}

// S_u(0,0) = (1/36) sum_i N_i'(0) sum_j N_j(0) P_ij with N'(0) = (-1/2, 0, 1/2, 0)
// and N(0) = (1, 4, 1, 0) / 6: ((P2j - P0j) weighted 1, 4, 1) / 6 / 2 / 36.
TEST(ProbeHandValueTest, CornerweaveCornerDerivative) {
  const ProbeResult probe = ProbeOf("cornerweave", 0, 0, 0);
  ExpectNear(probe.du, {100.0 / 36, -25.0 / 216, 1190.0 / 216}, 1e-11);
}

// On the edge v = 0 the patch is CurveV0: S_u(0, 0) = CurveV0'(0) =
// (1, 0, -e c2) with c2 = 2 / (e - 1/e), so -2e^2 / (e^2 - 1); along u = 0
// it is CurveU0, slope (0, 1, -1).
TEST(ProbeHandValueTest, EdgeweaveCornerDerivativesAreTheCurves) {
  const ProbeResult probe = ProbeOf("edgeweave", 0, 0, 0);
  const double e2 = std::exp(2.0);
  ExpectNear(probe.du, {1, 0, -2 * e2 / (e2 - 1)}, 1e-14);
  ExpectNear(probe.dv, {0, 1, -1}, 1e-14);
  const ProbeResult centre = ProbeOf("edgeweave", 0, 0.5, 0.5);
  ASSERT_EQ(centre.terms.size(), 8u);
  EXPECT_EQ(FindTerm(centre, "CurveV0(u)")->coefficient, 0.5);
  EXPECT_EQ(FindTerm(centre, "CurveU1(v)")->coefficient, 0.5);
  EXPECT_EQ(FindTerm(centre, "corner(1,1)")->coefficient, -0.25);
  EXPECT_EQ(FindTerm(centre, "corner(0,0)")->vector, (TPoint3D{-0.5, -0.5, 0.5}));
}

TEST(ProbeHandValueTest, NetjoinSecondPatchLeavesAlongTheFirstsLastLeg) {
  // 3 (P30 - P20) = 3 ((-150, 0, -50) - (-150, -50, 15)).
  EXPECT_EQ(ProbeOf("netjoin", 0, 1, 0).du, (TPoint3D{0, 150, -195}));
  EXPECT_EQ(ProbeOf("netjoin", 1, 0, 0).du, (TPoint3D{0, 150, -195}));
  EXPECT_EQ(ProbeOf("netjoin", 1, 0, 0).terms[4].label, "Q[1][0]");
}

// A net whose first row is one point: the edge u = 0 collapses, S_v vanishes
// there and the normal is undefined, reported as zero.
TEST(ProbeNormalTest, CollapsedEdgeHasNoNormal) {
  const SurfaceModule& module = FindProgram("fournet")->module;
  SurfaceState state = StartState(module);
  SurfaceData& data = state.data;
  for (int j = 0; j < 4; ++j) data[0].points[std::size_t(j)] = data[0].At(0, 0);
  const ProbeResult probe = module.patches[0].Probe(state, 0, 0.5);
  EXPECT_EQ(probe.dv, (TPoint3D{}));
  EXPECT_FALSE(probe.normal_defined);
  EXPECT_EQ(probe.normal, (TPoint3D{}));
  EXPECT_TRUE(module.patches[0].Probe(state, 0.5, 0.5).normal_defined);
}

}  // namespace
