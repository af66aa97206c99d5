#pragma once

#include <cmath>

// Extended precision: the 80-bit long double of the machines the programs
// run on. WebAssembly has no such hardware type, and its long double is a
// 128-bit one done in software, which makes a picture many times slower;
// there a double-double stands in, as wide or wider in every step, so the
// pixels come out the same (the page's tests hold every reference picture).
// Defining SURFACES_DOUBLE_DOUBLE by hand tries that arithmetic natively.
#if defined(__wasm__) || defined(SURFACES_DOUBLE_DOUBLE)
#include "DoubleDouble.h"
using Extended = DoubleDouble;

inline Extended ExtendedExp(Extended x) { return Exp(x); }
inline Extended ExtendedCos(Extended x) { return Cos(x); }
inline Extended ExtendedSin(Extended x) { return Sin(x); }
inline Extended ExtendedTrunc(Extended x) { return Trunc(x); }
#else
using Extended = long double;

inline Extended ExtendedExp(Extended x) { return std::exp(x); }
inline Extended ExtendedCos(Extended x) { return std::cos(x); }
inline Extended ExtendedSin(Extended x) { return std::sin(x); }
inline Extended ExtendedTrunc(Extended x) { return std::trunc(x); }
#endif
