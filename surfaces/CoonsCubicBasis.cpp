#include "CoonsCubicBasis.h"

#include "Real48.h"

namespace {
constexpr int kDivisor = 36;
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
  const Extended T = RoundToReal48(t), S = 1 - T;
  std::vector<Extended> weights;
  switch (order) {
    case 0: weights = {S * S * S, 3 * T * T * T - 6 * T * T + 4, -3 * T * T * T + 3 * T * T + 3 * T + 1, T * T * T}; break;
    case 1: weights = {3 * S * S, -6 * T * T + 6 * T + 3, 3 * T * T}; break;
    default: weights = {6 * S, 6 * T}; break;
  }
  DerivativeForm form{{}, kDivisor};
  for (std::size_t m = 0; m < weights.size(); ++m) form.terms.push_back({weights[m], m, order});
  return form;
}
