// The probe's first and second derivatives against independent oracles:
// exact rational arithmetic on each basis's power-basis polynomials at
// dyadic parameters (and the quotient rule, in fractions, for the rational
// patch), and nets of the hyperbolic paraboloid z = x y, whose S_uu and
// S_vv vanish and whose S_uv is constant, at any parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "PointExpect.h"
#include "ProgramPrinter.h"
#include "StartData.h"
#include "surfaces/Anynet.h"
#include "surfaces/Cornerweave.h"
#include "surfaces/Fournet.h"
#include "surfaces/Massnet.h"
#include "surfaces/Netjoin.h"
#include "surfaces/Tangentgrid.h"
#include "surfaces/TensorProgram.h"
#include "surfaces/Weavejoin.h"

namespace {

// A fraction of 128-bit integers in lowest terms; an overflow fails the test.
struct Fraction {
  __int128 num = 0, den = 1;
};

__int128 Gcd(__int128 a, __int128 b) {
  if (a < 0) a = -a;
  while (b != 0) {
    const __int128 r = a % b;
    a = b;
    b = r < 0 ? -r : r;
  }
  return a;
}

Fraction Reduced(__int128 num, __int128 den) {
  if (den < 0) num = -num, den = -den;
  const __int128 g = Gcd(num, den);
  return g > 1 ? Fraction{num / g, den / g} : Fraction{num, den};
}

__int128 Times(__int128 a, __int128 b) {
  __int128 product;
  if (__builtin_mul_overflow(a, b, &product)) {
    ADD_FAILURE() << "fraction overflow";
    return 0;
  }
  return product;
}

Fraction operator+(Fraction a, Fraction b) {
  const __int128 g = Gcd(a.den, b.den);
  return Reduced(Times(a.num, b.den / g) + Times(b.num, a.den / g), Times(a.den, b.den / g));
}
Fraction operator-(Fraction a) { return {-a.num, a.den}; }
Fraction operator-(Fraction a, Fraction b) { return a + -b; }
Fraction operator*(Fraction a, Fraction b) {
  const Fraction x = Reduced(a.num, b.den), y = Reduced(b.num, a.den);
  return Reduced(Times(x.num, y.num), Times(x.den, y.den));
}
Fraction operator/(Fraction a, Fraction b) { return a * Reduced(b.den, b.num); }

// A dyadic or whole double as a fraction (every value here is one).
Fraction Exact(double x) {
  int exponent = 0;
  const double mantissa = std::frexp(x, &exponent);  // x = mantissa 2^exponent
  __int128 num = static_cast<__int128>(std::ldexp(mantissa, 53));
  exponent -= 53;
  __int128 den = 1;
  for (; exponent > 0; --exponent) num = Times(num, 2);
  for (; exponent < 0; ++exponent) den = Times(den, 2);
  return Reduced(num, den);
}

double ToDouble(Fraction f) {
  return static_cast<double>(static_cast<long double>(f.num) / static_cast<long double>(f.den));
}

// A polynomial in t, coefficients of t^0, t^1, ...
using Polynomial = std::vector<Fraction>;

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
  Polynomial product(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] = product[i + j] + a[i] * b[j];
  return product;
}

Polynomial Derivative(const Polynomial& p, int order) {
  Polynomial d = p;
  for (int k = 0; k < order; ++k) {
    Polynomial next(d.size() > 1 ? d.size() - 1 : 1);
    for (std::size_t i = 1; i < d.size(); ++i) next[i - 1] = Fraction{__int128(i), 1} * d[i];
    d = next;
  }
  return d;
}

Fraction Evaluate(const Polynomial& p, Fraction t) {
  Fraction sum;
  for (std::size_t i = p.size(); i-- > 0;) sum = sum * t + p[i];
  return sum;
}

Polynomial Whole(std::initializer_list<int> coefficients, int divisor = 1) {
  Polynomial p;
  for (int c : coefficients) p.push_back(Reduced(c, divisor));
  return p;
}

// C(n, k) t^k (1 - t)^(n - k), multiplied out.
std::vector<Polynomial> Bernstein(int n) {
  std::vector<Polynomial> basis;
  for (int k = 0; k <= n; ++k) {
    __int128 binomial = 1;
    for (int m = 1; m <= k; ++m) binomial = binomial * (n - k + m) / m;
    Polynomial p{Fraction{binomial, 1}};
    for (int m = 0; m < k; ++m) p = p * Whole({0, 1});
    for (int m = k; m < n; ++m) p = p * Whole({1, -1});
    basis.push_back(p);
  }
  return basis;
}

// The tables of the programs' help: t^3 - 2t^2 + t, 2t^3 - 3t^2 + 1,
// -2t^3 + 3t^2, t^3 - t^2; and (1-t)^3, 3t^3 - 6t^2 + 4, -3t^3 + 3t^2 +
// 3t + 1, t^3, all over 36.
const std::vector<Polynomial> kHermite = {Whole({0, 1, -2, 1}), Whole({1, 0, -3, 2}),
                                          Whole({0, 0, 3, -2}), Whole({0, 0, -1, 1})};
const std::vector<Polynomial> kCoons = {Whole({1, -3, 3, -1}, 36), Whole({4, 0, -6, 3}, 36),
                                        Whole({1, 3, 3, -3}, 36), Whole({0, 0, 0, 1}, 36)};

struct ExactVector {
  Fraction x, y, z;
};

// sum over i, j of b_u[i]^(r)(u) b_v[j]^(s)(v) weight[i][j] P[i][j], and the
// weights' own sum: the homogeneous sum and its derivative in fractions.
struct Homogeneous {
  ExactVector n;
  Fraction d;
};
Homogeneous Sum(const TensorNet& net, const std::vector<Polynomial>& bu, const std::vector<Polynomial>& bv,
                int r, int s, Fraction u, Fraction v, const std::function<Fraction(int, int)>& weight) {
  Homogeneous h;
  for (std::size_t i = 0; i < net.rows; ++i)
    for (std::size_t j = 0; j < net.columns; ++j) {
      const Fraction b =
          Evaluate(Derivative(bu[i], r), u) * Evaluate(Derivative(bv[j], s), v) * weight(int(i), int(j));
      const TPoint3D& P = net.At(i, j);
      h.n = {h.n.x + b * Exact(P.x), h.n.y + b * Exact(P.y), h.n.z + b * Exact(P.z)};
      h.d = h.d + b;
    }
  return h;
}

ExactVector Minus(const ExactVector& a, const ExactVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
ExactVector Scaled(Fraction s, const ExactVector& a) { return {s * a.x, s * a.y, s * a.z}; }

// The derivatives the probe gives, in the order du, dv, duu, duv, dvv.
constexpr int kOrders[5][2] = {{1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}};
std::vector<TPoint3D> Derivatives(const ProbeResult& p) { return {p.du, p.dv, p.duu, p.duv, p.dvv}; }
const char* const kNames[5] = {"du", "dv", "duu", "duv", "dvv"};

// Within ulps of the wanted value, each coordinate; exactly where it is 0.
void ExpectWithinUlps(const TPoint3D& got, const ExactVector& want, int ulps) {
  const Fraction parts[3] = {want.x, want.y, want.z};
  const double values[3] = {got.x, got.y, got.z};
  for (int c = 0; c < 3; ++c) {
    const double w = ToDouble(parts[c]);
    if (ulps == 0 || w == 0)
      EXPECT_EQ(values[c], w) << "coordinate " << c;
    else
      EXPECT_LE(std::fabs(values[c] - w), ulps * (std::nextafter(std::fabs(w), INFINITY) - std::fabs(w)))
          << "coordinate " << c << ": " << values[c] << " against " << w;
  }
}

struct PolynomialCase {
  const char* program;
  int patch;
  std::function<TensorNet(const SurfaceState&)> net;
  std::vector<Polynomial> bu, bv;
  int ulps;  // 0: exact; the Coons blends' 1/36 are not dyadic
};

void PrintTo(const PolynomialCase& c, std::ostream* out) { *out << c.program << " patch " << c.patch + 1; }

const double kDyadic[] = {0, 0.125, 0.25, 0.5, 0.75, 1};

class PolynomialDerivativeTest : public testing::TestWithParam<PolynomialCase> {};

TEST_P(PolynomialDerivativeTest, AreTheExactDerivativesAtDyadicParameters) {
  const PolynomialCase& c = GetParam();
  const SurfaceModule& module = FindProgram(c.program)->module;
  const SurfaceState state = StartState(module);
  const TensorNet net = c.net(state);
  const auto one = [](int, int) { return Fraction{1, 1}; };
  for (double u : kDyadic)
    for (double v : kDyadic) {
      SCOPED_TRACE(testing::Message() << c.program << " patch " << c.patch << " at " << u << ", " << v);
      const std::vector<TPoint3D> got = Derivatives(module.patches[c.patch].Probe(state, u, v));
      for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(kNames[k]);
        ExpectWithinUlps(got[std::size_t(k)], Sum(net, c.bu, c.bv, kOrders[k][0], kOrders[k][1], Exact(u), Exact(v), one).n,
                         c.ulps);
      }
    }
}

template <std::size_t kPatch, class Program>
TensorNet NetOfPatch(const SurfaceState& state) {
  return Program::Nets(state)[kPatch];
}

INSTANTIATE_TEST_SUITE_P(
    Programs, PolynomialDerivativeTest,
    testing::Values(
        PolynomialCase{"fournet", 0, NetOfPatch<0, fournet::Program>, Bernstein(3), Bernstein(3), 0},
        PolynomialCase{"anynet", 0,
                       [](const SurfaceState& s) { return NetOf(s.data[0]); },
                       Bernstein(5), Bernstein(5), 0},
        PolynomialCase{"netjoin", 0, NetOfPatch<0, netjoin::Program>, Bernstein(3), Bernstein(3), 0},
        PolynomialCase{"netjoin", 1, NetOfPatch<1, netjoin::Program>, Bernstein(3), Bernstein(3), 0},
        PolynomialCase{"tangentgrid", 0,
                       [](const SurfaceState& s) { return NetOf(tangentgrid::HermiteMatrixOf(s).at); },
                       kHermite, kHermite, 0},
        PolynomialCase{"cornerweave", 0, NetOfPatch<0, cornerweave::Program>, kCoons, kCoons, 1},
        PolynomialCase{"weavejoin", 0, NetOfPatch<0, weavejoin::Program>, kCoons, kCoons, 1},
        PolynomialCase{"weavejoin", 1, NetOfPatch<1, weavejoin::Program>, kCoons, kCoons, 1}),
    [](const auto& info) { return std::string(info.param.program) + std::to_string(info.param.patch + 1); });

// The rational patch: N and D and their derivatives in fractions, then
// S_u = (N_u - S D_u) / D, S_uu = (N_uu - 2 S_u D_u - S D_uu) / D,
// S_uv = (N_uv - S_u D_v - S_v D_u - S D_uv) / D. Weights in halves are
// exact doubles.
TEST(RationalDerivativeTest, FollowTheQuotientRuleExactly) {
  SurfaceState state{massnet::BuiltInData(), {}, false};
  const int spins[4][4] = {{100, 50, 150, 100}, {200, 500, 100, 250}, {100, 300, 50, 100}, {450, 100, 200, 100}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) state.weights[std::size_t(i)][std::size_t(j)] = spins[i][j];
  const TensorNet net = NetOf(massnet::NetOf(state).at);
  const auto weight = [&spins](int i, int j) { return Reduced(spins[i][j], 100); };
  const std::vector<Polynomial> b = Bernstein(3);
  for (double u : kDyadic)
    for (double v : kDyadic) {
      SCOPED_TRACE(testing::Message() << "at " << u << ", " << v);
      const Fraction U = Exact(u), V = Exact(v);
      auto h = [&](int r, int s) { return Sum(net, b, b, r, s, U, V, weight); };
      const Homogeneous h00 = h(0, 0), h10 = h(1, 0), h01 = h(0, 1), h20 = h(2, 0), h11 = h(1, 1), h02 = h(0, 2);
      const Fraction D = h00.d;
      const ExactVector S = Scaled(Fraction{1, 1} / D, h00.n);
      const ExactVector Su = Scaled(Fraction{1, 1} / D, Minus(h10.n, Scaled(h10.d, S)));
      const ExactVector Sv = Scaled(Fraction{1, 1} / D, Minus(h01.n, Scaled(h01.d, S)));
      const ExactVector want[5] = {
          Su, Sv,
          Scaled(Fraction{1, 1} / D, Minus(Minus(h20.n, Scaled(Fraction{2, 1} * h10.d, Su)), Scaled(h20.d, S))),
          Scaled(Fraction{1, 1} / D,
                 Minus(Minus(Minus(h11.n, Scaled(h01.d, Su)), Scaled(h10.d, Sv)), Scaled(h11.d, S))),
          Scaled(Fraction{1, 1} / D, Minus(Minus(h02.n, Scaled(Fraction{2, 1} * h01.d, Sv)), Scaled(h02.d, S)))};
      const std::vector<TPoint3D> got = Derivatives(massnet::Probe(state, u, v));
      for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(kNames[k]);
        ExpectWithinUlps(got[std::size_t(k)], want[k], 2);
      }
    }
}

// z = x y with x and y running evenly along the columns and the rows: the
// patch is (x(v), y(u), x(v) y(u)) with x and y linear, so S_uu = S_vv = 0
// and S_uv = (0, 0, x' y') at every (u, v), not only at dyadic ones.
PointGrid Paraboloid(const char* name, int rows, int columns) {
  PointGrid grid{name, rows, columns, {}};
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const double x = 2 * j - (columns - 1), y = 2 * i - (rows - 1);
      grid.points.push_back({x, y, x * y});
    }
  return grid;
}

struct ParaboloidCase {
  const char* program;
  SurfaceData data;
  double twist;  // S_uv's z
  int ulps;
};

// The Hermite data of the same surface, x(v) = 6v - 3, y(u) = 6u - 3:
// points (x, y, x y), u-tangents (0, 6, 6x), v-tangents (6, 0, 6y), twists
// (0, 0, 36), [a][b] at the corner (u, v) = (a, b).
SurfaceData HermiteParaboloid() {
  SurfaceData data = tangentgrid::BuiltInData();
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) {
      const double x = 6 * b - 3, y = 6 * a - 3;
      const std::size_t k = std::size_t(2 * a + b);
      data[0].points[k] = {x, y, x * y};
      data[1].points[k] = {0, 6, 6 * x};
      data[2].points[k] = {6, 0, 6 * y};
      data[3].points[k] = {0, 0, 36};
    }
  return data;
}

SurfaceData WithFirst(SurfaceData data, const PointGrid& first) {
  data[0].points = first.points;
  return data;
}

void PrintTo(const ParaboloidCase& c, std::ostream* out) {
  *out << c.program << " " << c.data[0].rows << " x " << c.data[0].columns;
}

class ParaboloidTest : public testing::TestWithParam<ParaboloidCase> {};

TEST_P(ParaboloidTest, HasNoSecondDerivativeAlongTheRulingsAndAConstantTwist) {
  const ParaboloidCase& c = GetParam();
  const SurfaceModule& module = FindProgram(c.program)->module;
  SurfaceState state{c.data, {}, false};
  for (auto& row : state.weights) row.fill(300);  // equal weights: the polynomial patch
  for (double u : {0.3, 0.1, 1.0 / 3, 0.95})
    for (double v : {0.7, 0.9, 2.0 / 3, 0.05}) {
      SCOPED_TRACE(testing::Message() << c.program << " at " << u << ", " << v);
      const ProbeResult probe = module.patches[0].Probe(state, u, v);
      EXPECT_EQ(probe.duu, (TPoint3D{}));
      EXPECT_EQ(probe.dvv, (TPoint3D{}));
      EXPECT_EQ(probe.duv.x, 0);
      EXPECT_EQ(probe.duv.y, 0);
      EXPECT_NEAR(probe.duv.z, c.twist, c.ulps * std::nextafter(c.twist, INFINITY) - c.ulps * c.twist);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ParaboloidTest,
    testing::Values(ParaboloidCase{"fournet", {Paraboloid("net", 4, 4)}, 36, 0},
                    ParaboloidCase{"massnet", {Paraboloid("net", 4, 4)}, 36, 0},
                    ParaboloidCase{"anynet", {Paraboloid("net", 6, 6)}, 100, 0},
                    ParaboloidCase{"anynet", {Paraboloid("net", 3, 8)}, 56, 0},
                    ParaboloidCase{"netjoin", WithFirst(netjoin::BuiltInData(), Paraboloid("", 4, 4)), 36, 0},
                    ParaboloidCase{"tangentgrid", HermiteParaboloid(), 36, 0},
                    ParaboloidCase{"cornerweave", {Paraboloid("net", 4, 4)}, 4.0 / 36, 1},
                    ParaboloidCase{"weavejoin", WithFirst(weavejoin::BuiltInData(), Paraboloid("", 4, 4)), 4.0 / 36, 1}),
    [](const auto& info) {
      return std::string(info.param.program) + std::to_string(info.param.data[0].rows) + "x" +
             std::to_string(info.param.data[0].columns);
    });

// edgeweave: S_vv = (1 - u) CurveU0'' + u CurveU1'' = 0, the u = 0 and u = 1
// edges being straight; S_uv = V1' - V0' + U1' - U0' - (P00 - P10 - P01 +
// P11) = (0, 0, pi sin 2 pi u + 2 e^(1 - 2u) / (e - 1/e)).
TEST(EdgeweaveDerivativeTest, StraightEdgesAndTheTwistOfTheCurvedOnes) {
  const SurfaceModule& module = FindProgram("edgeweave")->module;
  const SurfaceState state = StartState(module);
  const double e = std::exp(1.0), pi = std::acos(-1.0);
  for (double u : {0.0, 0.25, 0.5, 0.75})
    for (double v : {0.0, 0.5, 1.0}) {
      SCOPED_TRACE(testing::Message() << "at " << u << ", " << v);
      const ProbeResult probe = module.patches[0].Probe(state, u, v);
      EXPECT_EQ(probe.dvv, (TPoint3D{}));
      ExpectNear(probe.duv, {0, 0, pi * std::sin(2 * pi * u) + 2 * std::exp(1 - 2 * u) / (e - 1 / e)}, 1e-9);
    }
}

}  // namespace
