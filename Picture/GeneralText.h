#pragma once

#include <string>

// A number in the shortest of fixed and exponent form with at most
// `significant_digits` digits (C's %g, as Qt's 'g' writes it: 1e+06,
// -150, 0.10000000000000001), with a dot whatever the process's locale.
std::string GeneralText(double value, int significant_digits);
