#include "BlendFamilies.h"

#include "BernsteinBasis.h"
#include "CoonsCubicBasis.h"
#include "HermiteBasis.h"
#include "LinearBlend.h"

namespace {

constexpr const char* kCubicNames[] = {"B0", "B1", "B2", "B3"};
// Names follow the basis index, tangent first, because Values stores function k in out[k]; another
// order would mislabel the curves.
constexpr const char* kHermiteNames[] = {"tangent at 0", "point at 0", "point at 1",
                                         "tangent at 1"};
constexpr const char* kCoonsCubicNames[] = {"N0/6", "N1/6", "N2/6", "N3/6"};
constexpr const char* kLinearNames[] = {"1 - t", "t"};

}  // namespace

const BlendFamily kCubicBernsteinBlends{"cubic Bernstein polynomials", kCubicNames, {},
                                        TensorBlendValues<kCubicBernstein, 4>};
const BlendFamily kHermiteBlends{"cubic Hermite functions", kHermiteNames, {},
                                 TensorBlendValues<kHermite, 4>};
const BlendFamily kCoonsCubicBlends{"uniform cubic B-spline blends over 6 (each sums to 1/6)",
                                    kCoonsCubicNames, {}, TensorBlendValues<kCoonsCubic, 4>};
const BlendFamily kCoonsLinearBlends{"Coons linear blends", kLinearNames, {},
                                     TensorBlendValues<kLinear, 2>};
