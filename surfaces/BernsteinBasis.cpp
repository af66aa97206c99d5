#include "BernsteinBasis.h"

#include <array>

namespace {

// C(degree, m) for every degree a net may have, each worked out by the same
// recurrence a form once ran for every call (exact in every Extended), once.
using BinomialRows = std::array<std::array<Extended, kMaxDegree + 1>, kMaxDegree + 1>;

BinomialRows MakeBinomials() {
  BinomialRows rows{};
  for (int degree = 0; degree <= kMaxDegree; ++degree) {
    Extended binomial = 1;
    for (int m = 0; m <= degree; ++m) {
      rows[degree][m] = binomial;
      binomial = binomial * (degree - m) / (m + 1);
    }
  }
  return rows;
}

const BinomialRows& Binomials() {
  static const BinomialRows rows = MakeBinomials();
  return rows;
}

// The same in double (exact: whole numbers below 2^53).
using PlainBinomialRows = std::array<std::array<double, kMaxDegree + 1>, kMaxDegree + 1>;
const PlainBinomialRows& PlainBinomials() {
  static const PlainBinomialRows rows = [] {
    PlainBinomialRows plain{};
    for (int degree = 0; degree <= kMaxDegree; ++degree)
      for (int m = 0; m <= degree; ++m) plain[degree][m] = static_cast<double>(Binomials()[degree][m]);
    return plain;
  }();
  return rows;
}

}  // namespace

DerivativeForm BernsteinForm(std::size_t count, int order, double t) {
  DerivativeForm form;
  const int n = int(count) - 1;
  if (order > n) return form;
  if (n > kMaxDegree) throw std::length_error("a Bernstein sum of more terms than a net holds");
  Extended factor = 1;
  for (int k = 0; k < order; ++k) factor *= n - k;
  const int degree = n - order;
  const Extended T = t, S = 1 - T;
  const auto& binomials = Binomials()[degree];
  for (int m = 0; m <= degree; ++m) {
    Extended value = factor * binomials[m];
    for (int k = 0; k < m; ++k) value *= T;
    for (int k = m; k < degree; ++k) value *= S;
    form.terms.push_back({value, std::size_t(m), order});
  }
  return form;
}

void PlainBernsteinForms(std::size_t count, int up_to, double t, PlainDerivativeForm* forms) {
  const int n = int(count) - 1;
  if (n > kMaxDegree) throw std::length_error("a Bernstein sum of more terms than a net holds");
  const double S = 1 - t;
  std::array<double, kMaxDegree + 1> t_powers, s_powers;
  t_powers[0] = s_powers[0] = 1;
  // Each power from half its exponent's: a short chain of products.
  for (int m = 1; m <= n; ++m) {
    t_powers[m] = m % 2 == 0 ? t_powers[m / 2] * t_powers[m / 2] : t_powers[m - 1] * t;
    s_powers[m] = m % 2 == 0 ? s_powers[m / 2] * s_powers[m / 2] : s_powers[m - 1] * S;
  }
  double factor = 1;
  for (int order = 0; order <= up_to; ++order) {
    PlainDerivativeForm& form = forms[order];
    form.terms.clear();
    form.divisor = 1;
    if (order > n) continue;
    if (order > 0) factor *= n - order + 1;
    const int degree = n - order;
    const auto& binomials = PlainBinomials()[degree];
    PlainDerivativeForm::Term* terms = form.terms.Append(std::size_t(degree) + 1, order);
    for (int m = 0; m <= degree; ++m)
      terms[m] = {factor * binomials[m] * t_powers[m] * s_powers[degree - m], std::size_t(m), order};
  }
}
