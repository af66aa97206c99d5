#include "HermiteBasis.h"

namespace {

// Into form, written in place (a form has room for a net's longest).
template <class Real>
void HermiteFormInto(int order, Real T, BasicDerivativeForm<Real>& form) {
  constexpr std::size_t kTangent0 = 0, kPoint0 = 1, kTangent1 = 3;
  Real h0 = HermiteValue(0, T), h2 = HermiteValue(2, T), h3 = HermiteValue(3, T);
  if (order == 1) {
    h0 = 3 * T * T - 4 * T + 1;
    h2 = -6 * T * T + 6 * T;
    h3 = 3 * T * T - 2 * T;
  } else if (order == 2) {
    h0 = 6 * T - 4;
    h2 = -12 * T + 6;
    h3 = 6 * T - 2;
  }
  form.terms.clear();
  form.divisor = 1;
  form.terms.push_back({h0, kTangent0, 0});
  form.terms.push_back({h2, kPoint0, 1});
  form.terms.push_back({h3, kTangent1, 0});
  if (order == 0) form.terms.push_back({1, kPoint0, 0});
}

}  // namespace

DerivativeForm HermiteForm(std::size_t, int order, double t) {
  DerivativeForm form;
  HermiteFormInto<Extended>(order, t, form);
  return form;
}

void PlainHermiteForms(std::size_t, int up_to, double t, PlainDerivativeForm* forms) {
  for (int order = 0; order <= up_to; ++order) HermiteFormInto<double>(order, t, forms[order]);
}
