#pragma once

#include <cstddef>

// A basis function of index and parameter, as the patch templates call it.
template <double (*Basis)(int, double)>
struct BasisFn {
  double operator()(std::size_t i, double t) const { return Basis(static_cast<int>(i), t); }
};
