#pragma once

#include <string>

// Which way a number may move when it is cut to fewer digits.
enum class EdgeRounding { kNearest, kDown, kUp };

// value in at most `digits` significant digits (1 to 17), cut the way asked:
// "-300", "0.125", "1.5e-7" (no "+" or leading zero in an exponent), a text
// the window edits read back as the number it shows. Independent of the
// process locale.
std::string EdgeText(double value, int digits, EdgeRounding rounding);
