#include "BlendFamilies.h"

#include "BernsteinBasis.h"
#include "CoonsCubicBasis.h"
#include "HermiteBasis.h"
#include "LinearBlend.h"

namespace {

constexpr const char* kCubicNames[] = {"B0", "B1", "B2", "B3"};
constexpr const char* kHermiteNames[] = {"tangent at 0", "point at 0", "point at 1",
                                         "tangent at 1"};
constexpr const char* kCoonsCubicNames[] = {"N0/6", "N1/6", "N2/6", "N3/6"};
constexpr const char* kLinearNames[] = {"1 - t", "t"};

// The values of a tensor program's bases: along u of the first, along v of
// the second.
template <const TensorBasis& kBasisU, int kCountU, const TensorBasis& kBasisV = kBasisU,
          int kCountV = kCountU>
void Values(const SurfaceState&, bool along_u, double t, double, double* out) {
  const TensorBasis& basis = along_u ? kBasisU : kBasisV;
  for (int k = 0; k < (along_u ? kCountU : kCountV); ++k) out[k] = basis.value(k, t);
}

}  // namespace

const BlendFamily kCubicBernsteinBlends{"cubic Bernstein polynomials", kCubicNames, {},
                                        Values<kCubicBernstein, 4>};
const BlendFamily kHermiteBlends{"cubic Hermite functions", kHermiteNames, {}, Values<kHermite, 4>};
const BlendFamily kCoonsCubicBlends{"uniform cubic B-spline blends over 6 (each sums to 1/6)",
                                    kCoonsCubicNames, {}, Values<kCoonsCubic, 4>};
const BlendFamily kCoonsLinearBlends{"Coons linear blends", kLinearNames, {}, Values<kLinear, 2>};
