#pragma once

#include "SurfaceModule.h"
#include "TensorBasis.h"

// The values of a tensor program's bases for the basis plot: along u of the
// first, along v of the second; a program of other bases makes its family
// of these.
template <const TensorBasis& kBasisU, int kCountU, const TensorBasis& kBasisV = kBasisU,
          int kCountV = kCountU>
void TensorBlendValues(const SurfaceState&, bool along_u, double t, double, double* out) {
  const TensorBasis& basis = along_u ? kBasisU : kBasisV;
  for (int k = 0; k < (along_u ? kCountU : kCountV); ++k) out[k] = basis.value(k, t);
}

// The blending functions of the polynomial patches, the same along u and v.
extern const BlendFamily kCubicBernsteinBlends;
extern const BlendFamily kHermiteBlends;
extern const BlendFamily kCoonsCubicBlends;
// edgeweave's: 1 - t and t.
extern const BlendFamily kCoonsLinearBlends;
