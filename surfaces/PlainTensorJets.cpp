#include "PlainTensorJets.h"

#include <algorithm>
#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr std::size_t kMaxRows = kMaxDegree + 1;
constexpr int kMaxOrder = 2;
// The sums along v go twice or once this many entries at a time, each held
// in a register across the form's terms: enough sums at once to keep the
// adder busy, few enough to waste little on a small net.
constexpr std::size_t kBlock = 8;

constexpr std::size_t Blocks(std::size_t entries) { return (entries + kBlock - 1) / kBlock * kBlock; }

// A column of sums, one entry a row and channel, room left for whole blocks.
template <std::size_t N>
using Column = std::array<double, Blocks(kMaxRows * N)>;

template <std::size_t N>
using Point = std::array<double, N>;

// The grid (columns of stride entries) differenced once along v.
std::vector<double> DifferencedAlongV(const std::vector<double>& grid, std::size_t stride) {
  std::vector<double> out(grid.size(), 0.0);
  for (std::size_t k = 0; k + stride < grid.size(); ++k) out[k] = grid[k + stride] - grid[k];
  return out;
}

// The rows' sums of the v form over the differences (columns of stride
// entries), a block of entries (rows and channels) from k at once. Each
// entry's sum term by term, a product and a sum a term: the same bits
// however many entries an instruction takes.
template <std::size_t kSize>
inline void WeighBlock(const std::vector<double> (&differences)[3], std::size_t stride,
                       const PlainDerivativeForm& form, std::size_t k, double* sum) {
  double block[kSize] = {};
  for (const auto& term : form.terms) {
    const double* column = differences[term.differences].data() + term.index * stride + k;
    const double w = term.weight;
    for (std::size_t m = 0; m < kSize; ++m) block[m] += w * column[m];
  }
  for (std::size_t m = 0; m < kSize; ++m) sum[k + m] = block[m];
}

// The whole column of sums.
void WeighColumn(const std::vector<double> (&differences)[3], std::size_t stride,
                 const PlainDerivativeForm& form, double* sum) {
  std::size_t k = 0;
  for (; k + 2 * kBlock <= stride; k += 2 * kBlock) WeighBlock<2 * kBlock>(differences, stride, form, k, sum);
  if (k < stride) WeighBlock<kBlock>(differences, stride, form, k, sum);
}

#if defined(__x86_64__)
// The same, four entries an instruction where the processor has AVX2 (a
// product, then a sum: the same bits).
template <std::size_t kRegisters>
__attribute__((target("avx2"))) inline void WeighBlockAvx2(const std::vector<double> (&differences)[3],
                                                           std::size_t stride,
                                                           const PlainDerivativeForm& form,
                                                           std::size_t k, double* sum) {
  __m256d block[kRegisters];
  for (std::size_t r = 0; r < kRegisters; ++r) block[r] = _mm256_setzero_pd();
  for (const auto& term : form.terms) {
    const double* column = differences[term.differences].data() + term.index * stride + k;
    const __m256d w = _mm256_set1_pd(term.weight);
    for (std::size_t r = 0; r < kRegisters; ++r)
      block[r] = _mm256_add_pd(block[r], _mm256_mul_pd(w, _mm256_loadu_pd(column + 4 * r)));
  }
  for (std::size_t r = 0; r < kRegisters; ++r) _mm256_storeu_pd(sum + k + 4 * r, block[r]);
}

// Eight registers of sums a block, enough to keep the adders busy; the rest
// of the column by halves.
__attribute__((target("avx2"))) void WeighColumnAvx2(const std::vector<double> (&differences)[3],
                                                     std::size_t stride,
                                                     const PlainDerivativeForm& form, double* sum) {
  std::size_t k = 0;
  for (; k + 32 <= stride; k += 32) WeighBlockAvx2<8>(differences, stride, form, k, sum);
  if (k + 16 <= stride) WeighBlockAvx2<4>(differences, stride, form, k, sum), k += 16;
  if (k + 8 <= stride) WeighBlockAvx2<2>(differences, stride, form, k, sum), k += 8;
  // Left set, the upper halves make every later SSE instruction slow.
  _mm256_zeroupper();
}
#endif

void WeighAlongV(const std::vector<double> (&differences)[3], std::size_t stride,
                 const PlainDerivativeForm& form, double* sum) {
#if defined(__x86_64__)
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  if (has_avx2) return WeighColumnAvx2(differences, stride, form, sum);
#endif
  WeighColumn(differences, stride, form, sum);
}

// The rows' sums of the v form, then their d-th differences along u, d = 0
// up to the most the u forms weigh (a Hermite form of order 0 weighs a first
// difference).
template <std::size_t N>
struct ColumnDifferences {
  ColumnDifferences(const std::vector<double> (&differences)[3], std::size_t stride,
                    const PlainDerivativeForm& form, std::size_t rows, int up_to) {
    WeighAlongV(differences, stride, form, of[0].data());
    for (int d = 1; d <= up_to; ++d)
      for (std::size_t k = 0; k + N < (rows - std::size_t(d) + 1) * N; ++k)
        of[d][k] = of[d - 1][k + N] - of[d - 1][k];
  }
  Column<N> of[kMaxOrder + 1];
};

// The u form's sum over the column's differences, over both divisors.
template <std::size_t N>
Point<N> WeighAlongU(const ColumnDifferences<N>& column, const PlainDerivativeForm& form,
                     double v_divisor) {
  Point<N> sum{};
  for (const auto& term : form.terms) {
    const double* at = column.of[term.differences].data() + term.index * N;
    for (std::size_t c = 0; c < N; ++c) sum[c] += term.weight * at[c];
  }
  const double divisor = form.divisor * v_divisor;
  for (std::size_t c = 0; c < N; ++c) sum[c] /= divisor;
  return sum;
}

struct Vector {
  double x, y, z;
};
Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector operator*(double s, const Vector& a) { return {s * a.x, s * a.y, s * a.z}; }
Vector operator/(const Vector& a, double d) { return {a.x / d, a.y / d, a.z / d}; }
TPoint3D Stored(const Vector& a) { return {a.x, a.y, a.z}; }

}  // namespace

PlainTensorJets::PlainTensorJets(NetView net, PlainDerivativeFormFn along_u,
                                 PlainDerivativeFormFn along_v)
    : rows_(net.rows), columns_(net.columns), channels_(3), along_u_(along_u), along_v_(along_v) {
  std::vector<double>& grid = differences_[0];
  grid.assign(Stride() * columns_, 0.0);
  for (std::size_t i = 0; i < rows_; ++i)
    for (std::size_t j = 0; j < columns_; ++j) {
      const TPoint3D& P = net.At(i, j);
      double* at = &grid[j * Stride() + i * channels_];
      at[0] = P.x, at[1] = P.y, at[2] = P.z;
    }
  for (int q = 1; q <= kMaxOrder; ++q)
    differences_[q] = DifferencedAlongV(differences_[q - 1], Stride());
}

PlainTensorJets::PlainTensorJets(NetView net, const std::vector<double>& weights,
                                 PlainDerivativeFormFn along_u, PlainDerivativeFormFn along_v)
    : rows_(net.rows), columns_(net.columns), channels_(4), along_u_(along_u), along_v_(along_v) {
  std::vector<double>& grid = differences_[0];
  grid.assign(Stride() * columns_, 0.0);
  for (std::size_t i = 0; i < rows_; ++i)
    for (std::size_t j = 0; j < columns_; ++j) {
      const double w = weights[i * columns_ + j];
      const TPoint3D& P = net.At(i, j);
      double* at = &grid[j * Stride() + i * channels_];
      at[0] = w * P.x, at[1] = w * P.y, at[2] = w * P.z, at[3] = w;
    }
  for (int q = 1; q <= kMaxOrder; ++q)
    differences_[q] = DifferencedAlongV(differences_[q - 1], Stride());
}

std::size_t PlainTensorJets::Stride() const { return Blocks(rows_ * channels_); }

SurfaceJet PlainTensorJets::At(double u, double v, JetOrder order) const {
  return channels_ == 3 ? JetOf<3>(u, v, order) : JetOf<4>(u, v, order);
}

template <std::size_t N>
SurfaceJet PlainTensorJets::JetOf(double u, double v, JetOrder order) const {
  const int up_to = static_cast<int>(order);
  PlainDerivativeForm fu[kMaxOrder + 1], fv[kMaxOrder + 1];
  along_u_(rows_, up_to, u, fu);
  along_v_(columns_, up_to, v, fv);
  // The rows' sums weighed along v by each order, then the derivative of
  // order (p, q) from the q-th's differences along u.
  auto most_differences = [&](int up_to_p) {
    int most = 0;
    for (int p = 0; p <= up_to_p; ++p) most = std::max(most, fu[p].terms.most_differences());
    return most;
  };
  auto sums = [&](int q) {
    return ColumnDifferences<N>(differences_, Stride(), fv[q], rows_, most_differences(up_to - q));
  };
  auto derivative = [&](const ColumnDifferences<N>& column, int p, int q) {
    return WeighAlongU<N>(column, fu[p], fv[q].divisor);
  };
  SurfaceJet jet{};
  const ColumnDifferences<N> r0 = sums(0);
  std::array<Point<N>, 6> d{};  // (0,0), (1,0), (0,1), (2,0), (1,1), (0,2)
  d[0] = derivative(r0, 0, 0);
  if (order != JetOrder::kPoint) {
    const ColumnDifferences<N> r1 = sums(1);
    d[1] = derivative(r0, 1, 0);
    d[2] = derivative(r1, 0, 1);
    if (order == JetOrder::kSecond) {
      const ColumnDifferences<N> r2 = sums(2);
      d[3] = derivative(r0, 2, 0);
      d[4] = derivative(r1, 1, 1);
      d[5] = derivative(r2, 0, 2);
    }
  }
  if constexpr (N == 3) {
    jet.point = {d[0][0], d[0][1], d[0][2]};
    jet.du = {d[1][0], d[1][1], d[1][2]};
    jet.dv = {d[2][0], d[2][1], d[2][2]};
    jet.duu = {d[3][0], d[3][1], d[3][2]};
    jet.duv = {d[4][0], d[4][1], d[4][2]};
    jet.dvv = {d[5][0], d[5][1], d[5][2]};
    return jet;
  } else {
    auto n = [&](int k) { return Vector{d[k][0], d[k][1], d[k][2]}; };
    auto w = [&](int k) { return d[k][3]; };
    const Vector S = n(0) / w(0);
    jet.point = Stored(S);
    if (order == JetOrder::kPoint) return jet;
    const Vector S_u = (n(1) - w(1) * S) / w(0);
    const Vector S_v = (n(2) - w(2) * S) / w(0);
    jet.du = Stored(S_u);
    jet.dv = Stored(S_v);
    if (order == JetOrder::kFirst) return jet;
    jet.duu = Stored((n(3) - 2 * w(1) * S_u - w(3) * S) / w(0));
    jet.duv = Stored((n(4) - w(2) * S_u - w(1) * S_v - w(4) * S) / w(0));
    jet.dvv = Stored((n(5) - 2 * w(2) * S_v - w(5) * S) / w(0));
    return jet;
  }
}
