#pragma once

#include <span>
#include <string>

// Numbers as a student reads them in a table: six significant digits, and
// rounding noise shown as the 0 it is. The exact value stays where a
// program or a file reads it (tooltips, the renderer's JSON, scene files).
inline constexpr int kReadableDigits = 6;
// A value below this share of the largest in its table is shown as 0.
inline constexpr double kNegligibleShare = 1e-9;

// value in kReadableDigits significant digits ("-194.444", "1.5e-7"), or
// "0" when it is 0 or below kNegligibleShare of `largest`, the largest
// magnitude in its table.
std::string ReadableNumber(double value, double largest);

// The largest magnitude among the values (0 for none; non-finite ones are
// passed over).
double LargestMagnitude(std::span<const double> values);
