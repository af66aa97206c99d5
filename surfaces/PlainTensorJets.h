#pragma once

#include <cstddef>
#include <vector>

#include "SurfaceJet.h"
#include "TensorBasis.h"
#include "TensorPatch.h"

// A tensor-product patch's jets at any (u, v) in plain double, for the many
// jets a shaded picture asks: the net's differences along v worked out once;
// each jet weighs them by the v forms once for each order (rows all at once),
// then differences those sums along u and weighs them by the u forms. Only
// + - * / of doubles (no library function), so that every machine gives the
// same bits. A rational patch N / D takes the quotient rule, as TensorJets.
class PlainTensorJets {
 public:
  PlainTensorJets(NetView net, PlainDerivativeFormFn along_u, PlainDerivativeFormFn along_v);
  PlainTensorJets(NetView net, const std::vector<double>& weights, PlainDerivativeFormFn along_u,
                  PlainDerivativeFormFn along_v);
  // The jet up to the order asked (the derivatives beyond it zero); each
  // part the same as in the whole jet.
  SurfaceJet At(double u, double v, JetOrder order = JetOrder::kSecond) const;

 private:
  template <std::size_t N>
  SurfaceJet JetOf(double u, double v, JetOrder order) const;

  // The entries of a column of the grid: a row's channels, then the next
  // row's, up to whole blocks of the sums along v.
  std::size_t Stride() const;

  std::size_t rows_, columns_, channels_;
  PlainDerivativeFormFn along_u_, along_v_;
  // [q][j * Stride() + i * channels + c]: the q-th difference along v of
  // channel c at row i, column j.
  std::vector<double> differences_[3];
};
