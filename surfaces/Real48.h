#pragma once

// The 6-byte real format: a sign, an 8-bit exponent and a 40-bit significand
// of which 39 bits are stored; no infinities, NaNs or subnormals.

// x rounded to the nearest 6-byte real (ties to even) and back. Magnitudes
// below the smallest normal (2^-128) become 0; beyond the largest the
// conversion overflows and throws FloatFault.
double RoundToReal48(double x);
