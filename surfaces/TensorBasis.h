#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "Graph3d/Extended.h"
#include "SurfaceData.h"

// One direction of a patch's derivatives: the derivative of order 0..2 of
// sum over k of b_k(t) P_k as the sum over terms of weight times the
// differences-th forward difference of the data at index (P_index for 0,
// P_(index+1) - P_index for 1, and so on), over divisor. Differencing the
// data first keeps a polynomial's derivatives exact: data whose differences
// vanish give 0, not a sum of basis slopes that almost cancels. No terms (a
// derivative beyond the degree) is 0.
template <class Real>
struct BasicDerivativeTerm {
  Real weight;
  std::size_t index;
  int differences;
};
// A form's terms, held in place: a jet asks for six forms, and allocating
// each would cost more than the sums they weigh. At most one term per data
// point of a direction.
template <class Real>
class BasicFormTerms {
 public:
  using Term = BasicDerivativeTerm<Real>;
  static constexpr std::size_t kCapacity = kMaxDegree + 1;
  // Provided, so that even {} leaves the room unwritten: only the terms
  // held are read.
  BasicFormTerms() {}
  BasicFormTerms(std::initializer_list<Term> terms) {
    for (const Term& term : terms) push_back(term);
  }
  // A copy takes the terms held, not the whole room.
  BasicFormTerms(const BasicFormTerms& other) { *this = other; }
  BasicFormTerms& operator=(const BasicFormTerms& other) {
    std::copy(other.begin(), other.end(), terms_.begin());
    size_ = other.size_;
    most_differences_ = other.most_differences_;
    return *this;
  }
  void push_back(const Term& term) {
    if (size_ == kCapacity) throw std::length_error("a derivative form of more terms than data points");
    terms_[size_++] = term;
    if (term.differences > most_differences_) most_differences_ = term.differences;
  }
  // Room for count more terms, each weighing differences of the order, to be
  // written in place.
  Term* Append(std::size_t count, int differences) {
    if (count > kCapacity - size_) throw std::length_error("a derivative form of more terms than data points");
    Term* at = terms_.data() + size_;
    size_ += count;
    if (differences > most_differences_) most_differences_ = differences;
    return at;
  }
  void clear() { size_ = 0, most_differences_ = 0; }
  // The highest order of differences a term weighs.
  int most_differences() const { return most_differences_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Term* begin() const { return terms_.data(); }
  const Term* end() const { return terms_.data() + size_; }
  const Term& operator[](std::size_t k) const { return terms_[k]; }

 private:
  std::array<Term, kCapacity> terms_;
  std::size_t size_ = 0;
  int most_differences_ = 0;
};

template <class Real>
struct BasicDerivativeForm {
  using Term = BasicDerivativeTerm<Real>;
  BasicFormTerms<Real> terms;
  Real divisor = 1;
};

// The forms in extended precision, as the probe sums them.
using DerivativeTerm = BasicDerivativeTerm<Extended>;
using DerivativeForm = BasicDerivativeForm<Extended>;
// The same forms in plain double, for the shading's many jets: only + - * /
// of doubles, so that every machine gives them the same bits.
using PlainDerivativeForm = BasicDerivativeForm<double>;

// A basis family's forms for count functions, order 0, 1 or 2, at t.
using DerivativeFormFn = DerivativeForm (*)(std::size_t count, int order, double t);
// The plain forms of every order 0..up_to at once, into forms[0..up_to]:
// what the orders share is worked out once.
using PlainDerivativeFormFn = void (*)(std::size_t count, int up_to, double t, PlainDerivativeForm* forms);

// One direction's basis as the tensor layer takes it: its values as the
// program evaluates them, and its derivative forms in both arithmetics.
struct TensorBasis {
  double (*value)(int k, double t);
  DerivativeFormFn forms;
  PlainDerivativeFormFn plain_forms;
};

// A basis function of index and parameter, as the patch templates call it.
struct BasisValues {
  double (*value)(int k, double t);
  double operator()(std::size_t k, double t) const { return value(int(k), t); }
};

// The same known when compiled, so that a patch's sums may inline it.
template <double (*kValue)(int k, double t)>
struct StaticBasisValues {
  double operator()(std::size_t k, double t) const { return kValue(int(k), t); }
};

// Values of N channels (x, y, z, and a weight for a rational net).
template <std::size_t N>
using Channels = std::array<Extended, N>;

// A grid of channels differenced p times along u (rows, a step of columns
// entries) and q times along v (a step of 1), p and q up to 2, each worked
// out once from the one before it. Entries past the differenced edges are
// not used.
template <std::size_t N>
class DifferenceTable {
 public:
  DifferenceTable(const std::vector<Channels<N>>& grid, std::size_t columns) : columns_(columns) {
    table_[0][0] = grid;
  }
  const std::vector<Channels<N>>& At(int p, int q) {
    std::vector<Channels<N>>& out = table_[p][q];
    if (!out.empty()) return out;
    const std::vector<Channels<N>>& from = q > 0 ? At(p, q - 1) : At(p - 1, 0);
    const std::size_t step = q > 0 ? 1 : columns_;
    out.resize(from.size());
    for (std::size_t k = 0; k + step < from.size(); ++k)
      for (std::size_t c = 0; c < N; ++c) out[k][c] = from[k + step][c] - from[k][c];
    return out;
  }

 private:
  std::size_t columns_;
  std::vector<Channels<N>> table_[3][3];
};

// The mixed derivative of the tensor-product sum over the table's grid,
// rows i along u: the differences of the data first, then the weights of
// the direction differentiated more (u on a tie), then the other's, all in
// extended precision; one division. Weighing the data along the direction
// whose weights cancel (a Hermite derivative's) first keeps what cancels
// exact.
template <std::size_t N>
Channels<N> TensorDerivative(DifferenceTable<N>& table, std::size_t columns,
                             const DerivativeForm& along_u, const DerivativeForm& along_v,
                             bool u_first) {
  const DerivativeForm& outer = u_first ? along_v : along_u;
  const DerivativeForm& inner = u_first ? along_u : along_v;
  Channels<N> sum{};
  for (const DerivativeTerm& o : outer.terms) {
    Channels<N> partial{};
    for (const DerivativeTerm& i : inner.terms) {
      const DerivativeTerm& a = u_first ? i : o;  // along u
      const DerivativeTerm& b = u_first ? o : i;  // along v
      const Channels<N>& value = table.At(a.differences, b.differences)[a.index * columns + b.index];
      for (std::size_t c = 0; c < N; ++c) partial[c] += i.weight * value[c];
    }
    for (std::size_t c = 0; c < N; ++c) sum[c] += o.weight * partial[c];
  }
  const Extended divisor = along_u.divisor * along_v.divisor;
  for (std::size_t c = 0; c < N; ++c) sum[c] /= divisor;
  return sum;
}
