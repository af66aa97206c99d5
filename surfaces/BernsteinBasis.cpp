#include "BernsteinBasis.h"

DerivativeForm BernsteinForm(std::size_t count, int order, double t) {
  DerivativeForm form;
  const int n = int(count) - 1;
  if (order > n) return form;
  Extended factor = 1;
  for (int k = 0; k < order; ++k) factor *= n - k;
  const int degree = n - order;
  const Extended T = t, S = 1 - T;
  Extended binomial = 1;  // C(degree, m), exact
  for (int m = 0; m <= degree; ++m) {
    Extended value = factor * binomial;
    for (int k = 0; k < m; ++k) value *= T;
    for (int k = m; k < degree; ++k) value *= S;
    form.terms.push_back({value, std::size_t(m), order});
    binomial = binomial * (degree - m) / (m + 1);
  }
  return form;
}
