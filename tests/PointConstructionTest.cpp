// How a point is built, against schemes worked out here in long double from
// closed forms: every level of de Casteljau's scheme is the Bernstein sum of
// its degree over the points it spans, every level of de Boor's the textbook
// recursion on the knots 0..7 applied to unit vectors, each tensor level the
// product of the two; the rational levels the same on (w P, w). At dyadic
// (u, v) on the built-in integer nets those are exact.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "surfaces/Anynet.h"
#include "surfaces/Cornerweave.h"
#include "surfaces/Edgeweave.h"
#include "surfaces/Fournet.h"
#include "surfaces/Massnet.h"
#include "surfaces/Netjoin.h"
#include "surfaces/PointConstruction.h"
#include "surfaces/Tangentgrid.h"
#include "surfaces/Weavejoin.h"
#include "StartData.h"

namespace {

using L = long double;

struct LPoint {
  L x = 0, y = 0, z = 0;
};

LPoint Of(const TPoint3D& p) { return {p.x, p.y, p.z}; }
LPoint Add(LPoint a, const LPoint& b, L s = 1) { return {a.x + s * b.x, a.y + s * b.y, a.z + s * b.z}; }
LPoint Scale(L s, const LPoint& a) { return {s * a.x, s * a.y, s * a.z}; }

// A net as the test reads it from the data, with a weight a point.
struct LNet {
  int rows = 0, columns = 0;
  std::vector<LPoint> at;
  std::vector<L> w;
  LPoint P(int i, int j) const { return at[std::size_t(i * columns + j)]; }
  L W(int i, int j) const { return w[std::size_t(i * columns + j)]; }
};

LNet FromGrid(const PointGrid& grid) {
  LNet net{grid.rows, grid.columns, {}, {}};
  for (const TPoint3D& p : grid.points) net.at.push_back(Of(p));
  net.w.assign(net.at.size(), 1);
  return net;
}

L Binomial(int n, int k) {
  L b = 1;
  for (int m = 1; m <= k; ++m) b = b * (n - k + m) / m;
  return b;
}

// Level r of de Casteljau at index i: sum over a of B^r_a(t) times point i + a.
std::vector<L> BezierWeights(int r, int, L t) {
  std::vector<L> c;
  for (int a = 0; a <= r; ++a) c.push_back(Binomial(r, a) * std::pow(t, a) * std::pow(1 - t, r - a));
  return c;
}

// Level r of de Boor at index i (r..3) over the points i - r .. i, on the
// knots 0..7 at x = 3 + t: d_i^r = (1 - a) d_{i-1}^{r-1} + a d_i^{r-1},
// a = (x - t_i) / (t_{i+4-r} - t_i), run on unit vectors.
std::vector<L> DeBoorWeights(int r, int i, L t) {
  const L knots[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  const L x = 3 + t;
  // c[k][m]: the weight of point m in d_k at the current level.
  std::vector<std::vector<L>> c(4, std::vector<L>(4, 0));
  for (int k = 0; k < 4; ++k) c[std::size_t(k)][std::size_t(k)] = 1;
  for (int level = 1; level <= r; ++level) {
    std::vector<std::vector<L>> next = c;
    for (int k = level; k < 4; ++k) {
      const L a = (x - knots[k]) / (knots[k + 4 - level] - knots[k]);
      for (int m = 0; m < 4; ++m)
        next[std::size_t(k)][std::size_t(m)] = (1 - a) * c[std::size_t(k - 1)][std::size_t(m)] +
                                               a * c[std::size_t(k)][std::size_t(m)];
    }
    c = next;
  }
  return {c[std::size_t(i)].begin() + (i - r), c[std::size_t(i)].begin() + i + 1};
}

using LevelWeights = std::function<std::vector<L>(int r, int i, L t)>;

struct Expected {
  std::string label;
  LPoint point;
  L weight;
};

// The points of level (r, s): the tensor product of the two directions'
// weights over the (w P, w) they span, projected.
std::vector<Expected> Level(const LNet& net, const LevelWeights& weights, int first_index, const std::string& prefix,
                            int r, int s, L u, L v) {
  std::vector<Expected> points;
  const int i0 = first_index ? r : 0, j0 = first_index ? s : 0;
  for (int i = i0; i < net.rows - r + i0; ++i)
    for (int j = j0; j < net.columns - s + j0; ++j) {
      const std::vector<L> a = weights(r, i, u), b = weights(s, j, v);
      LPoint sum;
      L w = 0;
      for (int p = 0; p <= r; ++p)
        for (int q = 0; q <= s; ++q) {
          const int row = i - i0 + p, column = j - j0 + q;
          const L blend = a[std::size_t(p)] * b[std::size_t(q)] * net.W(row, column);
          sum = Add(sum, net.P(row, column), blend);
          w += blend;
        }
      std::string label = prefix;  // appended piece by piece: GCC 12 warns falsely of "[" + string
      if (r || s) label.append("(").append(std::to_string(r)).append(",").append(std::to_string(s)).append(")");
      label.append("[").append(std::to_string(i)).append("][").append(std::to_string(j)).append("]");
      points.push_back({label, Scale(1 / w, sum), w});
    }
  return points;
}

// Every step: (0, 0), then the first direction's levels, then the other's.
std::vector<std::vector<Expected>> TensorSteps(const LNet& net, const LevelWeights& weights, bool de_boor,
                                               const std::string& prefix, L u, L v, ConstructOrder order) {
  std::vector<std::vector<Expected>> steps;
  int r = 0, s = 0;
  steps.push_back(Level(net, weights, de_boor, prefix, r, s, u, v));
  const bool u_first = order == ConstructOrder::kUFirst;
  for (const bool along_u : {u_first, !u_first})
    while (along_u ? r < net.rows - 1 : s < net.columns - 1) {
      ++(along_u ? r : s);
      steps.push_back(Level(net, weights, de_boor, prefix, r, s, u, v));
    }
  return steps;
}

// tangentgrid's Bezier net from its Hermite data: along each direction
// P0, P0 + T0/3, P1 - T1/3, P1 (M below), so B = M G M^T with G the
// geometry matrix [[P, Pv], [Pu, twist]].
LNet FergusonBezier(const SurfaceState& state) {
  const PointGrid &points = state.data[0], &tu = state.data[1], &tv = state.data[2], &twist = state.data[3];
  LPoint G[4][4];
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) {
      G[a][b] = Of(points.At(a, b));
      G[a][2 + b] = Of(tv.At(a, b));
      G[2 + a][b] = Of(tu.At(a, b));
      G[2 + a][2 + b] = Of(twist.At(a, b));
    }
  const L M[4][4] = {{1, 0, 0, 0}, {1, 0, L(1) / 3, 0}, {0, 1, 0, -L(1) / 3}, {0, 1, 0, 0}};
  LNet net{4, 4, std::vector<LPoint>(16), std::vector<L>(16, 1)};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k)
        for (int m = 0; m < 4; ++m) net.at[std::size_t(i * 4 + j)] = Add(net.at[std::size_t(i * 4 + j)], G[k][m], M[i][k] * M[j][m]);
  return net;
}

LNet Rows(const LNet& from, int first, const std::vector<LPoint>& last_rows) {
  LNet net{4, from.columns, {}, std::vector<L>(16, 1)};
  for (int i = first; i < from.rows; ++i)
    for (int j = 0; j < from.columns; ++j) net.at.push_back(from.P(i, j));
  net.at.insert(net.at.end(), last_rows.begin(), last_rows.end());
  return net;
}

// netjoin's second net: the first's last row, its reflection of the row
// before, then the data's own two rows.
LNet NetjoinSecond(const SurfaceState& state) {
  const LNet first = FromGrid(state.data[0]), own = FromGrid(state.data[1]);
  LNet net{4, 4, {}, std::vector<L>(16, 1)};
  for (int j = 0; j < 4; ++j) net.at.push_back(first.P(3, j));
  for (int j = 0; j < 4; ++j) net.at.push_back(Add(Scale(2, first.P(3, j)), first.P(2, j), -1));
  net.at.insert(net.at.end(), own.at.begin(), own.at.end());
  return net;
}

LNet Divided(LNet net, L by) {
  for (LPoint& p : net.at) p = Scale(1 / by, p);
  return net;
}

enum class Oracle { kBezier, kRational, kDeBoor, kCoonsSum };

struct Case {
  const char* name;
  const SurfaceModule* module;
  int patch;
  double u, v;
  ConstructOrder order;
  Oracle oracle;
  std::string prefix;
  std::function<LNet(const SurfaceState&)> net;  // the net the scheme starts from
  std::function<SurfaceState()> state = nullptr;  // Start's, unless given
};

LNet First(const SurfaceState& state) { return FromGrid(state.data[0]); }

LNet MassnetNet(const SurfaceState& state) {
  LNet net = First(state);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) net.w[std::size_t(i * 4 + j)] = state.weights[std::size_t(i)][std::size_t(j)] * L(0.01);
  return net;
}

// anynet with a 3 x 5 net of integers, not the built-in square one.
SurfaceState ThreeByFive() {
  SurfaceState state = StartState(anynet::kModule);
  PointGrid grid{"net", 3, 5, {}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 5; ++j) grid.points.push_back({double(50 * j), double(-70 * i), double((i * 7 + j * 13) % 11 * 20)});
  state.data[0] = grid;
  return state;
}

const auto kV = ConstructOrder::kVFirst;
const auto kU = ConstructOrder::kUFirst;

const std::vector<Case>& Cases() {
  static const std::vector<Case> kCases = {
      {"fournet", &fournet::kModule, 0, 0.5, 0.5, kU, Oracle::kBezier, "P", First},
      {"fournet_vu", &fournet::kModule, 0, 0.25, 0.75, kV, Oracle::kBezier, "P", First},
      {"anynet", &anynet::kModule, 0, 0.375, 0.5, kU, Oracle::kBezier, "P", First},
      {"anynet_3x5", &anynet::kModule, 0, 0.625, 0.125, kV, Oracle::kBezier, "P", First, ThreeByFive},
      {"massnet", &massnet::kModule, 0, 0.25, 0.5, kU, Oracle::kRational, "P", MassnetNet},
      {"massnet_vu", &massnet::kModule, 0, 0.75, 0.125, kV, Oracle::kRational, "P", MassnetNet},
      {"netjoin_1", &netjoin::kModule, 0, 0.5, 0.25, kU, Oracle::kBezier, "P", First},
      {"netjoin_2", &netjoin::kModule, 1, 0.25, 0.875, kV, Oracle::kBezier, "Q", NetjoinSecond},
      {"tangentgrid", &tangentgrid::kModule, 0, 0.5, 0.25, kU, Oracle::kBezier, "B", FergusonBezier},
      {"cornerweave", &cornerweave::kModule, 0, 0.5, 0.25, kU, Oracle::kDeBoor, "d",
       [](const SurfaceState& s) { return Divided(First(s), 36); }},
      {"cornerweave_vu", &cornerweave::kModule, 0, 0.75, 0, kV, Oracle::kDeBoor, "d",
       [](const SurfaceState& s) { return Divided(First(s), 36); }},
      {"tangentgrid_vu", &tangentgrid::kModule, 0, 0.875, 0.5, kV, Oracle::kBezier, "B", FergusonBezier},
      {"weavejoin_1", &weavejoin::kModule, 0, 0.75, 0.375, kV, Oracle::kDeBoor, "d",
       [](const SurfaceState& s) { return Divided(First(s), 36); }},
      {"weavejoin_2", &weavejoin::kModule, 1, 0.125, 0.5, kU, Oracle::kDeBoor, "d",
       [](const SurfaceState& s) { return Divided(Rows(First(s), 1, FromGrid(s.data[1]).at), 36); }},
      {"edgeweave", &edgeweave::kModule, 0, 0.5, 0.5, kU, Oracle::kCoonsSum, "", nullptr},
      {"edgeweave_quarter", &edgeweave::kModule, 0, 0.25, 0.75, kU, Oracle::kCoonsSum, "", nullptr},
  };
  return kCases;
}

// edgeweave's curves from their formulas, its layers and S.
std::vector<std::vector<Expected>> CoonsSumSteps(const SurfaceState& state, L u, L v) {
  const LNet c = First(state);  // [a][b] the corner at (a, b)
  const L pi = 3.141592653589793238462643383279502884L;
  const auto U0 = [](L t) { return LPoint{-0.5, t - 0.5L, 0.5L - t}; };
  const auto U1 = [](L t) { return LPoint{0.5, t - 0.5L, -0.5}; };
  const auto V1 = [&](L t) { return LPoint{t - 0.5L, 0.5, -0.5L * std::cos(2 * pi * t)}; };
  const auto V0 = [&](L t) {
    return LPoint{t - 0.5L, -0.5, (std::exp(1 - 2 * t) - std::cosh(L(1))) / (2 * std::sinh(L(1)))};
  };
  const LPoint ruled_u = Add(Scale(1 - u, U0(v)), U1(v), u), ruled_v = Add(Scale(1 - v, V0(u)), V1(u), v);
  LPoint bilinear = Scale((1 - u) * (1 - v), c.P(0, 0));
  bilinear = Add(Add(Add(bilinear, c.P(1, 0), u * (1 - v)), c.P(0, 1), (1 - u) * v), c.P(1, 1), u * v);
  return {{{"CurveU0(v)", U0(v), 1}, {"CurveU1(v)", U1(v), 1}, {"CurveV0(u)", V0(u), 1}, {"CurveV1(u)", V1(u), 1},
           {"corner(0,0)", c.P(0, 0), 1}, {"corner(1,0)", c.P(1, 0), 1}, {"corner(1,1)", c.P(1, 1), 1},
           {"corner(0,1)", c.P(0, 1), 1}},
          {{"ruled_u", ruled_u, 1}, {"ruled_v", ruled_v, 1}, {"bilinear", bilinear, 1}},
          {{"S", Add(Add(ruled_u, ruled_v), bilinear, -1), 1}}};
}

class PointConstructionTest : public ::testing::TestWithParam<Case> {};

TEST_P(PointConstructionTest, EveryStepsPointsAreTheSchemesAndTheLastIsTheProbes) {
  const Case& c = GetParam();
  const SurfaceState state = c.state ? c.state() : StartState(*c.module);
  const PointConstruction got = ConstructPointAt(*c.module, state, c.patch, c.u, c.v, c.order);
  std::vector<std::vector<Expected>> want;
  if (c.oracle == Oracle::kCoonsSum) {
    want = CoonsSumSteps(state, c.u, c.v);
  } else {
    const bool de_boor = c.oracle == Oracle::kDeBoor;
    want = TensorSteps(c.net(state), de_boor ? LevelWeights(DeBoorWeights) : LevelWeights(BezierWeights), de_boor,
                       c.prefix, c.u, c.v, c.order);
  }
  EXPECT_EQ(got.weighted, c.oracle == Oracle::kRational);
  ASSERT_EQ(got.steps.size(), want.size());
  // Nets of hundreds: 1e-12 of them is far below a pixel and far above
  // rounding; the Coons nets (over 36) and edgeweave's are of units.
  const double tolerance = c.oracle == Oracle::kBezier || c.oracle == Oracle::kRational ? 1e-10 : 1e-12;
  for (std::size_t k = 0; k < want.size(); ++k) {
    ASSERT_EQ(got.steps[k].points.size(), want[k].size()) << "step " << k;
    for (std::size_t m = 0; m < want[k].size(); ++m) {
      const ConstructedPoint& p = got.steps[k].points[m];
      const Expected& q = want[k][m];
      SCOPED_TRACE("step " + std::to_string(k) + " " + q.label);
      EXPECT_EQ(p.label, q.label);
      EXPECT_NEAR(p.point.x, double(q.point.x), tolerance);
      EXPECT_NEAR(p.point.y, double(q.point.y), tolerance);
      EXPECT_NEAR(p.point.z, double(q.point.z), tolerance);
      EXPECT_NEAR(p.weight, double(q.weight), 1e-14);
    }
  }
  // The last step is one point, the probe's S; the one before it, where
  // the scheme cuts a segment, that one segment: the tangent direction.
  ASSERT_EQ(got.steps.back().points.size(), 1u);
  EXPECT_EQ(got.point.x, got.steps.back().points[0].point.x);
  const TPoint3D S = c.module->patches[std::size_t(c.patch)].Probe(state, c.u, c.v).point;
  EXPECT_EQ(got.probe_point.x, S.x);
  EXPECT_EQ(got.probe_point.z, S.z);
  // The Coons patch stores each blend as a 6-byte real (a 39-bit fraction):
  // its S lies that rounding away from the exact scheme.
  const double to_probe = c.oracle == Oracle::kDeBoor ? 1e-10 : tolerance;
  EXPECT_NEAR(got.point.x, S.x, to_probe);
  EXPECT_NEAR(got.point.y, S.y, to_probe);
  EXPECT_NEAR(got.point.z, S.z, to_probe);
  EXPECT_EQ(got.difference.z, got.point.z - S.z);
  if (c.oracle != Oracle::kCoonsSum) {
    const ConstructionStep& segment = got.steps[got.steps.size() - 2];
    ASSERT_EQ(segment.chains.size(), 1u);
    EXPECT_EQ(segment.chains[0], (std::vector<std::size_t>{0, 1}));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, PointConstructionTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A scheme whose nets are exact (integers, dyadic u and v) gives exact
// points: the differences to the probe are rounding, here none at all.
TEST(PointConstruction, ABezierNetAtDyadicParametersIsExact) {
  const SurfaceState state = StartState(fournet::kModule);
  const PointConstruction got = ConstructPointAt(fournet::kModule, state, 0, 0.5, 0.5, ConstructOrder::kUFirst);
  EXPECT_EQ(got.point.x, -3.75);
  EXPECT_EQ(got.point.y, 7.5);
  EXPECT_EQ(got.point.z, 120.546875);
  EXPECT_EQ(got.difference.z, 0);
}

}  // namespace
