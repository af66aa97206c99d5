#include "LinearBlend.h"

double LinearBlend(int k, double t) {
  switch (k) {
    case 0: return 1 - t;
    case 1: return t;
    default: return 0;
  }
}

namespace {

template <class Real>
BasicDerivativeForm<Real> LinearFormOf(int order, double t) {
  switch (order) {
    case 0: return {{{1, 0, 0}, {t, 0, 1}}};
    case 1: return {{{1, 0, 1}}};
    default: return {};
  }
}

}  // namespace

DerivativeForm LinearForm(std::size_t, int order, double t) { return LinearFormOf<Extended>(order, t); }

void PlainLinearForms(std::size_t, int up_to, double t, PlainDerivativeForm* forms) {
  for (int order = 0; order <= up_to; ++order) forms[order] = LinearFormOf<double>(order, t);
}
