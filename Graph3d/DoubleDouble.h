#pragma once

#include <cmath>

// A number held as the unevaluated sum of two doubles, hi + lo with
// |lo| <= half an ulp of hi: 106 bits of significand from hardware doubles
// (Dekker's and Knuth's exact sums and products; no fused multiply-add, so
// the same on every machine). It stands in for the 80-bit long double where
// the hardware has nothing wider than double (see Extended.h). Its exponent
// range is the double's: a result beyond it is the infinity a double would
// give, never the NaN the raw formulas would make of it.
class DoubleDouble {
 public:
  constexpr DoubleDouble() = default;
  constexpr DoubleDouble(double value) : hi_(value) {}
  constexpr DoubleDouble(int value) : hi_(value) {}
  // A wider constant: its nearest double and the rest.
  constexpr explicit DoubleDouble(long double value)
      : hi_(static_cast<double>(value)),
        lo_(static_cast<double>(value - static_cast<long double>(static_cast<double>(value)))) {}

  // Rounded to nearest, as the 80-bit type converts: hi is already the sum rounded.
  constexpr explicit operator double() const { return hi_ + lo_; }
  explicit operator long double() const { return static_cast<long double>(hi_) + lo_; }
  constexpr double Hi() const { return hi_; }
  constexpr double Lo() const { return lo_; }

  friend DoubleDouble operator-(DoubleDouble x) { return {-x.hi_, -x.lo_}; }
  friend DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    double s = 0, s_err = 0, t = 0, t_err = 0;
    TwoSum(a.hi_, b.hi_, s, s_err);
    if (!std::isfinite(s)) return s;
    TwoSum(a.lo_, b.lo_, t, t_err);
    s_err += t;
    QuickTwoSum(s, s_err, s, s_err);
    s_err += t_err;
    QuickTwoSum(s, s_err, s, s_err);
    return {s, s_err};
  }
  friend DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }
  friend DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    double p = 0, e = 0;
    TwoProduct(a.hi_, b.hi_, p, e);
    if (!std::isfinite(p)) return p;
    e += a.hi_ * b.lo_ + a.lo_ * b.hi_;
    QuickTwoSum(p, e, p, e);
    return {p, e};
  }
  friend DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
    const double q1 = a.hi_ / b.hi_;
    if (!std::isfinite(q1) || q1 == 0) return q1;
    DoubleDouble r = MinusProduct(a, b, q1);
    const double q2 = r.hi_ / b.hi_;
    r = MinusProduct(r, b, q2);
    const double q3 = r.hi_ / b.hi_;
    double hi = 0, lo = 0;
    QuickTwoSum(q1, q2, hi, lo);
    return DoubleDouble(hi, lo) + q3;
  }
  DoubleDouble& operator+=(DoubleDouble b) { return *this = *this + b; }
  DoubleDouble& operator-=(DoubleDouble b) { return *this = *this - b; }
  DoubleDouble& operator*=(DoubleDouble b) { return *this = *this * b; }
  DoubleDouble& operator/=(DoubleDouble b) { return *this = *this / b; }

  friend bool operator==(DoubleDouble a, DoubleDouble b) { return a.hi_ == b.hi_ && a.lo_ == b.lo_; }
  friend bool operator!=(DoubleDouble a, DoubleDouble b) { return !(a == b); }
  friend bool operator<(DoubleDouble a, DoubleDouble b) {
    return a.hi_ < b.hi_ || (a.hi_ == b.hi_ && a.lo_ < b.lo_);
  }
  friend bool operator>(DoubleDouble a, DoubleDouble b) { return b < a; }
  friend bool operator<=(DoubleDouble a, DoubleDouble b) {
    return a.hi_ < b.hi_ || (a.hi_ == b.hi_ && a.lo_ <= b.lo_);
  }
  friend bool operator>=(DoubleDouble a, DoubleDouble b) { return b <= a; }

  // e^x: x = k ln 2 + r, e^r - 1 from its series at r / 1024, doubled back
  // ten times as (1 + s)^2 - 1, then scaled by 2^k.
  friend DoubleDouble Exp(DoubleDouble x) {
    constexpr double kOverflow = 709.79, kUnderflow = -745.2;
    if (std::isnan(x.hi_)) return x;
    if (x.hi_ > kOverflow) return HUGE_VAL;
    if (x.hi_ < kUnderflow) return 0.0;
    constexpr int kHalvings = 10;
    const double k = std::round(x.hi_ / kLn2.hi_);
    const DoubleDouble r = x - kLn2 * k;
    const double scale = std::ldexp(1.0, -kHalvings);
    const DoubleDouble small(r.hi_ * scale, r.lo_ * scale);
    DoubleDouble term = small, sum = small;
    for (int n = 2; n <= 10; ++n) {
      term = term * small / n;
      sum += term;
    }
    for (int i = 0; i < kHalvings; ++i) sum = sum * 2 + sum * sum;
    const DoubleDouble e_r = sum + 1;
    return DoubleDouble(std::ldexp(e_r.hi_, int(k)), std::ldexp(e_r.lo_, int(k)));
  }
  // sin x and cos x: x less a whole number of quarter turns, then the
  // series; to 106 bits for |x| up to 2^20 (RoundedTrig.h rounds them).
  friend DoubleDouble Sin(DoubleDouble x) { return SinCos(x, 0); }
  friend DoubleDouble Cos(DoubleDouble x) { return SinCos(x, 1); }

  // Toward zero, as std::trunc.
  friend DoubleDouble Trunc(DoubleDouble x) {
    const double hi = std::trunc(x.hi_);
    if (hi != x.hi_) return hi;  // hi has a fraction: lo is far below it
    double s = 0, e = 0;
    QuickTwoSum(hi, x.hi_ > 0 ? std::floor(x.lo_) : std::ceil(x.lo_), s, e);
    return {s, e};
  }

 private:
  constexpr DoubleDouble(double hi, double lo) : hi_(hi), lo_(lo) {}

  static constexpr DoubleDouble Constant(long double value) { return DoubleDouble(value); }
  static const DoubleDouble kLn2;

  // sin (x + quarter_turns * pi / 2). x less k pi/2 with pi/2 in three
  // doubles (160 bits, each the rest of the ones before), so that even x
  // next to a multiple of pi/2 keeps its 106 bits after the reduction.
  static DoubleDouble SinCos(DoubleDouble x, int quarter_turns) {
    if (!std::isfinite(x.hi_)) return x.hi_ - x.hi_;  // NaN
    constexpr double kHalfPi1 = 0x1.921fb54442d18p+0, kHalfPi2 = 0x1.1a62633145c07p-54,
                     kHalfPi3 = -0x1.f1976b7ed8fbcp-110;
    const double k = std::round(x.hi_ / kHalfPi1);
    const DoubleDouble r =
        ((x - DoubleDouble(kHalfPi1) * k) - DoubleDouble(kHalfPi2) * k) - DoubleDouble(kHalfPi3) * k;
    const DoubleDouble r2 = r * r;
    DoubleDouble sin_term = r, sin_sum = r, cos_term = 1, cos_sum = 1;
    for (int n = 2; n <= 28; n += 2) {
      cos_term = -cos_term * r2 / (n * (n - 1));
      cos_sum += cos_term;
      sin_term = -sin_term * r2 / (n * (n + 1));
      sin_sum += sin_term;
    }
    switch ((static_cast<long long>(k) + quarter_turns) & 3) {
      case 0: return sin_sum;
      case 1: return cos_sum;
      case 2: return -sin_sum;
      default: return -cos_sum;
    }
  }
  // s + e = a + b exactly.
  static void TwoSum(double a, double b, double& s, double& e) {
    s = a + b;
    const double b_part = s - a;
    e = (a - (s - b_part)) + (b - b_part);
  }
  // The same when |a| >= |b|.
  static void QuickTwoSum(double a, double b, double& s, double& e) {
    s = a + b;
    e = b - (s - a);
  }
  // a = hi + lo, each with at most 26 significant bits; scaled down first
  // where the splitting factor would overflow.
  static void Split(double a, double& hi, double& lo) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    constexpr double kSplitLimit = 6.69692879491417e+299;  // 2^996
    if (std::fabs(a) > kSplitLimit) {
      const double scaled = a * 3.7252902984619140625e-09;  // 2^-28
      const double t = kSplitter * scaled;
      hi = (t - (t - scaled)) * 268435456.0;  // 2^28
      lo = a - hi;
      return;
    }
    const double t = kSplitter * a;
    hi = t - (t - a);
    lo = a - hi;
  }
  // a - b * q with both partial products exact, so that a quotient which is
  // a whole number (a binomial from factorials) comes out exactly.
  static DoubleDouble MinusProduct(DoubleDouble a, DoubleDouble b, double q) {
    double p1 = 0, e1 = 0, p2 = 0, e2 = 0;
    TwoProduct(b.hi_, q, p1, e1);
    TwoProduct(b.lo_, q, p2, e2);
    return (((a - p1) - e1) - p2) - e2;
  }
  // p + e = a * b exactly (unless it under- or overflows).
  static void TwoProduct(double a, double b, double& p, double& e) {
    p = a * b;
    double a_hi = 0, a_lo = 0, b_hi = 0, b_lo = 0;
    Split(a, a_hi, a_lo);
    Split(b, b_hi, b_lo);
    e = ((a_hi * b_hi - p) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo;
  }

  double hi_ = 0, lo_ = 0;
};

inline constexpr DoubleDouble DoubleDouble::kLn2 =
    DoubleDouble::Constant(0.693147180559945309417232121458176568L);
