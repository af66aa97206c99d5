#include "CoonsCubicBasis.h"

#include "Real48.h"

namespace {
constexpr int kDivisor = 36;

// The form at t rounded to a 6-byte real, into form (written in place: a
// form has room for a net's longest).
template <class Real>
void CoonsCubicFormInto(int order, double rounded_t, BasicDerivativeForm<Real>& form) {
  const Real T = rounded_t, S = 1 - T;
  Real weights[4];
  std::size_t count = 0;
  switch (order) {
    case 0:
      weights[0] = S * S * S, weights[1] = 3 * T * T * T - 6 * T * T + 4;
      weights[2] = -3 * T * T * T + 3 * T * T + 3 * T + 1, weights[3] = T * T * T, count = 4;
      break;
    case 1: weights[0] = 3 * S * S, weights[1] = -6 * T * T + 6 * T + 3, weights[2] = 3 * T * T, count = 3; break;
    default: weights[0] = 6 * S, weights[1] = 6 * T, count = 2; break;
  }
  form.terms.clear();
  form.divisor = kDivisor;
  for (std::size_t m = 0; m < count; ++m) form.terms.push_back({weights[m], m, order});
}
}  // namespace

double CoonsBasis(int k, double t) {
  const Extended T = RoundToReal48(t);
  Extended value = 0;
  switch (k) {
    case 0: value = (1 - T) * (1 - T) * (1 - T); break;
    case 1: value = 3 * T * T * T - 6 * T * T + 4; break;
    case 2: value = -3 * T * T * T + 3 * T * T + 3 * T + 1; break;
    case 3: value = T * T * T; break;
    default: return 0;
  }
  return RoundToReal48(static_cast<double>(value / kDivisor));
}

DerivativeForm CoonsCubicForm(std::size_t, int order, double t) {
  DerivativeForm form;
  CoonsCubicFormInto<Extended>(order, RoundToReal48(t), form);
  return form;
}

void PlainCoonsCubicForms(std::size_t, int up_to, double t, PlainDerivativeForm* forms) {
  const double rounded_t = RoundToReal48(t);
  for (int order = 0; order <= up_to; ++order) CoonsCubicFormInto<double>(order, rounded_t, forms[order]);
}
